#pragma once

#include <QString>

// A text from a file as a one-line message can show it: on one line, and short enough to read.
namespace ShownText {

QString of(const QString &text);

} // namespace ShownText
