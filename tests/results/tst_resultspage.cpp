/*
 * Drives the main window's results page over a four-row data file and reads what it shows: tables
 * T1 to T6 through their models, the figures through their labels, and the messages through the
 * fixture's dialogs. init builds a new fixture before each test and cleanup destroys it. A few
 * tests build a fixture of their own for a different data file. Selections are made through the
 * combo boxes, and each test calls showResults after changing one, before it reads the page.
 */
#include "DataFileWriter.h"
#include "MainWindowFixture.h"
#include "results/ResultColumns.h"
#include "resulttables/ResultTables.h"
#include "table/ResultsTable.h"
#include "widgets/Colours.h"
#include "widgets/TabStrip.h"
#include "widgets/Twips.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTableView>
#include <QTest>

using DataFileWriter::Row;

namespace {

// Known values: staff placement with an "NA", utilisation around the red threshold.
Row numericRow()
{
    Row row;
    row.result(18, "1234.5").result(19, "14.0");
    const QByteArrayList placement{"0", "na", "na", "na", "1", "1", "2", "na", "na",  // physicians
                                   "1", "na", "na", "na", "1", "na", "5", "na", "1",  // nurses
                                   "na", "1", "1", "1", "na", "na", "na", "1", "0"}; // other staff
    // Field 20 + 9·c + s lands in column c + 1 and row s + 1 of T1, so each group of nine fills
    // one staff column down the nine stations.
    for (int i = 0; i < 27; ++i)
        row.result(20 + i, placement[i]);
    // The values straddle the red threshold: 80, 79.5 and 100 are expected to be red, while 79.4,
    // 78.5, both NA forms, the non-number and 0 are not.
    const QByteArrayList utilisation{"80", "79.5", "79.4", "78.5", "na", "NA", "x", "100", "0"};
    for (int i = 0; i < 9; ++i)
        row.result(47 + i, utilisation[i]);
    return row;
}

constexpr Qt::Alignment Centred = Qt::AlignHCenter | Qt::AlignVCenter;

// A cell with no FontRole gives a default QFont, which is not bold.
bool isBold(const QModelIndex &cell)
{
    return cell.data(Qt::FontRole).value<QFont>().bold();
}

Qt::Alignment alignmentOf(const QModelIndex &cell)
{
    return Qt::Alignment(cell.data(Qt::TextAlignmentRole).toInt());
}

} // namespace

class TestResultsPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void fieldsLandInTheirCells();
    void cellLooksReachTheGrid();
    void redCellsFollowTheScenarioShown();
    void showingTwiceGivesTheSameGrids();
    void everyTextFitsAndNoColumnIsNarrowerThanDesigned();
    void figures();
    void unknownScenarioClearsThePage();
    void changedDataFileIsReportedNotShown();
    void scenarioWithoutAKeyShowsEmptyTables();
    void printingOnlyWhileTheResultsShownAreTheScenarios();

private:
    const QAbstractItemModel &grid(int n) const
    {
        // Grids are found by object name, T1 to T6.
        return *m_fixture->find<QTableView>(QStringLiteral("T%1").arg(n))->model();
    }
    QModelIndex cell(int n, int row, int col) const { return grid(n).index(row, col); }
    QString text(int n, int row, int col) const { return cell(n, row, col).data().toString(); }
    QString figure(const char *name) const { return m_fixture->find<QLabel>(QLatin1String(name))->text(); }
    void showResults() const { m_fixture->find<TabStrip>(QStringLiteral("Tabs"))->select(4); }
    // Item 1 brings up the row built as other in init and item 2 the row named, as figures and
    // fieldsLandInTheirCells expect.
    void selectPhysicians(int item) const
    {
        m_fixture->find<QComboBox>(QStringLiteral("cboResources_0"))->setCurrentIndex(item);
    }

    std::unique_ptr<MainWindowFixture> m_fixture;
};

void TestResultsPage::init()
{
    // other differs from numericRow in the physicians offered, the people figure, the first
    // utilisation and the first placement count, so switching to it changes a label and a red
    // cell.
    Row other = numericRow().input(9, "4").result(18, "1235.5").result(47, "79").result(20, "2");
    // named and moreNurses keep Row's default result texts, r followed by the field number.
    Row named = Row().input(9, "5");
    Row moreNurses = Row().input(10, "12");
    m_fixture = std::make_unique<MainWindowFixture>(
        DataFileWriter::crlf({numericRow().line(), other.line(), named.line(), moreNurses.line()}));
}

void TestResultsPage::cleanup()
{
    m_fixture.reset();
}

void TestResultsPage::fieldsLandInTheirCells()
{
    // The row named holds only default texts, so every cell shows the number of the field it came
    // from.
    selectPhysicians(2);
    showResults();
    QCOMPARE(text(1, 0, 0), QStringLiteral("Station description"));
    QCOMPARE(text(1, 0, 3), QStringLiteral("Other staff"));
    QCOMPARE(text(5, 0, 1), QStringLiteral("Average time"));
    QCOMPARE(text(1, 9, 0), QStringLiteral("Exit review personnnel"));
    QCOMPARE(text(1, 3, 0), QStringLiteral("Medical form helper"));
    QCOMPARE(text(3, 9, 0), QStringLiteral("Review/Exit"));
    QCOMPARE(text(5, 3, 0), QStringLiteral("Medical forms help"));
    struct Cell
    {
        int grid, row, col, field;
    };
    // Removing one (T3) reads fields 101-127, adding one (T4) 74-100.
    for (const Cell &cell : {Cell{1, 1, 1, 20}, Cell{1, 9, 3, 46}, Cell{1, 4, 2, 32}, Cell{2, 1, 1, 47},
                             Cell{2, 9, 3, 73}, Cell{3, 1, 1, 101}, Cell{3, 9, 3, 127}, Cell{4, 1, 1, 74},
                             Cell{4, 9, 3, 100}, Cell{5, 1, 1, 128}, Cell{5, 9, 1, 136}}) {
        QCOMPARE(text(cell.grid, cell.row, cell.col), QStringLiteral("r%1").arg(cell.field));
    }
    // Each grid adds a caption row to the ResultTables rows: 10 + 1 for T1, 9 + 1 for T2 to T5,
    // and 14 + 1 for T6.
    QCOMPARE(grid(1).rowCount(), 11);
    for (int n : {2, 3, 4, 5})
        QCOMPARE(grid(n).rowCount(), 10);
    QCOMPARE(grid(6).rowCount(), 15);
    // Field 19 feeds the first staff-per-shift figure.
    QCOMPARE(figure("lblStaffPerShift_0"), QStringLiteral("r19"));
}

void TestResultsPage::cellLooksReachTheGrid()
{
    showResults();
    QCOMPARE(text(6, 14, 0), QStringLiteral("Total"));
    // 61 is the fixed other-personnel total that tst_resulttables also expects.
    QCOMPARE(text(6, 14, 1), QStringLiteral("61"));
    QCOMPARE(alignmentOf(cell(6, 14, 0)), Qt::AlignRight | Qt::AlignVCenter);
    QVERIFY(isBold(cell(6, 14, 0)));
    QVERIFY(!isBold(cell(6, 14, 1)));
    QCOMPARE(alignmentOf(cell(6, 14, 1)), Centred);
    QVERIFY(isBold(cell(6, 0, 0)) && isBold(cell(6, 0, 1)));
    // This is the physicians' placement total of numericRow: 0 + 1 + 1 + 2 = 4, with the NA cells
    // skipped.
    QCOMPARE(text(1, 10, 1), QStringLiteral("4"));
    QCOMPARE(alignmentOf(cell(1, 0, 2)), Centred);
    QCOMPARE(alignmentOf(cell(1, 5, 2)), Centred);
    QVERIFY(!isBold(cell(1, 5, 0)));
}

void TestResultsPage::redCellsFollowTheScenarioShown()
{
    // Red is judged by the foreground brush alone; a cell without one gives a default brush, which
    // is not red.
    const auto isRed = [this](int row, int col) {
        return cell(2, row, col).data(Qt::ForegroundRole).value<QBrush>().color() == Colours::red();
    };
    showResults();
    // One entry per station, for T2's physicians column, read from fields 47 to 55.
    const QList<bool> red{true, true, false, false, false, false, false, true, false};
    for (int station = 0; station < 9; ++station)
        QCOMPARE(isRed(station + 1, 1), red[station]);
    // The nurses' column holds a default text with no number, so it is not red.
    QVERIFY(!isRed(1, 2));

    selectPhysicians(1); // 79 in the cell that held 80
    showResults();
    QVERIFY(!isRed(1, 1));
    // Only field 47 changed, so the 79.5 in the second station stays red.
    QVERIFY(isRed(2, 1));
}

void TestResultsPage::showingTwiceGivesTheSameGrids()
{
    const auto allCells = [this] {
        QList<QStringList> grids;
        for (int n = 1; n <= 6; ++n) {
            QStringList cells;
            for (int row = 0; row < grid(n).rowCount(); ++row)
                for (int col = 0; col < grid(n).columnCount(); ++col)
                    cells << text(n, row, col);
            grids << cells;
        }
        return grids;
    };
    showResults();
    const QList<QStringList> first = allCells();
    // Leaving for another tab and showing the results twice must neither add rows nor alter any
    // text.
    m_fixture->find<TabStrip>(QStringLiteral("Tabs"))->select(1);
    showResults();
    showResults();
    QCOMPARE(allCells(), first);
}

void TestResultsPage::everyTextFitsAndNoColumnIsNarrowerThanDesigned()
{
    // One text too long for the column it was designed to fit.
    const Row longText = numericRow().result(20, "longer than the column was designed for");
    // This test uses a fixture of its own, so the long text sits in the only row and is the one
    // shown.
    MainWindowFixture window{DataFileWriter::crlf({longText.line()})};
    window.find<TabStrip>(QStringLiteral("Tabs"))->select(4);
    for (int table = 0; table < ResultTables::Count; ++table) {
        const auto *view = window.find<QTableView>(QStringLiteral("T%1").arg(table + 1));
        const QList<double> designed = ResultColumns::widths(table);
        int columns = 0;
        for (int col = 0; col < view->model()->columnCount(); ++col) {
            // Columns may grow past their designed twips width but never shrink below it, and each
            // must fit every cell's size hint.
            QVERIFY(view->columnWidth(col) >= Twips::toPixels(designed[col]));
            for (int row = 0; row < view->model()->rowCount(); ++row) {
                const QModelIndex index = view->model()->index(row, col);
                QVERIFY2(view->columnWidth(col) >= view->sizeHintForIndex(index).width(),
                         qPrintable(index.data().toString()));
            }
            columns += view->columnWidth(col);
        }
        // The grid grows with its columns, so that none is cut off at its right edge.
        QVERIFY(view->width() >= columns);
    }
    const int designedPhysicians = Twips::toPixels(ResultColumns::widths(0)[1]);
    // Field 20 sits in T1's physicians column, the one the long text widens.
    QVERIFY(window.find<QTableView>(QStringLiteral("T1"))->columnWidth(1) > designedPhysicians);
}

void TestResultsPage::figures()
{
    showResults();
    // 1234.5 shows as 1234 and, below, 1235.5 shows as 1236: a half goes to the even number, as
    // 78.5 does in the utilisation tests.
    QCOMPARE(figure("lblMaxPeople"), QStringLiteral("1234"));
    QCOMPARE(figure("lblStaffPerShift_0"), QStringLiteral("14.0"));
    QCOMPARE(figure("lblStaffPerShift_1"), QStringLiteral("18"));
    selectPhysicians(1);
    showResults();
    QCOMPARE(figure("lblMaxPeople"), QStringLiteral("1236"));
    QCOMPARE(figure("lblStaffPerShift_1"), QStringLiteral("19"));
}

void TestResultsPage::unknownScenarioClearsThePage()
{
    showResults();
    QCOMPARE(grid(1).rowCount(), 11);
    // 4 physicians and 12 nurses are both offered, but no row combines them.
    selectPhysicians(1);
    m_fixture->find<QComboBox>(QStringLiteral("cboResources_1"))->setCurrentIndex(1);
    // Report tab 2 is chosen first so that its reset to 0 on the failed lookup can be seen.
    m_fixture->find<TabStrip>(QStringLiteral("ReportTabs"))->select(2);
    showResults();
    // Exactly one message is expected, with no title and no icon.
    QCOMPARE(m_fixture->dialogs().messages.size(), 1);
    QCOMPARE(m_fixture->dialogs().messages[0].text, QStringLiteral("Unable to find corresponding results in the table!"));
    QCOMPARE(m_fixture->dialogs().messages[0].title, QString());
    QCOMPARE(m_fixture->dialogs().messages[0].icon, Dialogs::Icon::None);
    for (int n = 1; n <= 6; ++n)
        QCOMPARE(grid(n).rowCount(), 1);
    QCOMPARE(text(1, 0, 1), QStringLiteral("Physicians"));
    // The captions alone, in the plain face; a figure column's caption stays centred.
    QVERIFY(!isBold(cell(1, 0, 0)) && !isBold(cell(1, 0, 1)));
    QCOMPARE(alignmentOf(cell(1, 0, 0)), Qt::AlignLeft | Qt::AlignVCenter);
    QCOMPARE(alignmentOf(cell(1, 0, 1)), Centred);
    QCOMPARE(figure("lblMaxPeople"), QStringLiteral("0000"));
    QCOMPARE(figure("lblStaffPerShift_0"), QStringLiteral("0000"));
    QCOMPARE(m_fixture->find<TabStrip>(QStringLiteral("ReportTabs"))->selectedIndex(), 0);
}

void TestResultsPage::changedDataFileIsReportedNotShown()
{
    // The loaded file is replaced on disk under the fixture; the next showing reports the change
    // and leaves T1 with its captions alone.
    QFile::remove(m_fixture->table()->filename());
    DataFileWriter::write(m_fixture->folder(), QStringLiteral("Rostrel.csv"),
                          DataFileWriter::crlf({Row().input(9, "9").line()}));
    showResults();
    QCOMPARE(m_fixture->dialogs().messages.size(), 1);
    QVERIFY(m_fixture->dialogs().messages[0].text.contains(QStringLiteral("has changed")));
    QCOMPARE(grid(1).rowCount(), 1);
}

void TestResultsPage::scenarioWithoutAKeyShowsEmptyTables()
{
    // A room of 300 cannot be stored in a key byte: the only row loads, yet no scenario finds it.
    MainWindowFixture keyless{DataFileWriter::crlf({Row().input(12, "300").line()})};
    keyless.find<TabStrip>(QStringLiteral("Tabs"))->select(4);
    QCOMPARE(keyless.dialogs().messages.size(), 1);
    QCOMPARE(keyless.dialogs().messages[0].text, QStringLiteral("Unable to find corresponding results in the table!"));
    // Even the other-personnel table, whose rows need no scenario fields, is cut to its captions.
    QCOMPARE(keyless.find<QTableView>(QStringLiteral("T6"))->model()->rowCount(), 1);
}

void TestResultsPage::printingOnlyWhileTheResultsShownAreTheScenarios()
{
    // 20% and 10% to the screener are two scenarios; 4 physicians with 11 nurses is none.
    MainWindowFixture window{DataFileWriter::crlf({Row().line(), Row().input(16, "10").line(),
                                                   Row().input(9, "4").input(10, "11").line()})};
    // Returns the enabled state of print, PDF, CSV and briefing export, in that order.
    const auto printing = [&window] {
        QList<bool> enabled;
        for (const char *action : {"mnuFilePrint", "mnuFileExportPdf", "mnuFileExportCsv", "mnuFileExportBriefing"})
            enabled << window.find<QAction>(QLatin1String(action))->isEnabled();
        return enabled;
    };
    const QList<bool> on(4, true);
    const QList<bool> off(4, false);
    const auto show = [&window] { window.find<TabStrip>(QStringLiteral("Tabs"))->select(4); };

    show();
    QCOMPARE(printing(), on);
    // Choosing the 10% scenario disables all four actions until it is shown.
    window.find<QComboBox>(QStringLiteral("cboPercentages_2"))->setCurrentIndex(1);
    QCOMPARE(printing(), off);
    show();
    QCOMPARE(printing(), on);

    // Four physicians with the nurses at their first item match no row, so one message appears and
    // the actions stay off.
    window.find<QComboBox>(QStringLiteral("cboResources_0"))->setCurrentIndex(1);
    show();
    QCOMPARE(window.dialogs().messages.size(), 1);
    QCOMPARE(printing(), off);
}

QTEST_MAIN(TestResultsPage)
#include "tst_resultspage.moc"
