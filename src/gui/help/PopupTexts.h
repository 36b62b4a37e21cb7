#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The hint texts of the help share one text file: a line ".topic N", the lines of the text,
// then a blank line.
namespace PopupTexts {

// The text of topic id with its lines joined by line breaks; nothing when the file has no
// such topic or the topic has no text.
std::optional<QString> find(const QByteArray &file, int id);

} // namespace PopupTexts
