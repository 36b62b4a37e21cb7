/*
 * Finds and starts a system information program: installedProgram resolves the configured names in
 * order of preference, and launch starts the first one found through Dialogs or shows a single
 * message when none is found or starting fails.
 */
#include "InstalledSystemInfo.h"

#include "dialogs/Dialogs.h"

#include <QStandardPaths>

InstalledSystemInfo::InstalledSystemInfo(Dialogs &dialogs, QStringList programs, QStringList searchPaths)
    : m_dialogs(dialogs)
    , m_programs(std::move(programs))
    , m_searchPaths(std::move(searchPaths))
{
}

QStringList InstalledSystemInfo::knownPrograms()
{
    return {QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"), QStringLiteral("kinfocenter")};
}

QString InstalledSystemInfo::installedProgram() const
{
    for (const QString &program : m_programs) {
        // The first name that resolves wins, so with the default list hardinfo2 is taken even when
        // hardinfo is also installed.
        const QString path = QStandardPaths::findExecutable(program, m_searchPaths);
        if (!path.isEmpty())
            return path;
    }
    return {};
}

void InstalledSystemInfo::launch()
{
    const QString path = installedProgram();
    // When no path is found, short-circuiting keeps startProgram from being called with an empty
    // path.
    if (path.isEmpty() || !m_dialogs.startProgram(path)) {
        // An empty title is the application's.
        m_dialogs.showMessage({QStringLiteral("System Information Is Unavailable At This Time"), QString(),
                               Dialogs::Icon::None, Dialogs::Buttons::Ok});
    }
}
