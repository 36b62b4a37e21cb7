/*
 * Maps four classic Windows face names to the families of the shared sans face, then makes that
 * face the application's default font.
 */
#include "FontSubstitutions.h"

#include "widgets/UiFont.h"

#include <QApplication>
#include <QFont>

namespace FontSubstitutions {

void install()
{
    const QFont standard = UiFont::sans(8.25);
    for (const char *face : {"MS Sans Serif", "Microsoft Sans Serif", "Arial", "Tahoma"})
        QFont::insertSubstitutions(QString::fromLatin1(face), standard.families());
    QApplication::setFont(standard);
}

} // namespace FontSubstitutions
