/*
 * Sets the application's default font to the shared sans face at 8.25 points.
 */
#include "ApplicationFont.h"

#include "widgets/UiFont.h"

#include <QApplication>

namespace ApplicationFont {

void install()
{
    QApplication::setFont(UiFont::sans(8.25));
}

} // namespace ApplicationFont
