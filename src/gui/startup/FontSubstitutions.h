#pragma once

namespace FontSubstitutions {

// The window designs name classic Windows faces; map them to metric-compatible faces that
// a Linux desktop has, so texts fit the boxes they were designed for, and make the designs'
// default face the application's.
void install();

} // namespace FontSubstitutions
