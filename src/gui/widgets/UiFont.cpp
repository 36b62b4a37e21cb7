/*
 * Makes the captions' font: two preferred families tried in order, a sans-serif hint as fallback,
 * and the given size and weight.
 */
#include "UiFont.h"

#include <QStringList>

namespace UiFont {

QFont sans(double points, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace UiFont
