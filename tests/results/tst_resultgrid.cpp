/*
 * Checks ResultGrid, a table widget addressed by row and column text. Tab-separated items fill
 * rows below header row 0. A current cell, chosen with setRow and setCol, receives the cell-level
 * style setters. Widths are given in twips, and the fixed cells of row 0 and column 0 are drawn in
 * their own colours. Screen widths may grow to fit text while the twip widths stay as set.
 */
#include "results/ResultGrid.h"

#include <QTest>

class TestResultGrid : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addItemSplitsAtTabs();
    void rowsGrowAndShrink();
    void currentCellLook();
    void fixedCellsAreDrawnFixed();
    void widthsInTwips();
    void longTextsWidenOnlyTheScreen();
};

void TestResultGrid::addItemSplitsAtTabs()
{
    ResultGrid grid(QStringLiteral("T9"), QStringLiteral("title"), 3);
    // Fields past the column count are dropped, so with three columns "d" is lost.
    grid.AddItem(QStringLiteral("a\tb\tc\td"), 1);
    // Inserting at row 1 pushes the earlier row down to row 2.
    grid.AddItem(QStringLiteral("x"), 1);
    QCOMPARE(grid.Rows(), 3);
    QCOMPARE(grid.TextMatrix(1, 0), QStringLiteral("x"));
    // A row with fewer fields leaves the remaining cells empty.
    QCOMPARE(grid.TextMatrix(1, 1), QString());
    QCOMPARE(grid.TextMatrix(2, 2), QStringLiteral("c"));
    grid.RemoveItem(1);
    QCOMPARE(grid.TextMatrix(1, 0), QStringLiteral("a"));
    QCOMPARE(grid.Name(), QStringLiteral("T9"));
    QCOMPARE(grid.Tag(), QStringLiteral("title"));
    QCOMPARE(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
}

void TestResultGrid::rowsGrowAndShrink()
{
    ResultGrid grid(QStringLiteral("T1"), QString(), 2);
    grid.AddItem(QStringLiteral("a\t1"), 1);
    grid.AddItem(QStringLiteral("b\t2"), 2);
    // Cutting to two rows drops "b" at row 2. Growing again adds empty rows and keeps row 1.
    grid.setRows(2);
    QCOMPARE(grid.Rows(), 2);
    grid.setRows(4);
    QCOMPARE(grid.TextMatrix(3, 0), QString());
    QCOMPARE(grid.TextMatrix(1, 1), QStringLiteral("1"));
}

void TestResultGrid::currentCellLook()
{
    ResultGrid grid(QStringLiteral("T1"), QString(), 2);
    grid.AddItem(QStringLiteral("a\t1"), 1);
    // The column alignment covers cells with no alignment of their own; the cell setter below
    // overrides it for (1, 0).
    grid.setColAlignment(1, ResultGrid::AlignCentreCentre);
    grid.setRow(1);
    grid.setCol(0);
    // Cell setters act only on the current cell (1, 0).
    grid.setCellFontBold(true);
    grid.setCellAlignment(ResultGrid::AlignRightCentre);
    grid.setCellForeColor(Qt::red);
    QCOMPARE(grid.Text(), QStringLiteral("a"));
    QVERIFY(grid.cellFontBold(1, 0));
    QVERIFY(!grid.cellFontBold(1, 1));
    QCOMPARE(grid.cellAlignment(1, 0), ResultGrid::AlignRightCentre);
    QCOMPARE(grid.cellAlignment(1, 1), ResultGrid::AlignCentreCentre);
    QCOMPARE(grid.cellForeColor(1, 0), QColor(Qt::red));
    // Leaves only the header row.
    grid.clearToHeader();
    QCOMPARE(grid.Rows(), 1);
}

void TestResultGrid::fixedCellsAreDrawnFixed()
{
    ResultGrid grid(QStringLiteral("T1"), QString(), 3);
    grid.AddItem(QStringLiteral("a\t1\t2"), 1);
    QVERIFY(grid.isFixedCell(0, 2));
    QVERIFY(grid.isFixedCell(1, 0));
    QVERIFY(!grid.isFixedCell(1, 1));
    // Fixed cells get a light blue background and header text a dark red foreground; normal cells
    // have no brush.
    QCOMPARE(grid.item(1, 0)->background().color(), QColor(0xC0, 0xC0, 0xFF));
    QCOMPARE(grid.item(0, 1)->foreground().color(), QColor(0x80, 0, 0));
    QCOMPARE(grid.item(1, 1)->background().style(), Qt::NoBrush);
}

void TestResultGrid::widthsInTwips()
{
    ResultGrid grid(QStringLiteral("T1"), QString(), 2);
    grid.setColWidth(0, 2300);
    grid.setWidth(4300);
    QCOMPARE(grid.ColWidth(0), 2300.0);
    // Pixels come from twips at 15 per pixel, rounded: 2300 / 15 ≈ 153.3 gives 153, and 4300 / 15
    // ≈ 286.7 gives 287.
    QCOMPARE(grid.columnWidth(0), 153);
    QCOMPARE(grid.width(), 287);
}

void TestResultGrid::longTextsWidenOnlyTheScreen()
{
    ResultGrid grid(QStringLiteral("T6"), QString(), 2);
    grid.setColWidth(0, 900);
    grid.setColWidth(1, 900);
    grid.setWidth(1800);
    grid.AddItem(QStringLiteral("Medical records data entry\t10"), 1);
    const int gridWidth = grid.width();
    const int shortColumn = grid.columnWidth(1);

    grid.widenToContents();
    const int textWidth = QFontMetrics(grid.font()).horizontalAdvance(QStringLiteral("Medical records data entry"));
    QVERIFY(grid.columnWidth(0) > textWidth);
    // Column 0 started at 900 / 15 = 60 pixels, and the grid grows by exactly what that column
    // gained.
    QCOMPARE(grid.width() - gridWidth, grid.columnWidth(0) - 60);
    // The text in column 1 already fits, so that column keeps its width.
    QCOMPARE(grid.columnWidth(1), shortColumn);
    // The printed report keeps the widths it was given.
    QCOMPARE(grid.ColWidth(0), 900.0);
}

QTEST_MAIN(TestResultGrid)
#include "tst_resultgrid.moc"
