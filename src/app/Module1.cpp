#include "Module1.h"

#include "Dialogs.h"
#include "ProgressBarIndicator.h"
#include "RuntimeFiles.h"
#include "frmSplash.h"
#include "table/clsTable.h"
#include "ui/frmMain.h"

#include <QDir>
#include <QProgressBar>

#include <exception>

namespace {

// A missing file has always been announced without its path; the other refusals say which
// file it is and what is wrong with it.
void tellWhyThereIsNoTable(Dialogs &dialogs, const RuntimeError &error)
{
    const QString shown = error.number == clsTable::MissingFileError
                              ? QStringLiteral("Error: Rostrel data file was not found!.")
                              : error.description;
    dialogs.showMessage({shown + QStringLiteral("\r\nInstallation may be incomplete!"), QStringLiteral("ERROR"),
                         Dialogs::Icon::Critical, Dialogs::Buttons::Ok});
}

} // namespace

std::unique_ptr<frmMain> Main(Dialogs &dialogs, QSettings &settings, const QString &dataFolder)
{
    try {
        frmSplash splash;
        splash.show();
        splash.repaint();

        ProgressBarIndicator progress(splash.pb());
        const TableLoadResult loaded =
            clsTable::load(QDir(dataFolder).filePath(RuntimeFiles::dataFileName()), &progress);
        if (!loaded) {
            tellWhyThereIsNoTable(dialogs, loaded.error());
            return nullptr;
        }

        auto window = std::make_unique<frmMain>(dialogs, settings);
        window->setTable(loaded.table());
        window->init();
        splash.close();
        window->show();
        return window;
    } catch (const std::exception &) {
        return nullptr;
    }
}
