#pragma once

#include <QFont>

namespace UiFont {

// The sans-serif face the windows' captions are drawn in. The layouts were measured in a face
// of the same widths as Liberation Sans (Arimo is the same design), so those come first and
// captions fill the boxes they were given; without them any sans-serif face will do.
QFont sans(double points, bool bold = false);

} // namespace UiFont
