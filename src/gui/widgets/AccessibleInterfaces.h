#pragma once

// The program's own accessibility interfaces, for the widgets whose stock ones leave a screen
// reader silent or misled. Installed before the first window is built.
namespace AccessibleInterfaces {

void install();

} // namespace AccessibleInterfaces
