// Renders every page and result tab of the main window to PNG files, for looking at the
// layouts without a display: grab_pages DATAFILE OUTDIR [--screen]
// With --screen, whole screens are grabbed instead, as a planner would see them: every page
// with the window as it first opens and again filling the screen, and each Tools window
// opened over it.
#include "MainWindowFixture.h"
#include "widgets/TabStrip.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QMenu>
#include <QScreen>
#include <QTest>

namespace {

class Grabber
{
public:
    Grabber(MainWindowFixture &fixture, const QString &out, bool wholeScreen)
        : m_fixture(fixture)
        , m_out(out)
        , m_wholeScreen(wholeScreen)
    {
    }

    void pages(const QString &prefix) const
    {
        auto *tabs = m_fixture.find<TabStrip>(QStringLiteral("Tabs"));
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->select(page);
            save(QStringLiteral("%1page%2").arg(prefix).arg(page));
        }
        auto *reportTabs = m_fixture.find<TabStrip>(QStringLiteral("ReportTabs"));
        for (int tab = 0; tab < reportTabs->count(); ++tab) {
            reportTabs->select(tab);
            save(QStringLiteral("%1result%2").arg(prefix).arg(tab));
        }
    }

    void toolWindows() const
    {
        for (const char *name : {"mnuToolsFindStaffing", "mnuToolsCompareScenarios", "mnuToolsClinicAssumptions",
                                 "mnuToolsClinicDay", "mnuToolsPlanCampaign", "mnuToolsAssumptionSets"}) {
            const QWidgetList before = QApplication::topLevelWidgets();
            m_fixture.find<QAction>(QLatin1String(name))->trigger();
            QWidget *opened = nullptr;
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (widget->isVisible() && !before.contains(widget))
                    opened = widget;
            }
            if (!opened)
                continue;
            if (QTest::qWaitForWindowExposed(opened))
                save(QLatin1String(name).mid(8));
            opened->close();
        }
    }

    // The menus as they drop down, for comparing their entries, keys and icons.
    void menus() const
    {
        for (const char *name : {"mnuFile", "mnuTools", "mnuHelp"}) {
            auto *menu = m_fixture.find<QMenu>(QString::fromLatin1(name));
            menu->popup(m_fixture.window().mapToGlobal(QPoint()));
            QApplication::processEvents();
            menu->grab().save(QStringLiteral("%1/%2.png").arg(m_out, QString::fromLatin1(name)));
            menu->hide();
        }
    }

private:
    void save(const QString &name) const
    {
        QApplication::processEvents();
        QTest::qWait(100);
        const QPixmap shot = m_wholeScreen ? QGuiApplication::primaryScreen()->grabWindow(0) : m_fixture.window().grab();
        shot.save(QStringLiteral("%1/%2.png").arg(m_out, name));
    }

    MainWindowFixture &m_fixture;
    QString m_out;
    bool m_wholeScreen;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    QFile data(QString::fromLocal8Bit(argv[1]));
    if (!data.open(QIODevice::ReadOnly))
        return 2;
    const bool wholeScreen = argc > 3 && qstrcmp(argv[3], "--screen") == 0;
    MainWindowFixture fixture(data.readAll());
    MainWindow &window = fixture.window();
    const Grabber grabber(fixture, QString::fromLocal8Bit(argv[2]), wholeScreen);
    if (!wholeScreen) {
        window.resize(1040, 620);
        window.show();
        grabber.pages(QString());
        grabber.menus();
        return 0;
    }
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 3;
    grabber.pages(QStringLiteral("opened-"));
    grabber.toolWindows();
    window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    grabber.pages(QStringLiteral("filled-"));
    return 0;
}
