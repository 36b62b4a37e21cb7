#pragma once

#include <QString>

// Writes the three-page report of a scenario file to a PDF without any window, from the
// record the data file holds for it, as Open and "See Results" would show it. Returns an
// empty string on success, otherwise one line that says what failed; no PDF is left behind
// then.
QString writeBatchReport(const QString &scenarioFile, const QString &pdfPath, const QString &programFolder);
