#pragma once

#include <QString>

class QSettings;

// Writes the three-page report of a scenario file to a PDF without showing any window, the
// results filled exactly as "See Results" fills them. Returns an empty string on success,
// otherwise one line that says what failed; no PDF is left behind then.
QString writeBatchReport(const QString &scenarioFile, const QString &pdfPath, const QString &programFolder,
                         QSettings &settings);
