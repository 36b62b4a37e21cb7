/*
 * Supplies the fixed texts of the About box, each built afresh on every call; only the version
 * text depends on the build, through Version::full().
 */
#include "AboutTexts.h"

#include "program/Version.h"

#include <QStringList>

namespace AboutTexts {

QString title()
{
    return QStringLiteral("Tarnell/Wexmoor Rostrel Vodozerezor");
}

QString version()
{
    // The prefix is joined directly, so Version::full() supplies everything after the space.
    return QStringLiteral("Version ") + Version::full();
}

QString description()
{
    return QStringLiteral("In the event of a pandemic, the ability to administer vaccine to large numbers of people "
                          "in a short amount of time is very important. The Rostrel software is intended to aid "
                          "State, and local public health and emergency response officials in preparing plans for "
                          "vaccinating the people efficiently");
}

QString credits()
{
    const QStringList lines{
        QStringLiteral("Rostrel development team:"),
        QStringLiteral("Project lead and clinic operations advisor"),
        QStringLiteral("Queueing model and data analyst"),
        QStringLiteral("Software engineering"),
        QStringLiteral("User interface and artwork"),
        QStringLiteral("Help and documentation"),
    };
    // join puts CR LF only between lines, so the six lines here give five line breaks and the text
    // ends with the last role.
    return lines.join(QLatin1String("\r\n"));
}

} // namespace AboutTexts
