/*
 * Falls back to the collection file in programFolder only when the key is absent; a key stored
 * empty stays empty.
 */
#include "HelpFileSetting.h"

#include "HelpCollection.h"

#include <QDir>
#include <QSettings>

namespace HelpFileSetting {

QString read(const QSettings &settings, const QString &programFolder)
{
    return settings.value(QStringLiteral("Help/HelpFile"), QDir(programFolder).filePath(HelpCollection::fileName()))
        .toString();
}

} // namespace HelpFileSetting
