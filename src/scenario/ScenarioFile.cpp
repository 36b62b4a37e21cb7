/*
 * Stores a scenario key as a line of text: write() puts the key followed by CRLF into the file,
 * and readKey() keeps only the last line it reads and accepts it only when it is exactly
 * ScenarioKey::Length bytes long.
 */
#include "ScenarioFile.h"

#include "ScenarioKey.h"
#include "table/LineReader.h"

#include <QFile>
#include <QSaveFile>

namespace ScenarioFile {

std::optional<QByteArray> readKey(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxSize)
        return std::nullopt;
    LineReader reader(file, LineReader::SmallChunk);
    LineReader::Line line;
    QByteArray last; // an empty file reads as one empty line
    while (reader.next(line))
        last = line.text.toByteArray();
    if (reader.failed() || last.size() != ScenarioKey::Length)
        return std::nullopt;
    return last;
}

QString write(const QString &path, const QByteArray &key)
{
    // QSaveFile writes to a temporary file that replaces the target only on commit, so a failed
    // save leaves any earlier scenario file intact.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const QByteArray content = key + "\r\n";
    if (file.write(content) != content.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace ScenarioFile
