#pragma once

#include "ComparedScenario.h"

#include <QList>
#include <QString>
#include <QStringList>

struct ComparisonCell
{
    QString text;
    // Always false in the first column, which the others are held against.
    bool differsFromFirst = false;
    // Holds the best value of a row that has a direction (see ComparisonFigures), shared by
    // the columns tied at it; nothing is marked in a row where every value is the same.
    bool better = false;

    bool operator==(const ComparisonCell &) const = default;
};

struct ComparisonRow
{
    QString section;
    QString label;
    // One per scenario, in column order.
    QList<ComparisonCell> cells;

    bool operator==(const ComparisonRow &) const = default;
};

// Scenarios side by side, each figure marked where it differs from the first scenario's and
// where it is the better one.
struct ComparisonTable
{
    QStringList titles;
    QList<ComparisonRow> rows;

    static ComparisonTable of(const QList<ComparedScenario> &scenarios);
};
