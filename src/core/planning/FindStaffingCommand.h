#pragma once

#include <QByteArray>
#include <QString>

// The windowless search for the smallest staff: reads the data file in the program's folder
// and the scenario file whose other inputs are kept, and prints the list as CSV.
namespace FindStaffingCommand {

enum ExitCode { Reached = 0, Failed = 1, NotReached = 3 };

struct Arguments
{
    QString target;
    QString likeScenarioFile;
    // Empty when not given.
    QString maxPhysicians;
    QString maxNurses;
    QString maxOther;
};

struct Outcome
{
    int exitCode = Failed;
    QByteArray csv;
    // One line: why it failed, or that the closest scenario is printed instead.
    QString message;
};

Outcome run(const Arguments &arguments, const QString &programFolder);

} // namespace FindStaffingCommand
