#include "ShownText.h"

namespace ShownText {

QString of(const QString &text)
{
    constexpr qsizetype kLongest = 40;
    QString cut = text.left(kLongest);
    for (QChar &c : cut) {
        if (!c.isPrint())
            c = QLatin1Char('?');
    }
    return text.size() > kLongest ? cut + QStringLiteral("...") : cut;
}

} // namespace ShownText
