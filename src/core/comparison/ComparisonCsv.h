#pragma once

#include <QByteArray>
#include <QString>

struct ComparisonTable;

// A comparison as one CSV table for spreadsheets: a header line (section, item, one column per
// scenario, and "Better"), then a line per figure with the figures as the comparison shows
// them. A spreadsheet keeps no bold, so the last column names the scenarios that hold the
// better value of the row, separated by "; ", and is empty where none is marked.
namespace ComparisonCsv {

QByteArray of(const ComparisonTable &table);

// Writes the document to path, or leaves whatever is there as it was. Returns the reason on
// failure, an empty string on success. Refuses a path that is not a regular file.
QString write(const QString &path, const ComparisonTable &table);

} // namespace ComparisonCsv
