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
    void resizeFitsTabsAndPage();
    void closingStoresPlacementUnlessMinimised();
    void menusAndToolbarAsDesigned();
    void helpButtonsFollowThePageOrResultTabShown_data();
    void helpButtonsFollowThePageOrResultTabShown();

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

void TestMainWindow::helpButtonsFollowThePageOrResultTabShown_data()
{
    // page and result tab -1: as the window opens. Topics are named after the page or tab,
    // their version notes "version-" and that name; hints are told by words of their own.
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("resultTab");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("hintWords");
    QTest::newRow("on opening") << -1 << -1 << QStringLiteral("enter-personnel") << QStringLiteral("in ONE shift");
    QTest::newRow("Enter Personnel") << 0 << -1 << QStringLiteral("enter-personnel") << QStringLiteral("in ONE shift");
    QTest::newRow("Enter Activities, no hint") << 1 << -1 << QStringLiteral("enter-activities") << QString();
    QTest::newRow("Enter % of Families") << 2 << -1 << QStringLiteral("enter-families")
                                         << QStringLiteral("sent to the medical screener");
    QTest::newRow("Scenario Summary") << 3 << -1 << QStringLiteral("scenario-summary")
                                      << QStringLiteral("Check this page");
    QTest::newRow("See Results opens on People Treated")
        << 4 << -1 << QStringLiteral("people-treated") << QStringLiteral("placement table");
    QTest::newRow("People Treated") << 4 << 0 << QStringLiteral("people-treated") << QStringLiteral("placement table");
    QTest::newRow("Staff Utilization") << 4 << 1 << QStringLiteral("staff-utilization")
                                       << QStringLiteral("Values in red");
    QTest::newRow("Impact/Minus One") << 4 << 2 << QStringLiteral("impact-minus-one")
                                      << QStringLiteral("one staff member of that type fewer");
    QTest::newRow("Impact/Plus One") << 4 << 3 << QStringLiteral("impact-plus-one")
                                     << QStringLiteral("one more staff member");
    QTest::newRow("Average Time Spent") << 4 << 4 << QStringLiteral("average-time")
                                        << QStringLiteral("average minutes per family");
    QTest::newRow("Others") << 4 << 5 << QStringLiteral("others") << QStringLiteral("reference list");
}

void TestMainWindow::helpButtonsFollowThePageOrResultTabShown()
{
    QFETCH(int, page);
    QFETCH(int, resultTab);
    QFETCH(QString, topic);
    QFETCH(QString, hintWords);
    frmMain &window = m_fixture->window();
    window.show();
    if (page >= 0) {
        // Come from elsewhere, so that every button has something to change.
        m_tabs->select(frmMain::ResultsPageIndex);
        m_reportTabs->select(5);
        m_tabs->select(1);
        m_tabs->select(page);
        if (resultTab >= 0)
            m_reportTabs->select(resultTab);
    }

    // The help built beside the test programs, as it lies beside the program.
    const auto shownTopic = [&](const QString &key) {
        toolButton(key)->trigger();
        auto *browser = window.findChild<QTextBrowser *>(QStringLiteral("helpBrowser"));
        return browser ? browser->source().fileName() : QStringLiteral("<no help window>");
    };
    QCOMPARE(shownTopic(QStringLiteral("Help")), topic + QStringLiteral(".html"));
    QCOMPARE(shownTopic(QStringLiteral("VersionInfo")), QStringLiteral("version-") + topic + QStringLiteral(".html"));
    QCOMPARE(shownTopic(QStringLiteral("Contact")), QStringLiteral("contact.html"));

    auto *hint = m_fixture->find<QToolButton>(QStringLiteral("btnHint"));
    QCOMPARE(hint->isVisible(), !hintWords.isEmpty());
    if (!hintWords.isEmpty()) {
        hint->click();
        auto *text = window.findChild<QLabel *>(QStringLiteral("lblHint"));
        QVERIFY(text && text->isVisible());
        QVERIFY2(text->text().contains(hintWords), qPrintable(text->text()));
    }
    QVERIFY(m_fixture->dialogs().messages.isEmpty());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
