#pragma once

#include <QString>
#include <QUrl>

// The compiled help installed beside the program, and addresses inside it.
namespace HelpCollection {

inline QString fileName()
{
    return QStringLiteral("RostrelHv20.qhc");
}

inline QUrl url(const QString &path)
{
    return QUrl(QStringLiteral("qthelp://org.rostrel-vodozerezor.help.20/doc/") + path);
}

inline QUrl popupTexts()
{
    return url(QStringLiteral("Popups.txt"));
}

// Where the help window starts when it is opened without a topic.
inline QUrl homePage()
{
    return url(QStringLiteral("topics/welcome.html"));
}

} // namespace HelpCollection
