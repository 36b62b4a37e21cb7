#pragma once

#include "dialogs/Dialogs.h"
#include "scenario/ScenarioKey.h"

#include <QString>

#include <optional>

class ResultsTable;

// Choosing a scenario file, for every command that opens or saves one, so that they all
// filter alike and tell of a file they cannot take in the same words.
namespace ScenarioFileChoice {

// Both dialogs filter on *.RSC: a name typed without an extension gets it, or the saved file
// would not be listed when the scenario is opened again.
Dialogs::FileChoice of(const QString &title, const QString &description);

struct Opened
{
    QString path;
    ScenarioKey key;
};

// Asks for a scenario file under the title and reads it as File > Open does. Nothing when the
// user cancelled or chose something that is not a file; nothing either, after telling the user
// so, when the file holds no scenario the table offers.
std::optional<Opened> open(Dialogs &dialogs, const ResultsTable *table, const QString &title);

} // namespace ScenarioFileChoice
