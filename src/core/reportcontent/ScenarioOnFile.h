#pragma once

#include "records/ScenarioRecord.h"
#include "resulttables/ResultTable.h"
#include "scenario/ScenarioInputs.h"
#include "scenario/ScenarioNotes.h"

#include <QString>

#include <variant>

// A scenario file as Open and "See Results" would show it, for the modes without a window.
struct ScenarioOnFile
{
    QString path; // in full, as Open names it
    QString dataFile;
    ScenarioInputs inputs;
    ScenarioRecord record;
    // From the file's companion; a damaged one leaves the scenario untitled, as in a window.
    ScenarioNotes notes;
    // The people treated as each staff type varies, as the Sensitivity tab lists them.
    ResultTable sensitivity;

    // The scenario of the file with its record from the data file in the program's folder, or
    // why there is none.
    static std::variant<ScenarioOnFile, QString> read(const QString &scenarioFile, const QString &programFolder);
};
