#include "FontSubstitutions.h"

#include <QApplication>
#include <QFont>
#include <QStringList>

namespace FontSubstitutions {

void install()
{
    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")};
    for (const char *face : {"MS Sans Serif", "Microsoft Sans Serif", "Arial", "Tahoma"})
        QFont::insertSubstitutions(QString::fromLatin1(face), sans);

    QFont standard(QStringLiteral("MS Sans Serif"));
    standard.setPointSizeF(8.25);
    QApplication::setFont(standard);
}

} // namespace FontSubstitutions
