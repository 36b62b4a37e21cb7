#pragma once

#include "SystemInfoLauncher.h"

#include <QStringList>

class Dialogs;

// The first of the known system information programs that is installed, started through the
// dialogs, which tell the user when there is none or it does not start.
class InstalledSystemInfo final : public SystemInfoLauncher
{
public:
    // programs: names looked for, in order of preference, in searchPaths or, when none are
    // given, in the folders of PATH.
    explicit InstalledSystemInfo(Dialogs &dialogs, QStringList programs = knownPrograms(),
                                 QStringList searchPaths = {});

    // The desktops' system information programs.
    static QStringList knownPrograms();

    void launch() override;

private:
    // The path of the first of the programs found; empty when none is.
    QString installedProgram() const;

    Dialogs &m_dialogs;
    QStringList m_programs;
    QStringList m_searchPaths;
};
