/*
 * Drives the main window through a MainWindowFixture built from data-file rows, then checks the
 * entry pages' lists and labels by object name. The first row gives the starting scenario, and
 * later rows add the choices the lists offer; a list whose inputs never differ between rows stays
 * locked. A selection flows into the Scenario, which marks itself modified, updates the totals
 * labels and disables printing until the results page is shown again. Tests that send wheel or key
 * events first show and activate the window, because what those events do depends on which list
 * holds focus.
 */
#include "DataFileWriter.h"
#include "MainWindowFixture.h"
#include "scenario/Scenario.h"
#include "table/ResultsTable.h"
#include "widgets/TabStrip.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>

using DataFileWriter::Row;

// Each slot builds its own fixture, so no state carries from one test to the next.
class TestEntryPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsAtFirstRowWithTheOfferedChoicesOpen();
    void listsKeepFileOrder();
    void totalsFollowEveryResourceChange_data();
    void totalsFollowEveryResourceChange();
    void everySelectionChangeDisablesPrint();
    void resetUndoesChanges();
    void newBringsBackAFirstItemOfHalves();
    void itemReadingAsTheValueWinsOverAHalf();
    void hugeClinicTotalsDoNotWrap();
    void listsShowTheirLongestItemWhole();
    void lockedListsSayWhy();
    void wheelChangesOnlyTheFocusedList();
    void pageKeysTurnPagesNotTheFocusedList_data();
    void pageKeysTurnPagesNotTheFocusedList();

private:
    // Wheel and key tests need a shown, active window, because focus is only granted within the
    // active window; a failed QVERIFY here returns from this helper alone, not from the calling
    // test.
    static void showActive(MainWindow &window)
    {
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    // Sends one wheel notch downward (angle delta -120 on y) at the list's centre, straight to the
    // list; a list that accepts it moves its selection one item down.
    static void turnWheelOver(QComboBox *list)
    {
        const QPointF centre = QRectF(list->rect()).center();
        QWheelEvent turn(centre, list->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(list, &turn);
    }
    // Lists and labels are named "<name>_<index>", so list(fixture, "cboResources", 3) finds the
    // widget named cboResources_3.
    static QComboBox *list(const MainWindowFixture &fixture, const char *name, int index)
    {
        return fixture.find<QComboBox>(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index));
    }
    // Uses the same naming as list and returns the label's current text.
    static QString caption(const MainWindowFixture &fixture, const char *name, int index)
    {
        return fixture.find<QLabel>(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index))->text();
    }
};

// The two rows differ only in inputs 0, 9 and 16, so only resources lists 0 and 4 and percentages
// list 2 open, and every list starts on its first item.
void TestEntryPages::startsAtFirstRowWithTheOfferedChoicesOpen()
{
    // A data set may offer a clinic without triage, which the shipped one does not.
    MainWindowFixture fixture(
        DataFileWriter::crlf({Row().line(), Row().input(0, "N").input(9, "4").input(16, "30").line()}));
    MainWindow &window = fixture.window();
    // The scenario starts from the first row, and loading the data file does not count as a
    // change.
    QCOMPARE(fixture.scenarioKey(), QByteArray("YYYYYYYYY#*%R\"%\"4*"));
    QVERIFY(!window.scenario().isModified());
    const QList<int> openResources{0, 4};
    for (int i = 0; i < 14; ++i) {
        QCOMPARE(list(fixture, "cboResources", i)->isEnabled(), openResources.contains(i));
        QCOMPARE(list(fixture, "cboResources", i)->currentIndex(), 0);
    }
    for (int i = 0; i < 4; ++i)
        QCOMPARE(list(fixture, "cboPercentages", i)->isEnabled(), i == 2);
    // A locked list still shows the first row's value.
    QCOMPARE(list(fixture, "cboPercentages", 3)->currentText(), QStringLiteral("10%"));
    QCOMPARE(caption(fixture, "lblSummary", 5), QStringLiteral("Yes"));
    QCOMPARE(caption(fixture, "lblSummaryTotal", 0), QStringLiteral("18"));
    QCOMPARE(caption(fixture, "lblSummaryTotal", 1), QStringLiteral("36"));
    // isVisibleTo is checked against the window because the window itself is never shown in this
    // test.
    QVERIFY(!fixture.find<QLabel>(QStringLiteral("lblSummary_3"))->isVisibleTo(&window));
}

// Items follow the order in which values first appear in the file, and a repeated value is listed
// once: input 9 reads 5, 3, 5 down the rows, giving "5" then "3" and a count of 2.
void TestEntryPages::listsKeepFileOrder()
{
    MainWindowFixture fixture(DataFileWriter::crlf(
        {Row().input(9, "5").input(7, "N").line(), Row().input(9, "3").line(), Row().input(9, "5").line()}));
    QComboBox *physicians = list(fixture, "cboResources", 0);
    QCOMPARE(physicians->itemText(0), QStringLiteral("5"));
    QCOMPARE(physicians->itemText(1), QStringLiteral("3"));
    QCOMPARE(physicians->count(), 2);
    // The first row's "N" on input 7 puts "No" ahead of "Yes" in list 11, so the order comes from
    // the file and not from sorting.
    QComboBox *witness = list(fixture, "cboResources", 11);
    QCOMPARE(witness->itemText(0), QStringLiteral("No"));
    QCOMPARE(witness->itemText(1), QStringLiteral("Yes"));
    // Input 0 is the same in every row, so list 4 holds a single item.
    QCOMPARE(list(fixture, "cboResources", 4)->count(), 1);
}

// Each case gives staff counts for inputs 9 to 11 and a shift count for input 13; each staff total
// is staff times counted shifts, the fourth total is their sum, and the summary totals are the
// staff sum and that overall sum.
void TestEntryPages::totalsFollowEveryResourceChange_data()
{
    QTest::addColumn<QByteArrayList>("staffAndShifts");
    QTest::addColumn<QStringList>("totals");     // lblTotals 0 to 3
    QTest::addColumn<QStringList>("summary");    // lblSummaryTotal 0 and 1
    // 3×2=6, 10×2=20 and 5×2=10 sum to 36, and the staff sum 3+10+5 is 18.
    QTest::newRow("3/10/5, 2 shifts") << QByteArrayList{"3", "10", "5", "2"}
                                      << QStringList{"6", "20", "10", "36"} << QStringList{"18", "36"};
    // With no shifts every product is 0, while the staff sum stays 18.
    QTest::newRow("no shifts") << QByteArrayList{"3", "10", "5", "0"} << QStringList{"0", "0", "0", "0"}
                               << QStringList{"18", "0"};
    // As these rows expect, halves go to the even neighbour: 2.5 shifts count as 2, giving the
    // same totals as 2 shifts.
    QTest::newRow("2.5 shifts count 2") << QByteArrayList{"3", "10", "5", "2.5"}
                                        << QStringList{"6", "20", "10", "36"} << QStringList{"18", "36"};
    // 3.5 shifts count as 4: 3×4=12, 10×4=40, 5×4=20, summing to 72.
    QTest::newRow("3.5 shifts count 4") << QByteArrayList{"3", "10", "5", "3.5"}
                                        << QStringList{"12", "40", "20", "72"} << QStringList{"18", "72"};
    // Fractional staff are kept: 1.5×3=4.5, 30 and 15 sum to 49.5, shown as 50, while the staff
    // sum shows 16.5.
    QTest::newRow("half staff") << QByteArrayList{"1.5", "10", "5", "3"} << QStringList{"4.5", "30", "15", "50"}
                                << QStringList{"16.5", "50"};
}

// The second row holds the case's values, so item 1 of each of resources lists 0 to 3 selects
// them, and the labels must follow every change.
void TestEntryPages::totalsFollowEveryResourceChange()
{
    QFETCH(QByteArrayList, staffAndShifts);
    QFETCH(QStringList, totals);
    QFETCH(QStringList, summary);
    Row changed;
    for (int i = 0; i < 3; ++i)
        changed.input(9 + i, staffAndShifts[i]);
    changed.input(13, staffAndShifts[3]);
    // This row differs from every case on each of these inputs, so each of the four lists has a
    // second item to select.
    const Row first = Row().input(9, "2").input(10, "8").input(11, "4").input(13, "1");
    MainWindowFixture fixture(DataFileWriter::crlf({first.line(), changed.line()}));
    QAction *print = fixture.find<QAction>(QStringLiteral("mnuFilePrint"));
    // Showing the results page is what enables printing, so the later check can see it turn off.
    fixture.find<TabStrip>(QStringLiteral("Tabs"))->select(4);
    QVERIFY(print->isEnabled());

    // The locked shifts list can only change by program: that runs the same handler.
    list(fixture, "cboResources", 3)->setCurrentIndex(1);
    // All four lists move to item 1 before any label is read, so the labels must reflect the whole
    // set of changes.
    for (int i = 0; i < 3; ++i)
        list(fixture, "cboResources", i)->setCurrentIndex(1);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(caption(fixture, "lblTotals", i), totals[i]);
    QCOMPARE(caption(fixture, "lblSummaryTotal", 0), summary[0]);
    QCOMPARE(caption(fixture, "lblSummaryTotal", 1), summary[1]);
    // The shifts summary shows the value as written in the file, such as "2.5", not the count used
    // in the totals.
    QCOMPARE(caption(fixture, "lblSummary", 3), QString::fromLatin1(staffAndShifts[3]));
    QVERIFY(fixture.window().scenario().isModified());
    // After any input change the results shown are stale, so printing is off.
    QVERIFY(!print->isEnabled());
    QVERIFY(!fixture.find<QAction>(QStringLiteral("mnuFilePrint"))->isEnabled());
}

void TestEntryPages::everySelectionChangeDisablesPrint()
{
    // The second row differs on inputs 16 and 1, which opens percentages list 2 and resources list
    // 5.
    MainWindowFixture fixture(DataFileWriter::crlf({Row().line(), Row().input(16, "30").input(1, "N").line()}));
    // Looks the action up on each call, so every check reads its current state.
    const auto printEnabled = [&fixture] { return fixture.find<QAction>(QStringLiteral("mnuFilePrint"))->isEnabled(); };
    fixture.find<TabStrip>(QStringLiteral("Tabs"))->select(4);
    list(fixture, "cboPercentages", 2)->setCurrentIndex(1);
    QVERIFY(fixture.window().scenario().isModified());
    // The results shown belong to the previous percentage: printing them would mix two scenarios.
    QVERIFY(!printEnabled());

    // Printing comes back once the results page is shown again.
    list(fixture, "cboPercentages", 2)->setCurrentIndex(0);
    fixture.find<TabStrip>(QStringLiteral("Tabs"))->select(4);
    QVERIFY(printEnabled());
    // A station list's second item is "No", shown on its summary label, and choosing it disables
    // printing too.
    list(fixture, "cboResources", 5)->setCurrentIndex(1);
    QCOMPARE(caption(fixture, "lblSummary", 5), QStringLiteral("No"));
    QVERIFY(!printEnabled());
}

// New, with the changes given up, brings back the first row's values, leaves the lists enabled and
// the scenario unmodified.
void TestEntryPages::resetUndoesChanges()
{
    // Inputs 5 and 10 differ between the rows, which opens resources lists 9 and 1.
    MainWindowFixture fixture(DataFileWriter::crlf({Row().line(), Row().input(5, "N").input(10, "12").line()}));
    list(fixture, "cboResources", 1)->setCurrentIndex(1);
    list(fixture, "cboResources", 9)->setCurrentIndex(1);
    QCOMPARE(caption(fixture, "lblSummary", 9), QStringLiteral("No"));
    fixture.find<QAction>(QStringLiteral("mnuFileNew"))->trigger(); // the changes given up
    QVERIFY(!fixture.window().scenario().isModified());
    QCOMPARE(caption(fixture, "lblSummary", 9), QStringLiteral("Yes"));
    // The nurses summary returns to the first row's value, not the "12" chosen before New.
    QCOMPARE(caption(fixture, "lblSummary", 1), QStringLiteral("10"));
    QVERIFY(list(fixture, "cboResources", 9)->isEnabled());
    QVERIFY(list(fixture, "cboResources", 1)->isEnabled());
}

void TestEntryPages::newBringsBackAFirstItemOfHalves()
{
    // The scenario counts 2.5 shifts as 2; New must still find the list's first item for it.
    MainWindowFixture fixture(DataFileWriter::crlf({Row().input(13, "2.5").line(), Row().input(13, "3").line()}));
    list(fixture, "cboResources", 3)->setCurrentIndex(1);
    QCOMPARE(caption(fixture, "lblSummary", 3), QStringLiteral("3"));
    fixture.find<QAction>(QStringLiteral("mnuFileNew"))->trigger(); // the changes given up
    // The scenario holds only the counted 2, yet the list must return to its first item, and the
    // summary shows the file's "2.5".
    QCOMPARE(list(fixture, "cboResources", 3)->currentIndex(), 0);
    QCOMPARE(caption(fixture, "lblSummary", 3), QStringLiteral("2.5"));
    QVERIFY(!fixture.window().scenario().isModified());
}

void TestEntryPages::itemReadingAsTheValueWinsOverAHalf()
{
    // 2.5 and 2 shifts both count as 2: a scenario of 2 shifts shows the list's "2".
    MainWindowFixture fixture(DataFileWriter::crlf(
        {Row().input(13, "2.5").line(), Row().input(13, "2").line(), Row().input(13, "3").line()}));
    QComboBox *shifts = list(fixture, "cboResources", 3);
    // Item 2 is "3", which differs from the first row.
    shifts->setCurrentIndex(2);
    fixture.find<QAction>(QStringLiteral("mnuFileNew"))->trigger(); // the changes given up
    // New restores the first row, whose 2.5 shifts count as 2; both "2.5" and "2" match that
    // count, and the item that reads exactly "2" is selected.
    QCOMPARE(shifts->currentText(), QStringLiteral("2"));
    QCOMPARE(fixture.window().scenario().inputs().shifts, 2);
}

// 200 staff of each kind over 100 shifts give 20000 per kind and 60000 in all, beyond 32767, the
// largest signed 16-bit value, so the labels must show the full figures.
void TestEntryPages::hugeClinicTotalsDoNotWrap()
{
    MainWindowFixture fixture(
        DataFileWriter::crlf({Row().input(9, "200").input(10, "200").input(11, "200").input(13, "100").line()}));
    QCOMPARE(caption(fixture, "lblSummaryTotal", 1), QStringLiteral("60000"));
    QCOMPARE(caption(fixture, "lblTotals", 0), QStringLiteral("20000"));
}

// Each item's text must fit the edit field as the style lays it out, so no choice is cut off; the
// second row supplies the three-digit values 120 and 100.
void TestEntryPages::listsShowTheirLongestItemWhole()
{
    MainWindowFixture fixture(
        DataFileWriter::crlf({Row().line(), Row().input(9, "120").input(14, "100").input(16, "100").line()}));
    const QList<QComboBox *> lists = fixture.window().findChildren<QComboBox *>();
    // 14 resources lists and 4 percentages lists make 18, so a list added or lost fails here.
    QCOMPARE(lists.size(), 18);
    for (QComboBox *list : lists) {
        // initFrom copies the widget's state, palette and geometry into the option, which is
        // enough for the style to compute the edit field's rectangle.
        QStyleOptionComboBox option;
        option.initFrom(list);
        const QRect textArea =
            list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
        for (int item = 0; item < list->count(); ++item)
            QVERIFY2(textArea.width() >= list->fontMetrics().horizontalAdvance(list->itemText(item)),
                     qPrintable(list->objectName() + QLatin1Char(' ') + list->itemText(item)));
    }
}

// Every list is checked: an enabled list carries no tooltip, and a locked one explains itself and
// refers the planner to "About the model".
void TestEntryPages::lockedListsSayWhy()
{
    MainWindowFixture fixture(DataFileWriter::crlf({Row().line(), Row().input(9, "4").input(13, "3").line()}));
    for (QComboBox *list : fixture.window().findChildren<QComboBox *>()) {
        const QString why = list->toolTip();
        if (list->isEnabled()) {
            QVERIFY2(why.isEmpty(), qPrintable(list->objectName()));
        } else {
            QVERIFY2(why.startsWith(QLatin1String("Fixed by the data set in use")), qPrintable(list->objectName()));
            QVERIFY2(why.contains(QLatin1String("About the model")), qPrintable(list->objectName()));
        }
    }
}

// Three rows give the nurses list three items, so one wheel notch has a next item to move to.
void TestEntryPages::wheelChangesOnlyTheFocusedList()
{
    MainWindowFixture fixture(
        DataFileWriter::crlf({Row().line(), Row().input(10, "21").line(), Row().input(10, "22").line()}));
    showActive(fixture.window());
    QComboBox *nurses = list(fixture, "cboResources", 1);
    // Focus goes to the tab bar first, so the nurses list is not focused when the wheel turns over
    // it.
    fixture.find<TabStrip>(QStringLiteral("Tabs"))->tabBar()->setFocus();

    // Scrolling the page past a list is no choice of a staff count.
    turnWheelOver(nurses);
    // The unfocused list ignores the wheel: its selection, its focus and the scenario stay as they
    // were.
    QCOMPARE(nurses->currentIndex(), 0);
    QVERIFY(!nurses->hasFocus());
    QVERIFY(!fixture.window().scenario().isModified());

    nurses->setFocus();
    // Focus may take effect only after pending events are processed, so QTRY_VERIFY waits for it.
    QTRY_VERIFY(nurses->hasFocus());
    turnWheelOver(nurses);
    // Once the list is focused, the same notch moves it to item 1 and marks the scenario modified.
    QCOMPARE(nurses->currentIndex(), 1);
    QVERIFY(fixture.window().scenario().isModified());
}

// Each row starts on a page with one of that page's lists focused, and expects the tab strip to
// move to the given page while the list keeps its selection.
void TestEntryPages::pageKeysTurnPagesNotTheFocusedList_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("focusedList"); // a cboResources list on that page
    QTest::addColumn<QKeyCombination>("keys");
    QTest::addColumn<int>("page");
    // Ctrl+PgDn and Ctrl+Tab move one page forward, from page 1 to page 2; Ctrl+PgUp and
    // Ctrl+Shift+Tab move one page back, to page 0.
    QTest::newRow("Ctrl+PgDn") << 1 << 11 << QKeyCombination(Qt::CTRL, Qt::Key_PageDown) << 2;
    QTest::newRow("Ctrl+Tab") << 1 << 11 << QKeyCombination(Qt::CTRL, Qt::Key_Tab) << 2;
    QTest::newRow("Ctrl+PgUp") << 1 << 11 << QKeyCombination(Qt::CTRL, Qt::Key_PageUp) << 0;
    // Shift+Tab reaches the program as Backtab.
    QTest::newRow("Ctrl+Shift+Tab") << 1 << 11 << QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Backtab) << 0;
    // Going back from page 0 wraps round to page 4, the results page; list 1 is on page 0.
    QTest::newRow("Ctrl+PgUp round to the results") << 0 << 1 << QKeyCombination(Qt::CTRL, Qt::Key_PageUp) << 4;
}

void TestEntryPages::pageKeysTurnPagesNotTheFocusedList()
{
    QFETCH(int, from);
    QFETCH(int, focusedList);
    QFETCH(QKeyCombination, keys);
    QFETCH(int, page);
    MainWindowFixture fixture(
        DataFileWriter::crlf({Row().line(), Row().input(7, "N").input(10, "21").line()}));
    showActive(fixture.window());
    auto *tabs = fixture.find<TabStrip>(QStringLiteral("Tabs"));
    tabs->select(from);
    QComboBox *focused = list(fixture, "cboResources", focusedList);
    // A disabled list cannot take focus, so this check guards the data rows themselves.
    QVERIFY(focused->isEnabled());
    focused->setFocus();
    QTRY_VERIFY(focused->hasFocus());

    // The keys are sent to the focused list itself, so the page must turn even though the list
    // receives them.
    QTest::keyClick(focused, keys.key(), keys.keyboardModifiers());
    QCOMPARE(tabs->selectedIndex(), page);
    // The list stays on item 0 and the scenario stays unmodified, so the keys changed only the
    // page.
    QCOMPARE(focused->currentIndex(), 0);
    QVERIFY(!fixture.window().scenario().isModified());
}

QTEST_MAIN(TestEntryPages)
#include "tst_entrypages.moc"
