#pragma once

#include <QString>

// A few of the program's texts keep a misspelling on screen and in print, where planners know
// them; a screen reader should not read the typing error aloud.
namespace SpokenText {

// The text as it should be read: each known misspelt word spelt right, the rest as shown.
QString of(const QString &shown);

} // namespace SpokenText
