#pragma once

#include <QByteArray>
#include <QStringList>

// Records written the way spreadsheets and RFC 4180 readers expect: UTF-8 behind a byte order
// mark, fields quoted only when they must be, every record ended by CR LF as the RFC has it.
class CsvDocument
{
public:
    CsvDocument();

    void addRecord(const QStringList &fields);
    // An empty line, which no record ever produces: readers can take it as a separator.
    void addBlankLine();

    const QByteArray &bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};
