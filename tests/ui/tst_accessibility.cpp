// Uses the window the way someone without a mouse, or with a screen reader, would: moves with
// Tab and the arrow keys and reads what the accessibility interface announces.
#include "DataFileWriter.h"
#include "MainWindowFixture.h"
#include "widgets/TabStrip.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QScopeGuard>
#include <QTabBar>
#include <QTest>
#include <QToolBar>

#include <algorithm>
#include <functional>

using DataFileWriter::Row;

namespace {

QAccessibleInterface *accessible(QWidget *widget)
{
    QAccessibleInterface *found = QAccessible::queryAccessibleInterface(widget);
    if (!found)
        qFatal("no accessibility interface for %s", widget->metaObject()->className());
    return found;
}

QStringList wordsOf(const QString &text)
{
    static const QRegularExpression notAWord(QStringLiteral("\\W+"));
    return text.split(notAWord, Qt::SkipEmptyParts);
}

// What a screen reader says when the widget takes the focus: its label, if another widget
// labels it, then its own name unless the label has already said every word of it, then the
// text it shows, where it gives one.
QString announcement(QWidget *widget)
{
    QAccessibleInterface *self = accessible(widget);
    QStringList parts;
    for (const auto &[label, relation] : self->relations(QAccessible::Label))
        parts << label->text(QAccessible::Name);
    const QStringList labelWords = wordsOf(parts.join(QLatin1Char(' ')));
    const QStringList nameWords = wordsOf(self->text(QAccessible::Name));
    if (!std::all_of(nameWords.cbegin(), nameWords.cend(), [&](const QString &w) { return labelWords.contains(w); }))
        parts << self->text(QAccessible::Name);
    if (QAccessibleTextInterface *text = self->textInterface()) {
        const QString shown = text->text(0, text->characterCount());
        if (parts.isEmpty() || parts.last() != shown)
            parts << shown;
    }
    parts.removeAll(QString());
    return parts.join(QStringLiteral(", "));
}

// The names of the interfaces that hold the widget's, nearest first: what a reader says of
// the places the focus enters.
QStringList namesAround(QWidget *widget)
{
    QStringList names;
    for (QAccessibleInterface *parent = accessible(widget)->parent(); parent; parent = parent->parent())
        names << parent->text(QAccessible::Name);
    names.removeAll(QString());
    return names;
}

// The interfaces below the window's own that a reader would take for windows.
QStringList windowsInside(QAccessibleInterface *parent)
{
    QStringList found;
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface *child = parent->child(i);
        if (!child)
            continue;
        if (child->role() == QAccessible::Border || child->role() == QAccessible::Window)
            found << child->object()->objectName();
        found << windowsInside(child);
    }
    return found;
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void tabWalksEachPageInReadingOrder_data();
    void tabWalksEachPageInReadingOrder();
    void resultGridIsReadCellByCell();
    void entryListsSayWhatTheyAskAndTheirChoice_data();
    void entryListsSayWhatTheyAskAndTheirChoice();
    void pagesAreNotTakenForWindows();
    void resultGridNamesCellsByTheirCaptions();
    void highUtilisationIsNotToldByColourAlone();
    void toolbarCommandsAnswerToKeys_data();
    void toolbarCommandsAnswerToKeys();
    void turnedPageTakesTheFocus_data();
    void turnedPageTakesTheFocus();
    void onlyTheTabsWithTheKeyboardClaimFocus();
    void misspeltTextsAreReadSpeltRight();
    void helpMenuInTheCornerIsFoundFromTheWindow();

private:
    void showPage(int page);
    QAccessibleTableInterface *table(const QString &grid) const;

    std::unique_ptr<MainWindowFixture> m_fixture;
};

void TestAccessibility::init()
{
    // T2's first station: physicians 85% busy (red), nurses 79.4% (not).
    m_fixture = std::make_unique<MainWindowFixture>(
        // The choices the shipped data set offers, so that the same lists are open.
        DataFileWriter::crlf({Row().result(47, "85").result(56, "79.4").line(), Row().input(9, "4").line(),
                              Row().input(1, "N").input(7, "N").staff(3, 11, 6).input(16, "30").line()}));
    MainWindow &window = m_fixture->window();
    window.resize(1100, 700);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

void TestAccessibility::cleanup()
{
    m_fixture.reset();
}

void TestAccessibility::showPage(int page)
{
    auto *tabs = m_fixture->find<TabStrip>(QStringLiteral("Tabs"));
    tabs->select(page);
    tabs->tabBar()->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), tabs->tabBar());
}

QAccessibleTableInterface *TestAccessibility::table(const QString &grid) const
{
    return accessible(m_fixture->find<QWidget>(grid))->tableInterface();
}

void TestAccessibility::tabWalksEachPageInReadingOrder_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("heard");

    // The walk starts on the page's tab; locked lists take no focus; the Hint button, shown
    // where the page has a hint, stands above Next Page on the screen; Pin for Comparison
    // stands above the result tabs.
    QTest::newRow("Enter Personnel") << 0
                                     << QStringList{QStringLiteral("Enter Personnel"),
                                                    QStringLiteral("Number of Physicians per shift, 3"),
                                                    QStringLiteral("Number of *Nurses per shift:, 10"),
                                                    QStringLiteral("Number of other staff per shift:, 5"),
                                                    QStringLiteral("Hint"), QStringLiteral("Next Page")};
    QTest::newRow("Enter Activities") << 1
                                      << QStringList{QStringLiteral("Enter Activities"),
                                                     QStringLiteral("Orientation, Yes"),
                                                     QStringLiteral("Witness:, Yes"), QStringLiteral("Next Page")};
    QTest::newRow("Enter % of Families")
        << 2
        << QStringList{QStringLiteral("Enter % of Families"),
                       QStringLiteral("Percentage of families sent to medical screener:, 20%"), QStringLiteral("Hint"),
                       QStringLiteral("Next Page")};
    // The figures of the summary, each said with its caption, in the order the clinic runs.
    QTest::newRow("Scenario Summary")
        << 3
        << QStringList{QStringLiteral("Scenario Summary"), QStringLiteral("# of physicians per shift, 3"),
                       QStringLiteral("# of nurses per shift, 10"), QStringLiteral("# of Other staff per shift, 5"),
                       QStringLiteral("TOTAL STAFF per Shift, 18"), QStringLiteral("TOTAL STAFF per 24 hrs, 36"),
                       QStringLiteral("Triage:, Yes"), QStringLiteral("Orientation:, Yes"),
                       QStringLiteral("Referral personnel:, Yes"), QStringLiteral("Medical form helper:, Yes"),
                       QStringLiteral("Medical screener:, Yes"), QStringLiteral("Physician evaluator:, Yes"),
                       QStringLiteral("Vaccinator:, Yes"), QStringLiteral("Witnesses:, Yes"),
                       QStringLiteral("Exit review personnel:, Yes"), QStringLiteral("Orientation room size:, 50"),
                       QStringLiteral("Hint"), QStringLiteral("Next Page")};
    // The three figures stand above the grid they sum up.
    QTest::newRow("See Results")
        << 4
        << QStringList{QStringLiteral("See Results"), QStringLiteral("Pin for Comparison"),
                       QStringLiteral("People Treated"), QStringLiteral("Total number of staff available per shift: , 18"),
                       QStringLiteral("Actual number of staff used per shift:, r19"),
                       QStringLiteral("Maximum number of people that can be treated in a 24-hour period: , 0"),
                       QStringLiteral("Optimal staff placement by station per shift"), QStringLiteral("Hint")};
}

void TestAccessibility::tabWalksEachPageInReadingOrder()
{
    QFETCH(int, page);
    QFETCH(QStringList, heard);

    showPage(page);
    QWidget *start = QApplication::focusWidget();
    QStringList walked{announcement(start)};
    for (int step = 0; step < 20; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == start)
            break;
        walked << announcement(QApplication::focusWidget());
    }
    QVERIFY2(walked == heard, qPrintable(walked.join(QStringLiteral(" | "))));
}

void TestAccessibility::resultGridIsReadCellByCell()
{
    showPage(4);
    auto *grid = m_fixture->find<QWidget>(QStringLiteral("T1"));
    grid->setFocus(Qt::TabFocusReason);
    QStringList heard;
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down}) {
        QTest::keyClick(grid, key);
        heard << accessible(grid)->focusChild()->text(QAccessible::Name);
    }
    // Station row 1: the position, then physicians (field 20) and nurses (field 29); then row 2.
    QCOMPARE(heard, (QStringList{QStringLiteral("Triage personnel"), QStringLiteral("r20"), QStringLiteral("r29"),
                                 QStringLiteral("r30")}));
}

void TestAccessibility::entryListsSayWhatTheyAskAndTheirChoice_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("name");

    // Named by the label's words, without its footnote mark and colon.
    QTest::newRow("count") << 0 << QStringLiteral("cboResources_0") << QStringLiteral("Number of Physicians per shift");
    QTest::newRow("marked label") << 0 << QStringLiteral("cboResources_1")
                                  << QStringLiteral("Number of Nurses per shift");
    QTest::newRow("yes or no") << 1 << QStringLiteral("cboResources_11") << QStringLiteral("Witness");
    QTest::newRow("percentage") << 2 << QStringLiteral("cboPercentages_2")
                                << QStringLiteral("Percentage of families sent to medical screener");
}

void TestAccessibility::entryListsSayWhatTheyAskAndTheirChoice()
{
    QFETCH(int, page);
    QFETCH(QString, list);
    QFETCH(QString, name);

    showPage(page);
    auto *entry = m_fixture->find<QComboBox>(list);
    QVERIFY(entry->isEnabled() && entry->count() > 1);
    entry->setFocus(Qt::TabFocusReason);
    QAccessibleInterface *heard = accessible(entry);
    QCOMPARE(heard->text(QAccessible::Name), name);
    // A reader takes the value it says from the text and the value interfaces.
    QAccessibleTextInterface *text = heard->textInterface();
    QAccessibleValueInterface *value = heard->valueInterface();
    QVERIFY(text && value);
    const auto shown = [&] { return text->text(0, text->characterCount()); };
    const QString before = entry->currentText();
    QCOMPARE(shown(), before);
    QCOMPARE(heard->text(QAccessible::Value), before);
    const QVariant valueBefore = value->currentValue();

    // The arrow key's choice moves the value a reader watches, and the new value reads as shown.
    QTest::keyClick(entry, entry->currentIndex() + 1 < entry->count() ? Qt::Key_Down : Qt::Key_Up);
    QVERIFY(entry->currentText() != before);
    QCOMPARE(shown(), entry->currentText());
    QVERIFY(value->currentValue() != valueBefore);
}

void TestAccessibility::pagesAreNotTakenForWindows()
{
    showPage(4);
    QCOMPARE(windowsInside(accessible(&m_fixture->window())), QStringList());
}

void TestAccessibility::resultGridNamesCellsByTheirCaptions()
{
    showPage(4);
    QAccessibleTableInterface *utilisation = table(QStringLiteral("T2"));
    QAccessibleTableCellInterface *busy = utilisation->cellAt(1, 1)->tableCellInterface();
    QCOMPARE(utilisation->cellAt(1, 1)->text(QAccessible::Name), QStringLiteral("85"));
    const QList<QAccessibleInterface *> column = busy->columnHeaderCells();
    const QList<QAccessibleInterface *> row = busy->rowHeaderCells();
    // Qt makes header cells afresh for each question and keeps them in no cache, yet only the
    // cache may delete an interface: they are handed to it to be deleted.
    const auto deleteHeaderCells = qScopeGuard([&column, &row] {
        for (QAccessibleInterface *cell : column + row)
            QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(cell));
    });
    QCOMPARE(column.size(), 1);
    QCOMPARE(row.size(), 1);
    QCOMPARE(column.first()->text(QAccessible::Name), QStringLiteral("Physicians"));
    QCOMPARE(row.first()->text(QAccessible::Name), QStringLiteral("Triage personnel"));
    QCOMPARE(utilisation->columnDescription(3), QStringLiteral("Other staff"));
}

void TestAccessibility::highUtilisationIsNotToldByColourAlone()
{
    showPage(4);
    QAccessibleTableInterface *utilisation = table(QStringLiteral("T2"));
    QVERIFY(utilisation->cellAt(1, 1)->text(QAccessible::Description).contains(QLatin1String("80% or above")));
    QCOMPARE(utilisation->cellAt(1, 2)->text(QAccessible::Description), QString());

    // Another scenario, without a busy station, leaves no such description behind.
    m_fixture->find<QComboBox>(QStringLiteral("cboResources_0"))->setCurrentIndex(1);
    showPage(4);
    QCOMPARE(table(QStringLiteral("T2"))->cellAt(1, 1)->text(QAccessible::Description), QString());
}

void TestAccessibility::toolbarCommandsAnswerToKeys_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("action");

    // Commands the File menu also has run through the menu item.
    QTest::newRow("New") << QKeySequence(Qt::CTRL | Qt::Key_N) << QStringLiteral("mnuFileNew");
    QTest::newRow("Open") << QKeySequence(Qt::CTRL | Qt::Key_O) << QStringLiteral("mnuFileOpen");
    QTest::newRow("Save") << QKeySequence(Qt::CTRL | Qt::Key_S) << QStringLiteral("mnuFileSave");
    QTest::newRow("Save As") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S) << QStringLiteral("mnuFileSaveAs");
    QTest::newRow("Print") << QKeySequence(Qt::CTRL | Qt::Key_P) << QStringLiteral("mnuFilePrint");
    QTest::newRow("Help") << QKeySequence(Qt::Key_F1) << QStringLiteral("tbToolBar_Help");
    QTest::newRow("Contact") << QKeySequence(Qt::ALT | Qt::Key_C) << QStringLiteral("tbToolBar_Contact");
    QTest::newRow("Version") << QKeySequence(Qt::ALT | Qt::Key_V) << QStringLiteral("tbToolBar_VersionInfo");
    QTest::newRow("Exit") << QKeySequence(Qt::CTRL | Qt::Key_Q) << QStringLiteral("mnuFileExit");
}

void TestAccessibility::toolbarCommandsAnswerToKeys()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, action);

    showPage(4); // printing is possible once the results were shown
    QSignalSpy triggered(m_fixture->find<QAction>(action), &QAction::triggered);
    QTest::keySequence(&m_fixture->window(), keys);
    QCOMPARE(triggered.size(), 1);
}

void TestAccessibility::turnedPageTakesTheFocus_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("onTab");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("heard");

    const QKeySequence ctrlTab(Qt::CTRL | Qt::Key_Tab);
    const QKeySequence ctrlPgDn(Qt::CTRL | Qt::Key_PageDown);
    const QKeySequence ctrlPgUp(Qt::CTRL | Qt::Key_PageUp);
    QTest::newRow("Ctrl+Tab in a page") << 0 << false << ctrlTab << 1 << QStringLiteral("Orientation, Yes");
    QTest::newRow("Ctrl+PgDn in a page") << 1 << false << ctrlPgDn << 2
                                         << QStringLiteral("Percentage of families sent to medical screener:, 20%");
    QTest::newRow("Ctrl+PgUp in a page") << 2 << false << ctrlPgUp << 1 << QStringLiteral("Orientation, Yes");
    QTest::newRow("round from the results")
        << 4 << false << ctrlPgDn << 0 << QStringLiteral("Number of Physicians per shift, 3");
    // The tab says the page itself; the focus stays on it.
    QTest::newRow("on the tab strip") << 0 << true << ctrlTab << 1 << QStringLiteral("Enter Activities");
}

void TestAccessibility::turnedPageTakesTheFocus()
{
    QFETCH(int, from);
    QFETCH(bool, onTab);
    QFETCH(QKeySequence, keys);
    QFETCH(int, to);
    QFETCH(QString, heard);

    showPage(from);
    if (!onTab)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keySequence(QApplication::focusWidget(), keys);

    auto *tabs = m_fixture->find<TabStrip>(QStringLiteral("Tabs"));
    QCOMPARE(tabs->selectedIndex(), to);
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QCOMPARE(announcement(focus), heard);
    if (!onTab) {
        QVERIFY(m_fixture->find<QWidget>(QStringLiteral("Page_%1").arg(to))->isAncestorOf(focus));
        // Entering the page, a reader names it as its tab does.
        QVERIFY2(namesAround(focus).contains(tabs->caption(to)), qPrintable(namesAround(focus).join(QLatin1Char('|'))));
    }
}

void TestAccessibility::onlyTheTabsWithTheKeyboardClaimFocus()
{
    showPage(4);
    QTabBar *bar = m_fixture->find<TabStrip>(QStringLiteral("Tabs"))->tabBar();
    QAccessibleInterface *tabs = accessible(bar);
    QCOMPARE(tabs->childCount(), bar->count());
    QAccessibleInterface *chosen = tabs->child(4);
    QCOMPARE(chosen->text(QAccessible::Name), bar->tabText(4));
    QCOMPARE(tabs->indexOfChild(chosen), 4);
    QVERIFY(chosen->state().focused);
    QVERIFY(chosen->state().selected);
    QCOMPARE(tabs->focusChild(), chosen);

    // A reader asks which object has the keyboard when a window opens; the tab must not answer
    // once the keyboard is in the page.
    auto *grid = m_fixture->find<QWidget>(QStringLiteral("T1"));
    grid->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), grid);
    for (int i = 0; i < tabs->childCount(); ++i)
        QVERIFY2(!tabs->child(i)->state().focused, qPrintable(tabs->child(i)->text(QAccessible::Name)));
    QVERIFY(chosen->state().selected);
    QCOMPARE(tabs->focusChild(), nullptr);

    // Pressing a tab, as a reader may, chooses its page.
    tabs->child(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(bar->currentIndex(), 2);
}

void TestAccessibility::misspeltTextsAreReadSpeltRight()
{
    showPage(4);
    // The placement table shows the position as it has always been printed.
    auto *placement = m_fixture->find<QAbstractItemView>(QStringLiteral("T1"));
    const QModelIndexList shown =
        placement->model()->match(placement->model()->index(0, 0), Qt::DisplayRole,
                                  QStringLiteral("Exit review personnnel"), 1, Qt::MatchExactly);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(table(QStringLiteral("T1"))->cellAt(shown.first().row(), 0)->text(QAccessible::Name),
             QStringLiteral("Exit review personnel"));

    auto *toolBar = m_fixture->find<QToolBar>(QStringLiteral("tbToolBar"));
    QAction *save = m_fixture->find<QAction>(QStringLiteral("mnuFileSave"));
    QCOMPARE(save->toolTip(), QStringLiteral("Save scenarion"));
    QCOMPARE(accessible(toolBar->widgetForAction(save))->text(QAccessible::Description),
             QStringLiteral("Save scenario"));
}

// Explores the menu bar as a reader does, down from the window: every menu it finds, in order.
void TestAccessibility::helpMenuInTheCornerIsFoundFromTheWindow()
{
    QAccessibleInterface *window = accessible(&m_fixture->window());
    QAccessibleInterface *bar = nullptr;
    for (int i = 0; i < window->childCount() && !bar; ++i) {
        if (window->child(i)->role() == QAccessible::MenuBar)
            bar = window->child(i);
    }
    QVERIFY(bar);
    QStringList menus;
    const std::function<void(QAccessibleInterface *)> explore = [&](QAccessibleInterface *parent) {
        for (int i = 0; i < parent->childCount(); ++i) {
            QAccessibleInterface *child = parent->child(i);
            QVERIFY(child);
            QCOMPARE(parent->indexOfChild(child), i);
            QCOMPARE(child->parent(), parent);
            if (child->role() == QAccessible::MenuItem)
                menus << child->text(QAccessible::Name);
            else if (child->role() == QAccessible::MenuBar)
                explore(child);
        }
    };
    explore(bar);
    QCOMPARE(menus.first(), QStringLiteral("File"));
    QCOMPARE(menus.last(), QStringLiteral("Help"));

    // The item found is the one a reader hears about when Alt+H opens the menu.
    auto *help = m_fixture->find<QMenu>(QStringLiteral("mnuHelp"));
    QCOMPARE(accessible(help)->parent()->text(QAccessible::Name), QStringLiteral("Help"));
    QCOMPARE(accessible(help)->parent()->parent()->parent(), bar);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
