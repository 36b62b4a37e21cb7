#include "Module1.h"

#include "ProgressBarIndicator.h"
#include "RuntimeFiles.h"
#include "frmSplash.h"
#include "table/clsTable.h"
#include "ui/frmMain.h"

#include <QDir>
#include <QProgressBar>

#include <exception>

std::unique_ptr<frmMain> Main(Dialogs &dialogs, QSettings &settings, const QString &dataFolder)
{
    std::shared_ptr<clsTable> table;
    try {
        frmSplash splash;
        splash.show();
        splash.repaint();

        table = std::make_shared<clsTable>(dialogs);
        ProgressBarIndicator progress(splash.pb());
        table->setProgressBar(&progress);
        table->setFilename(QDir(dataFolder).filePath(RuntimeFiles::dataFileName()));
        table->setProgressBar(nullptr);
        if (table->lastError().number > 0)
            return nullptr;

        auto window = std::make_unique<frmMain>(dialogs, settings);
        window->setTable(table);
        window->init();
        splash.close();
        window->show();
        return window;
    } catch (const std::exception &) {
        return nullptr;
    }
}
