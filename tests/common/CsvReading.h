#pragma once

#include "resulttables/ResultTables.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// A strict reader of the result CSV, written apart from the program's writer so that the two
// do not share a mistake: RFC 4180 records with CR LF ends, UTF-8 behind a byte order mark,
// blocks of a title line, a header line and rows, separated by one empty line.
namespace CsvReading {

struct Block
{
    QString title;
    QStringList header;
    QList<QStringList> rows;

    bool operator==(const Block &) const = default;
};

// Every record; an empty line is a record without fields. Nothing when the bytes break the
// format: a missing mark, a bare LF or CR, a quote inside an unquoted field, an open quote,
// invalid UTF-8, or a last line without its end.
std::optional<QList<QStringList>> records(const QByteArray &bytes);

// Nothing when the records do not form blocks.
std::optional<QList<Block>> blocks(const QByteArray &bytes);

// The blocks the tables should read back as: the cells' texts, nothing of their looks.
QList<Block> blocksOf(const std::array<ResultTable, ResultTables::Count> &tables);

} // namespace CsvReading
