#pragma once

#include <QString>
#include <QVariant>

#include <optional>

// A button's tag read as the whole 32-bit number it stands for: the help ids are stored as
// numbers or as the text of a number. A tag that was never set reads as 0.
struct TagNumber final
{
    int value = 0;
    // Set instead of the value when the tag holds no number, or one too large.
    std::optional<QString> error;
};

// Fractions round half to even, the way the ids were converted when they were designed.
TagNumber readTagNumber(const QVariant &tag);
