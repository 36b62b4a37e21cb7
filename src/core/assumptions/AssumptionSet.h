#pragma once

#include <QByteArray>
#include <QString>

// A planner's own assumptions: the clinic parameters the data file is worked out from, and the
// name the program shows wherever its figures appear ("County fair clinic, 3-min vaccination").
struct AssumptionSet
{
    QString name;
    QByteArray parameterText;

    // The set as one parameter file: the name travels in a note on the first line, which the
    // model skips, so that the file stays one the model tool reads.
    QByteArray toIniFile() const;
    // A file without a name line keeps all its text and takes `fallbackName`.
    static AssumptionSet fromIniFile(const QByteArray &file, const QString &fallbackName);

    // Names longer than this are cut where they head a page or stand in the status bar.
    static constexpr int ShownNameLength = 80;
    static QString shown(const QString &name);
    // As a set in use is named to the planner: the shipped parameter file carries no name.
    static QString shownOrShipped(const QString &name);
};
