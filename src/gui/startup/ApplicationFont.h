#pragma once

namespace ApplicationFont {

// Makes the windows' sans-serif face the application's, so that every widget that does not
// choose its own face draws in the one the layouts were measured in.
void install();

} // namespace ApplicationFont
