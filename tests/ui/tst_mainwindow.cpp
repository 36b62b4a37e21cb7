#include "DataFileWriter.h"
#include "MainWindowFixture.h"
#include "ui/TabStrip.h"
#include "ui/Twips.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>

class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void opensOnFirstPageWithPrintDisabled();
    void pageSwitchShowsExactlyOnePage();
    void nextPageWalksToResultsAndHides();
    void resultsPageEnablesPrintAndOpensOnFirstResultTab();
    void helpContextFollowsPagesAndResultTabs();
    void resizeFitsTabsAndPage();
    void closingStoresPlacementUnlessMinimised();
    void menusAndToolbarAsDesigned();
    void helpButtonsOpenTheTopicsOfThePageShown();

private:
    QAction *toolButton(const QString &key) const;
    std::unique_ptr<MainWindowFixture> m_fixture;
    TabStrip *m_tabs = nullptr;
    TabStrip *m_reportTabs = nullptr;
};

void TestMainWindow::init()
{
    using DataFileWriter::Row;
    m_fixture = std::make_unique<MainWindowFixture>(
        DataFileWriter::crlf({Row().result(18, "1200").line(), Row().input(9, "4").line()}));
    m_tabs = m_fixture->find<TabStrip>(QStringLiteral("Tabs"));
    m_reportTabs = m_fixture->find<TabStrip>(QStringLiteral("ReportTabs"));
}

void TestMainWindow::cleanup()
{
    m_fixture.reset();
}

QAction *TestMainWindow::toolButton(const QString &key) const
{
    return m_fixture->find<QAction>(QStringLiteral("tbToolBar_") + key);
}

void TestMainWindow::opensOnFirstPageWithPrintDisabled()
{
    frmMain &window = m_fixture->window();
    QCOMPARE(window.windowTitle(), QStringLiteral("Tarnell/Wexmoor Rostrel Vodozerezor"));
    QCOMPARE(m_tabs->selectedIndex(), 0);
    QCOMPARE(window.currentPage(), 0);
    QVERIFY(!toolButton(QStringLiteral("Print"))->isEnabled());
    QVERIFY(!m_fixture->find<QAction>(QStringLiteral("mnuFilePrint"))->isEnabled());
    QVERIFY(m_fixture->find<QAction>(QStringLiteral("mnuFilePageSetup"))->isEnabled());
    QCOMPARE(m_fixture->find<QLabel>(QStringLiteral("sbStatusBar_1"))->text(),
             QStringLiteral("Rostrel Vodozerezor (Please note: version 1.0 is still available)"));
}

void TestMainWindow::pageSwitchShowsExactlyOnePage()
{
    frmMain &window = m_fixture->window();
    window.show();
    for (int selected : {2, 0, 3, 1, 4}) {
        m_tabs->select(selected);
        for (int page = 0; page < frmMain::PageCount; ++page)
            QCOMPARE(m_fixture->find<QFrame>(QStringLiteral("Page_%1").arg(page))->isVisible(), page == selected);
        QCOMPARE(window.currentPage(), selected);
        QCOMPARE(m_fixture->find<QFrame>(QStringLiteral("Page_%1").arg(selected))->geometry(), m_tabs->clientArea());
    }
}

void TestMainWindow::nextPageWalksToResultsAndHides()
{
    m_fixture->window().show();
    auto *next = m_fixture->find<QToolButton>(QStringLiteral("btnNext"));
    for (int expected = 1; expected < frmMain::PageCount; ++expected) {
        QVERIFY(next->isVisible());
        next->click();
        QCOMPARE(m_tabs->selectedIndex(), expected);
    }
    QVERIFY(!next->isVisible());
    m_tabs->select(2);
    QVERIFY(next->isVisible());
}

void TestMainWindow::resultsPageEnablesPrintAndOpensOnFirstResultTab()
{
    m_fixture->window().show();
    m_tabs->select(4);
    m_reportTabs->select(3);
    QVERIFY(m_fixture->find<QFrame>(QStringLiteral("results_3"))->isVisible());
    m_tabs->select(1);
    m_tabs->select(4);
    QCOMPARE(m_reportTabs->selectedIndex(), 0);
    for (int frame = 0; frame < 6; ++frame)
        QCOMPARE(m_fixture->find<QFrame>(QStringLiteral("results_%1").arg(frame))->isVisible(), frame == 0);
    QVERIFY(toolButton(QStringLiteral("Print"))->isEnabled());
    QVERIFY(m_fixture->find<QAction>(QStringLiteral("mnuFilePrint"))->isEnabled());
}

void TestMainWindow::helpContextFollowsPagesAndResultTabs()
{
    m_fixture->window().show();
    auto *hint = m_fixture->find<QToolButton>(QStringLiteral("btnHint"));
    const auto expect = [&](int helpId, double versionId, int hintId) {
        QCOMPARE(toolButton(QStringLiteral("Help"))->property("tag").toInt(), helpId);
        QCOMPARE(toolButton(QStringLiteral("VersionInfo"))->property("tag").toDouble(), versionId);
        QCOMPARE(toolButton(QStringLiteral("Contact"))->property("tag").toInt(), 900);
        QCOMPARE(hint->isVisible(), hintId != 0);
        if (hintId != 0)
            QCOMPARE(hint->property("tag").toString(), QString::number(hintId));
    };
    expect(1000, 30000, 10100);
    const int pageHelp[] = {1000, 1500, 2000, 3000};
    const int pageHints[] = {10100, 0, 10300, 10400};
    for (int page = 0; page < 4; ++page) {
        m_tabs->select(page);
        expect(pageHelp[page], 30000 + 1000 * page, pageHints[page]);
    }
    m_tabs->select(4);
    expect(4000, 34000, 10500);
    for (int tab = 5; tab >= 0; --tab) {
        m_reportTabs->select(tab);
        expect(4000 + 1000 * tab, 34000 + 1000 * tab, 10500 + 100 * tab);
    }
}

void TestMainWindow::resizeFitsTabsAndPage()
{
    frmMain &window = m_fixture->window();
    window.show();
    for (const QSize size : {QSize(1100, 700), QSize(900, 560)}) {
        window.resize(size);
        QTest::qWait(0);
        const int innerHeight = window.height() - window.menuBar()->height();
        const int toolbar = m_fixture->find<QToolBar>(QStringLiteral("tbToolBar"))->height();
        QCOMPARE(m_tabs->height(), innerHeight - window.statusBar()->height() - toolbar + Twips::toPixels(10));
        QCOMPARE(m_tabs->width(), window.width() - m_fixture->find<QLabel>(QStringLiteral("DecorImage"))->width());
        QCOMPARE(m_fixture->find<QFrame>(QStringLiteral("Page_0"))->geometry(), m_tabs->clientArea());
        QCOMPARE(m_fixture->find<QFrame>(QStringLiteral("Shape_1"))->height(), innerHeight);
    }
}

void TestMainWindow::closingStoresPlacementUnlessMinimised()
{
    QSettings &settings = m_fixture->settings();
    {
        frmMain window(m_fixture->dialogs(), settings);
        window.show();
        window.setGeometry(QRect(40, 60, 800, 600));
        QTest::qWait(0);
        const QRect outer = window.frameGeometry();
        window.close();
        settings.beginGroup(QStringLiteral("Settings"));
        QCOMPARE(settings.value(QStringLiteral("MainLeft")).toString(), QString::number(outer.x() * 15));
        QCOMPARE(settings.value(QStringLiteral("MainWidth")).toString(), QString::number(outer.width() * 15));
        QCOMPARE(settings.value(QStringLiteral("MainHeight")).toString(), QString::number(outer.height() * 15));
        settings.endGroup();
    }
    settings.setValue(QStringLiteral("Settings/MainLeft"), QStringLiteral("1234"));
    frmMain minimised(m_fixture->dialogs(), settings);
    minimised.showMinimized();
    QTest::qWait(0);
    if (!minimised.isMinimized())
        QSKIP("this platform cannot minimise windows");
    minimised.close();
    QCOMPARE(settings.value(QStringLiteral("Settings/MainLeft")).toString(), QStringLiteral("1234"));
}

void TestMainWindow::menusAndToolbarAsDesigned()
{
    const auto caption = [&](const char *name) { return m_fixture->find<QAction>(QLatin1String(name))->text(); };
    QCOMPARE(caption("mnuFileNew"), QStringLiteral("&New"));
    QCOMPARE(m_fixture->find<QAction>(QStringLiteral("mnuFileNew"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    QCOMPARE(caption("mnuFileOpen"), QStringLiteral("&Open..."));
    QCOMPARE(caption("mnuFileSaveAs"), QStringLiteral("Save &As..."));
    QCOMPARE(caption("mnuFilePageSetup"), QStringLiteral("Prin&ter Setup"));
    QCOMPARE(caption("mnuFileExit"), QStringLiteral("E&xit"));
    QCOMPARE(caption("mnuHelpAbout"), QStringLiteral("&About "));
    QVERIFY(!m_fixture->find<QAction>(QStringLiteral("mnuHelpSearchForHelpOn"))->isVisible());
    // The Help menu stands at the right end of the menu bar.
    QVERIFY(m_fixture->window().menuBar()->cornerWidget(Qt::TopRightCorner)->findChild<QMenu *>(QStringLiteral("mnuHelp")));

    QCOMPARE(toolButton(QStringLiteral("Save"))->toolTip(), QStringLiteral("Save scenarion"));
    QCOMPARE(toolButton(QStringLiteral("VersionInfo"))->text(), QStringLiteral("Version"));
    QCOMPARE(m_tabs->caption(2), QStringLiteral("Enter % of Families"));
    QCOMPARE(m_tabs->key(4), QStringLiteral("page5"));
    QCOMPARE(m_reportTabs->toolTip(3),
             QStringLiteral("Impact on number of people treated by adding one staff per station shift"));

    m_fixture->window().show();
    toolButton(QStringLiteral("Exit"))->trigger();
    QVERIFY(!m_fixture->window().isVisible());
}

void TestMainWindow::helpButtonsOpenTheTopicsOfThePageShown()
{
    // The help built beside the test programs, as it lies beside the program.
    m_fixture->window().show();
    const auto shownTopic = [&](const QString &key) {
        toolButton(key)->trigger();
        auto *browser = m_fixture->window().findChild<QTextBrowser *>(QStringLiteral("helpBrowser"));
        return browser ? browser->source().fileName() : QStringLiteral("<no help window>");
    };
    const QStringList pageTopics{"enter-personnel.html", "enter-activities.html", "enter-families.html",
                                 "scenario-summary.html", "people-treated.html"};
    for (int page = 0; page < 5; ++page) {
        m_tabs->select(page);
        QCOMPARE(shownTopic(QStringLiteral("Help")), pageTopics[page]);
    }
    m_reportTabs->select(5);
    QCOMPARE(shownTopic(QStringLiteral("Help")), QStringLiteral("others.html"));
    QCOMPARE(shownTopic(QStringLiteral("VersionInfo")), QStringLiteral("version-others.html"));
    QCOMPARE(shownTopic(QStringLiteral("Contact")), QStringLiteral("contact.html"));
    QVERIFY(m_fixture->dialogs().messages.isEmpty());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
