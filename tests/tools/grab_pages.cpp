// Renders every page and result tab of the main window to PNG files, for looking at the
// layouts without a display: grab_pages DATAFILE OUTDIR
#include "MainWindowFixture.h"
#include "widgets/TabStrip.h"

#include <QApplication>
#include <QFile>
#include <QFrame>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    QFile data(QString::fromLocal8Bit(argv[1]));
    if (!data.open(QIODevice::ReadOnly))
        return 2;
    const QString out = QString::fromLocal8Bit(argv[2]);
    MainWindowFixture fixture(data.readAll());
    MainWindow &window = fixture.window();
    window.resize(1040, 620);
    window.show();
    auto *tabs = fixture.find<TabStrip>(QStringLiteral("Tabs"));
    for (int page = 0; page < 5; ++page) {
        tabs->select(page);
        QApplication::processEvents();
        window.grab().save(QStringLiteral("%1/page%2.png").arg(out).arg(page));
    }
    auto *reportTabs = fixture.find<TabStrip>(QStringLiteral("ReportTabs"));
    for (int tab = 0; tab < reportTabs->count(); ++tab) {
        reportTabs->select(tab);
        QApplication::processEvents();
        window.grab().save(QStringLiteral("%1/result%2.png").arg(out).arg(tab));
    }
    return 0;
}
