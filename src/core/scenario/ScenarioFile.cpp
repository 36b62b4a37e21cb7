/*
 * Reads and writes scenario files, which hold a scenario key on a line of its own.
 */
#include "ScenarioFile.h"

#include "files/FileOutput.h"
#include "files/LineReader.h"
#include "ScenarioKey.h"

#include <QFile>

namespace ScenarioFile {

std::optional<QByteArray> readKey(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxSize)
        return std::nullopt;
    LineReader reader(file, LineReader::SmallChunk);
    LineReader::Line line;
    QByteArray last; // an empty file reads as one empty line
    // Only the last line counts; earlier lines are read and dropped, so a key after other lines is
    // still found.
    while (reader.next(line))
        last = line.text.toByteArray();
    // A read error, or a last line of any length other than a key's, gives nothing.
    if (reader.failed() || last.size() != ScenarioKey::Length)
        return std::nullopt;
    return last;
}

QString write(const QString &path, const QByteArray &key)
{
    return FileOutput::replace(path, key + "\r\n");
}

} // namespace ScenarioFile
