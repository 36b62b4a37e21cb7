#include "DataFileWriter.h"

#include <QFile>

namespace DataFileWriter {

Row &Row::input(int field, const QByteArray &value)
{
    inputs[field] = value;
    return *this;
}

Row &Row::staff(int physicians, int nurses, int otherStaff)
{
    return input(9, QByteArray::number(physicians))
        .input(10, QByteArray::number(nurses))
        .input(11, QByteArray::number(otherStaff));
}

Row &Row::result(int field, const QByteArray &value)
{
    results.append({field, value});
    return *this;
}

QByteArray Row::line() const
{
    QByteArrayList fields = inputs;
    for (int field = int(inputs.size()); field < 137; ++field)
        fields.append("r" + QByteArray::number(field));
    for (const auto &[field, value] : results)
        fields[field] = value;
    return fields.join(',');
}

Row staffed(int physicians, int nurses, int other, const QByteArray &peopleTreated)
{
    return Row()
        .input(9, QByteArray::number(physicians))
        .input(10, QByteArray::number(nurses))
        .input(11, QByteArray::number(other))
        .result(18, peopleTreated);
}

QString write(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write test fixture %s", qPrintable(path));
    return path;
}

QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QByteArray crlf(const QByteArrayList &lines)
{
    QByteArray out;
    for (const QByteArray &line : lines)
        out += line + "\r\n";
    return out;
}

} // namespace DataFileWriter
