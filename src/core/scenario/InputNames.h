#pragma once

#include <QString>

// Short names of the planner's inputs, for lists that show several of them at once.
namespace InputNames {

// Station i in the order of the scenario's inputs, the Activities page's order.
QString station(int station);
// Percentage i in the order of the Families page.
QString percentage(int percentage);

} // namespace InputNames
