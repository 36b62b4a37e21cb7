#pragma once

#include <QString>

// The files to write of a scenario; an empty path is not written.
struct BatchOutputs
{
    QString pdfFile; // the three-page report
    QString csvFile; // the result tables
    QString briefingFile; // the one-page briefing
};

// Writes the outputs of a scenario file without any window, from the record the data file
// holds for it, as Open and "See Results" would show it. Returns an empty string on success.
// When the scenario cannot be read, returns one line that says why, and writes nothing.
// Otherwise each output is written or not on its own, and each one that was not is named on
// a line of its own with the reason; no failed output is left behind.
QString writeBatchReport(const QString &scenarioFile, const BatchOutputs &outputs, const QString &programFolder);
