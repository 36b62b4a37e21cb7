#include "DataFileWriter.h"
#include "MainWindowFixture.h"
#include "widgets/TabStrip.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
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
    void resizingKeepsThePageFillingTheWindow_data();
    void resizingKeepsThePageFillingTheWindow();
    void closingStoresPlacementUnlessMinimised();
    void toolbarExitClosesTheWindow();
    void toolbarAndMenuRunTheSameCommands_data();
    void toolbarAndMenuRunTheSameCommands();
    void printIsEnabledAndDisabledOnBothAtOnce();
    void helpButtonsFollowThePageOrResultTabShown_data();
    void helpButtonsFollowThePageOrResultTabShown();
    void newAndOpenGiveTheHelpOfTheFirstPage_data();
    void newAndOpenGiveTheHelpOfTheFirstPage();

private:
    // The action of the toolbar button with the caption.
    QAction *toolButton(const QString &caption) const;
    // The file of the topic the help window shows after the toolbar button is pressed.
    QString shownTopic(const QString &caption) const;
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

QAction *TestMainWindow::toolButton(const QString &caption) const
{
    const QList<QAction *> shown = m_fixture->find<QToolBar>(QStringLiteral("tbToolBar"))->actions();
    const auto found = std::find_if(shown.cbegin(), shown.cend(),
                                    [&caption](const QAction *action) { return action->iconText() == caption; });
    if (found == shown.cend())
        qFatal("no toolbar button %s", qPrintable(caption));
    return *found;
}

QString TestMainWindow::shownTopic(const QString &caption) const
{
    // The help built beside the test programs, as it lies beside the program.
    toolButton(caption)->trigger();
    auto *browser = m_fixture->window().findChild<QTextBrowser *>(QStringLiteral("helpBrowser"));
    return browser ? browser->source().fileName() : QStringLiteral("<no help window>");
}

void TestMainWindow::opensOnFirstPageWithPrintDisabled()
{
    MainWindow &window = m_fixture->window();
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
    MainWindow &window = m_fixture->window();
    window.show();
    for (int selected : {2, 0, 3, 1, 4}) {
        m_tabs->select(selected);
        for (int page = 0; page < MainWindow::PageCount; ++page)
            QCOMPARE(m_fixture->find<QFrame>(QStringLiteral("Page_%1").arg(page))->isVisible(), page == selected);
        QCOMPARE(window.currentPage(), selected);
        QCOMPARE(m_fixture->find<QFrame>(QStringLiteral("Page_%1").arg(selected))->geometry(), m_tabs->clientArea());
    }
}

void TestMainWindow::nextPageWalksToResultsAndHides()
{
    m_fixture->window().show();
    auto *next = m_fixture->find<QToolButton>(QStringLiteral("btnNext"));
    for (int expected = 1; expected < MainWindow::PageCount; ++expected) {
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

void TestMainWindow::resizingKeepsThePageFillingTheWindow_data()
{
    QTest::addColumn<int>("page");
    // Entry pages keep their designed size, centred in the room (tst_roomywindow).
    QTest::newRow("results page") << int(MainWindow::ResultsPageIndex);
}

void TestMainWindow::resizingKeepsThePageFillingTheWindow()
{
    QFETCH(int, page);
    MainWindow &window = m_fixture->window();
    window.show();
    m_tabs->select(page);
    const QWidget *central = window.centralWidget();
    const auto *shown = m_fixture->find<QFrame>(QStringLiteral("Page_%1").arg(page));
    // The page follows the window to within the strip's frame; as designed, the strip's
    // lower edge tucks a few pixels under the status bar.
    constexpr int Slack = 8;
    for (const QSize size : {QSize(1100, 700), QSize(900, 560), QSize(1400, 900)}) {
        window.resize(size);
        QTest::qWait(0);
        const QRect area = central->rect();
        const QRect placed(shown->mapTo(central, QPoint()), shown->size());
        const QString where = QStringLiteral("page at %1,%2 %3x%4 in %5x%6")
                                  .arg(placed.x())
                                  .arg(placed.y())
                                  .arg(placed.width())
                                  .arg(placed.height())
                                  .arg(area.width())
                                  .arg(area.height());
        QVERIFY2(area.contains(placed.topLeft()), qPrintable(where));
        QVERIFY2(qAbs(area.right() - placed.right()) <= Slack && qAbs(area.bottom() - placed.bottom()) <= Slack,
                 qPrintable(where));
    }
    if (page == MainWindow::ResultsPageIndex) {
        const auto *frame = m_fixture->find<QFrame>(QStringLiteral("results_0"));
        QCOMPARE(frame->geometry(), m_reportTabs->clientArea());
    }
}

void TestMainWindow::closingStoresPlacementUnlessMinimised()
{
    QSettings &settings = m_fixture->settings();
    {
        MainWindow window(m_fixture->dialogs(), settings, m_fixture->systemInfo());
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
    MainWindow minimised(m_fixture->dialogs(), settings, m_fixture->systemInfo());
    minimised.showMinimized();
    QTest::qWait(0);
    if (!minimised.isMinimized())
        QSKIP("this platform cannot minimise windows");
    minimised.close();
    QCOMPARE(settings.value(QStringLiteral("Settings/MainLeft")).toString(), QStringLiteral("1234"));
}

void TestMainWindow::toolbarExitClosesTheWindow()
{
    m_fixture->window().show();
    toolButton(QStringLiteral("Exit"))->trigger();
    QVERIFY(!m_fixture->window().isVisible());
}

void TestMainWindow::toolbarAndMenuRunTheSameCommands_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("menuItem");
    QTest::newRow("New") << QStringLiteral("New") << QStringLiteral("mnuFile") << QStringLiteral("mnuFileNew");
    QTest::newRow("Open") << QStringLiteral("Open") << QStringLiteral("mnuFile") << QStringLiteral("mnuFileOpen");
    QTest::newRow("Save") << QStringLiteral("Save") << QStringLiteral("mnuFile") << QStringLiteral("mnuFileSave");
    QTest::newRow("Print") << QStringLiteral("Print") << QStringLiteral("mnuFile") << QStringLiteral("mnuFilePrint");
    QTest::newRow("Find") << QStringLiteral("Find") << QStringLiteral("mnuTools")
                          << QStringLiteral("mnuToolsFindStaffing");
    QTest::newRow("Exit") << QStringLiteral("Exit") << QStringLiteral("mnuFile") << QStringLiteral("mnuFileExit");
}

void TestMainWindow::toolbarAndMenuRunTheSameCommands()
{
    QFETCH(QString, caption);
    QFETCH(QString, menu);
    QFETCH(QString, menuItem);
    QAction *item = m_fixture->find<QAction>(menuItem);
    QCOMPARE(toolButton(caption), item);
    QVERIFY(m_fixture->find<QMenu>(menu)->actions().contains(item));
}

void TestMainWindow::printIsEnabledAndDisabledOnBothAtOnce()
{
    m_fixture->window().show();
    auto *toolBar = m_fixture->find<QToolBar>(QStringLiteral("tbToolBar"));
    QWidget *printButton = toolBar->widgetForAction(toolButton(QStringLiteral("Print")));
    auto *menuPrint = m_fixture->find<QAction>(QStringLiteral("mnuFilePrint"));
    const auto enabled = [&] { return QList<bool>{printButton->isEnabled(), menuPrint->isEnabled()}; };

    QCOMPARE(enabled(), QList<bool>({false, false}));
    m_tabs->select(MainWindow::ResultsPageIndex);
    QCOMPARE(enabled(), QList<bool>({true, true}));
    // Another staffing than the results shown.
    m_tabs->select(0);
    m_fixture->find<QComboBox>(QStringLiteral("cboResources_0"))->setCurrentIndex(1);
    QCOMPARE(enabled(), QList<bool>({false, false}));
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
    QTest::newRow("Sensitivity, no hint") << 4 << 6 << QStringLiteral("sensitivity") << QString();
}

void TestMainWindow::helpButtonsFollowThePageOrResultTabShown()
{
    QFETCH(int, page);
    QFETCH(int, resultTab);
    QFETCH(QString, topic);
    QFETCH(QString, hintWords);
    MainWindow &window = m_fixture->window();
    window.show();
    if (page >= 0) {
        // Come from elsewhere, so that every button has something to change.
        m_tabs->select(MainWindow::ResultsPageIndex);
        m_reportTabs->select(5);
        m_tabs->select(1);
        m_tabs->select(page);
        if (resultTab >= 0)
            m_reportTabs->select(resultTab);
    }

    QCOMPARE(shownTopic(QStringLiteral("Help")), topic + QStringLiteral(".html"));
    QCOMPARE(shownTopic(QStringLiteral("Version")), QStringLiteral("version-") + topic + QStringLiteral(".html"));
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

void TestMainWindow::newAndOpenGiveTheHelpOfTheFirstPage_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("New") << QStringLiteral("New");
    QTest::newRow("Open") << QStringLiteral("Open");
}

void TestMainWindow::newAndOpenGiveTheHelpOfTheFirstPage()
{
    QFETCH(QString, command);
    m_fixture->window().show();
    auto *hint = m_fixture->find<QToolButton>(QStringLiteral("btnHint"));
    const auto helpShown = [&] {
        QStringList shown{shownTopic(QStringLiteral("Help")), shownTopic(QStringLiteral("Version"))};
        if (hint->isVisible()) {
            hint->click();
            shown << m_fixture->window().findChild<QLabel *>(QStringLiteral("lblHint"))->text();
        }
        return shown;
    };
    m_tabs->select(4);
    const QStringList firstResultTabHelp = helpShown();
    m_tabs->select(0);
    const QStringList firstPageHelp = helpShown();

    // From a result tab other than the first, whose help must not stay behind.
    m_tabs->select(4);
    m_reportTabs->select(2);
    QVERIFY(helpShown() != firstPageHelp);
    const QString file = DataFileWriter::write(m_fixture->folder(), QStringLiteral("s.RSC"), "YYYYYYYYY$*%R\"%\"4*\r\n");
    m_fixture->dialogs().nextOpenNames.enqueue(file);
    toolButton(command)->trigger();
    QCOMPARE(m_tabs->selectedIndex(), 0);
    QCOMPARE(helpShown(), firstPageHelp);
    // The results page still opens on its first tab, with that tab's help.
    m_tabs->select(4);
    QCOMPARE(m_reportTabs->selectedIndex(), 0);
    QCOMPARE(helpShown(), firstResultTabHelp);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
