#pragma once

namespace FontSubstitutions {

// Makes the windows' sans-serif face the application's. Some pages and the printed pages still
// name classic Windows faces; those names are mapped to metric-compatible faces that a Linux
// desktop has, so texts fit the boxes they were designed for.
void install();

} // namespace FontSubstitutions
