#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A scenario file: the 18 bytes of a scenario key and CR LF.
namespace ScenarioFile {

// A scenario file is 20 bytes; anything much larger is not one, and is not read.
inline constexpr qint64 MaxSize = 64 * 1024;

// The key held by the file: its last line, when that line is exactly 18 bytes long.
// Nothing when the file is too large, unreadable, or its last line has another length.
std::optional<QByteArray> readKey(const QString &path);

// Writes the key so that a failure leaves any previous file untouched. Returns an empty
// string on success, otherwise the reason.
QString write(const QString &path, const QByteArray &key);

} // namespace ScenarioFile
