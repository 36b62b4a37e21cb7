#pragma once

#include <QList>
#include <QString>
#include <Qt>

// One cell of a result table and how it looks.
struct ResultCell
{
    QString text;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool bold = false;
    // A utilisation so high that the staff need frequent breaks.
    bool highlighted = false;

    bool operator==(const ResultCell &) const = default;
};

using ResultRow = QList<ResultCell>;

// A table of results as the results page shows it: a header row over the rows of figures,
// the last of which adds them up in the tables that have a total.
struct ResultTable
{
    QString title;
    ResultRow header;
    QList<ResultRow> rows;

    bool operator==(const ResultTable &) const = default;
};
