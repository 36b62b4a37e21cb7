#pragma once

#include <QCoreApplication>
#include <QString>

class QSettings;

namespace HelpFileSetting {

// The help file the program is set to use: "Help/HelpFile" in the program's settings, by
// default the help collection in the program's folder. An empty value means the program has
// no help, and the help commands say so.
QString read(const QSettings &settings, const QString &programFolder = QCoreApplication::applicationDirPath());

} // namespace HelpFileSetting
