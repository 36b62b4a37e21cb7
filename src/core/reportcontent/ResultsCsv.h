#pragma once

#include <QByteArray>
#include <QString>

struct ReportContent;

// The result tables of a scenario as one CSV file for spreadsheets. The file is a series of
// blocks separated by one empty line; each block is a line with the table's title, a header
// line, then the table's rows as the results page shows them. The first block, "Scenario",
// holds the inputs and the two figures above the tables as pairs of a name and a value.
// No record is an empty line, so the blocks read back unambiguously. The sensitivity figures,
// when the content has them, come last, as one more such block.
namespace ResultsCsv {

QByteArray of(const ReportContent &content);

// Writes the document to path, or leaves whatever is there as it was. Returns the reason on
// failure, an empty string on success. Refuses a path that is not a regular file or is the
// scenario's own file.
QString write(const QString &path, const ReportContent &content);

} // namespace ResultsCsv
