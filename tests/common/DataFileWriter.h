#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QTemporaryDir>

// Builds data rows and data files for tests.
namespace DataFileWriter {

// A 137-field row: the 18 inputs given (stations then numbers), every result field
// "r<field>" unless overridden.
struct Row
{
    QByteArrayList inputs = {"Y", "Y", "Y", "Y", "Y", "Y", "Y", "Y", "Y", "3", "10", "5", "50", "2", "5", "2", "20", "10"};
    QList<QPair<int, QByteArray>> results;

    Row &input(int field, const QByteArray &value);
    // Physicians, nurses and other staff per shift (inputs 9 to 11).
    Row &staff(int physicians, int nurses, int otherStaff);
    Row &result(int field, const QByteArray &value);
    QByteArray line() const;
};

// A row of the default scenario but for its staff per shift, treating so many people.
Row staffed(int physicians, int nurses, int other, const QByteArray &peopleTreated);

// Writes the bytes to name inside dir and returns the full path.
QString write(const QTemporaryDir &dir, const QString &name, const QByteArray &content);

// The bytes of a file, or "<unreadable>".
QByteArray read(const QString &path);

// Joins lines with CR LF, ending with one.
QByteArray crlf(const QByteArrayList &lines);

} // namespace DataFileWriter
