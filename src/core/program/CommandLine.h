#pragma once

#include "SimulationOptions.h"

#include <QString>
#include <QStringList>

// What the program was asked to do on its command line. Parsed before any application object
// exists, so that the modes that show no window can run without a display.
struct CommandLine
{
    enum class Mode { Window, Report, FindStaffing, Simulate, Campaign, Help, Version, Invalid };

    Mode mode = Mode::Window;
    QString scenarioFile; // Report
    QString pdfFile;      // Report: the three-page report; Campaign: the plan's pages; when asked for
    QString csvFile;      // Report: the result tables as CSV; Campaign: the sites; when asked for
    QString briefingFile; // Report: the one-page briefing, when asked for
    QString error;        // Invalid: one line saying what is wrong
    // FindStaffing: the texts as given, checked by the search so that a bad number is
    // refused like a bad file; a cap not given is a null string.
    QString findTarget;
    QString likeScenarioFile;
    QString maxPhysicians;
    QString maxNurses;
    QString maxOther;
    SimulationOptions simulation; // Simulate
    QString campaignFile;         // Campaign

    // arguments: the program's name, then its arguments.
    static CommandLine parse(const QStringList &arguments);
    // The options and what they do, for --help and after a usage error.
    static QString usage();
};
