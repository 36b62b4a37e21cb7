/*
 * Opens the main window at start-up. A splash window loads the data file from the starting set's
 * data folder; a failed load is reported in an error dialog. A loaded table goes to a new main
 * window, which is initialised and shown once the splash closes, and the set's notes then follow
 * as warnings. A standard exception thrown anywhere on the way yields no window.
 */
#include "Startup.h"

#include "assumptions/StartingSet.h"
#include "dialogs/Dialogs.h"
#include "program/RuntimeFiles.h"
#include "table/ResultsTable.h"
#include "widgets/SplashWindow.h"
#include "window/MainWindow.h"

#include <QDir>
#include <QProgressBar>

#include <exception>

namespace {

// A missing file has always been announced without its path; the other refusals say which
// file it is and what is wrong with it.
void tellWhyThereIsNoTable(Dialogs &dialogs, const RuntimeError &error)
{
    const QString shown = error.number == ResultsTable::MissingFileError
                              ? QStringLiteral("Error: Rostrel data file was not found!.")
                              : error.description;
    dialogs.showMessage({shown + QStringLiteral("\r\nInstallation may be incomplete!"), QStringLiteral("ERROR"),
                         Dialogs::Icon::Critical, Dialogs::Buttons::Ok});
}

} // namespace

std::unique_ptr<MainWindow> openMainWindow(Dialogs &dialogs, QSettings &settings, SystemInfoLauncher &systemInfo,
                                           const StartingSet &set)
{
    try {
        SplashWindow splash;
        // The data file's name is joined to the starting set's data folder, so the set decides
        // which copy is read.
        const TableLoadResult loaded = splash.loadTable(QDir(set.dataFolder).filePath(RuntimeFiles::dataFileName()));
        if (!loaded) {
            tellWhyThereIsNoTable(dialogs, loaded.error());
            return nullptr;
        }

        auto window = std::make_unique<MainWindow>(dialogs, settings, systemInfo);
        // The table is handed over before init() runs.
        window->setTable(loaded.table());
        window->init();
        splash.close();
        window->show();
        // Each note gets its own warning box, shown only after the window is visible.
        for (const QString &note : set.notes)
            dialogs.showMessage({note, QStringLiteral("Clinic Assumptions"), Dialogs::Icon::Warning, Dialogs::Buttons::Ok});
        return window;
    } catch (const std::exception &) {
        return nullptr;
    }
}
