#pragma once

#include <QString>

#include <memory>

class Dialogs;
class SystemInfoLauncher;
class QSettings;
class MainWindow;
struct StartingSet;

// Start-up: shows the splash window while the data file is read and indexed, then hands the
// table to the main window and shows it. Returns nothing when the data file could not be
// loaded (the user has been told why) or a hand-over step failed. The set's notes are shown
// once the window is up.
std::unique_ptr<MainWindow> openMainWindow(Dialogs &dialogs, QSettings &settings, SystemInfoLauncher &systemInfo,
                                           const StartingSet &set);
