#pragma once

#include "AssumptionSet.h"

#include <QString>

#include <optional>

// An assumption set as a .ini file a planner can keep, mail to a colleague or run the model
// tool on.
namespace AssumptionFile {

// Returns why the file could not be written, empty when it was.
QString write(const AssumptionSet &set, const QString &path);

struct ReadResult
{
    std::optional<AssumptionSet> set;
    QString problem; // why there is no set: the file cannot be read, or the model refuses it
};

// A file without a name of its own is named after the file.
ReadResult read(const QString &path);

} // namespace AssumptionFile
