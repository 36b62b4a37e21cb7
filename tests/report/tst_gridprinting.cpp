/*
 * Tests GridPrinting's fitting of text to a width and its drawing of result tables onto a
 * RecordingSurface. The surface records texts, lines and boxes, so the tests check geometry and
 * not pixels. stationTable builds a four-column table with numbered rows, and printTable receives
 * it with a layout of designed widths and a row count that includes the header. The helpers count
 * horizontal rules and collect the cell edges, which the assertions then check against row counts,
 * box sizes and text extents.
 */
#include "RecordingSurface.h"
#include "report/GridPrinting.h"
#include "resulttables/ResultTable.h"

#include <QTest>

#include <algorithm>

namespace {

using GridPrinting::TableLayout;

// A header over rows "s<n>", "<n>", "NA", "2", in designed widths that fit those texts.
ResultTable stationTable(int dataRows)
{
    // The braces fill title, header and rows. Each cell is text, alignment and bold, with
    // alignment and bold taking defaults when only text is given.
    ResultTable table{QStringLiteral("Title"), {}, {}};
    for (const char *text : {"Station description", "Physicians", "Nurses", "Other staff"})
        table.header.append({QString::fromLatin1(text), Qt::AlignLeft, true});
    for (int row = 1; row <= dataRows; ++row) {
        table.rows.append({{QStringLiteral("s%1").arg(row)}, {QString::number(row)}, {QStringLiteral("NA")},
                           {QStringLiteral("2")}});
    }
    return table;
}

// The designed column widths handed to printTable as the layout's widths, one per column of
// stationTable.
const QList<double> StationTwips{2300, 1200, 1200, 1400};

// A rule is horizontal when both ends share a y. Vertical column separators are left out of the
// count.
int horizontalRules(const RecordingSurface &surface)
{
    return int(std::count_if(surface.lines.cbegin(), surface.lines.cend(),
                             [](const QLineF &line) { return line.y1() == line.y2(); }));
}

// The left edges of the cells after the first, and the right edge of the grid.
QList<double> cellEdges(const RecordingSurface &surface)
{
    // The first recorded box is the grid outline, so its right edge closes the list. Sorted, the
    // list lets upper_bound find the right edge of the cell that holds any x.
    QList<double> edges{surface.boxes.first().right()};
    for (const QLineF &line : surface.lines) {
        if (line.x1() == line.x2())
            edges << line.x1();
    }
    std::sort(edges.begin(), edges.end());
    return edges;
}

} // namespace

class TestGridPrinting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fitText_data();
    void fitText();
    void printedRows_data();
    void printedRows();
    void boldFollowsTheCells();
    void oneColumnHasNoRules();
    void everyTextStaysInsideItsCell();
    void gridClosesUnderItsLastRow();
};

// The rows imply 10 units per character at font size 10. For example, "abcdefgh" in width 21 keeps
// "ab": two characters take 20, while three would take 30 and overflow.
void TestGridPrinting::fitText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("width");
    QTest::addColumn<QString>("expected");
    QTest::newRow("exact fit kept") << QStringLiteral("abcd") << 40.0 << QStringLiteral("abcd");
    QTest::newRow("one pixel over") << QStringLiteral("abcd") << 39.0 << QStringLiteral("abc");
    QTest::newRow("much too wide") << QStringLiteral("abcdefgh") << 21.0 << QStringLiteral("ab");
    QTest::newRow("empty") << QString() << 5.0 << QString();
    QTest::newRow("nothing fits") << QStringLiteral("abc") << 5.0 << QString();
}

void TestGridPrinting::fitText()
{
    QFETCH(QString, text);
    QFETCH(double, width);
    QFETCH(QString, expected);
    RecordingSurface surface;
    surface.setFontSize(10);
    QCOMPARE(GridPrinting::fitText(surface, text, width), expected);
}

// layoutRows counts the header. With 13 data rows and 11 layout rows, the header and s1 to s10
// print and s11 onward are dropped. With 3 rows and 10 layout rows, the 6 spare rows stay empty.
void TestGridPrinting::printedRows_data()
{
    QTest::addColumn<int>("dataRows");
    QTest::addColumn<int>("layoutRows");
    QTest::addColumn<QStringList>("printed");
    QTest::addColumn<QStringList>("leftOut");
    QTest::newRow("rows beyond the layout are left out") << 13 << 11 << QStringList{"s10"} << QStringList{"s11", "s13"};
    QTest::newRow("missing rows print empty") << 3 << 10 << QStringList{"s1", "s3"} << QStringList{"s4"};
    QTest::newRow("header only") << 0 << 15 << QStringList{"Other staff"} << QStringList{"s1"};
    QTest::newRow("exact") << 14 << 15 << QStringList{"s14"} << QStringList{};
}

void TestGridPrinting::printedRows()
{
    QFETCH(int, dataRows);
    QFETCH(int, layoutRows);
    QFETCH(QStringList, printed);
    QFETCH(QStringList, leftOut);
    RecordingSurface surface;
    // The 300 becomes the grid's left edge, as gridClosesUnderItsLastRow checks with box.left().
    GridPrinting::printTable(surface, stationTable(dataRows), {StationTwips, layoutRows}, 300, 0);

    // A rule above every row but the header, and every row as high as a line of text.
    QCOMPARE(horizontalRules(surface), layoutRows - 1);
    // Every layout row is 22 high, whether it holds data or not. For example, 11 layout rows give
    // a box 242 high.
    const QRectF box = surface.boxes.first();
    QCOMPARE(box.height(), layoutRows * 22.0);
    for (const QString &text : printed)
        QVERIFY2(surface.find(text), qPrintable(text));
    for (const QString &text : leftOut)
        QVERIFY2(!surface.find(text), qPrintable(text));
    // No empty cell leaves a text behind.
    const int shownRows = std::min(dataRows + 1, layoutRows);
    // One title plus four texts per shown row. For 13 data rows in 11 layout rows that is 1 + 11 ×
    // 4 = 45; for 3 rows in 10 it is 1 + 4 × 4 = 17, because the empty rows draw no text.
    QCOMPARE(surface.texts.size(), 1 + shownRows * 4);
}

void TestGridPrinting::boldFollowsTheCells()
{
    // Nine data rows plus the appended total make ten, which with the header fill the 11 layout
    // rows, so nothing is dropped.
    ResultTable table = stationTable(9);
    table.rows[3][0].text = QStringLiteral("Total");
    table.rows.append({{QStringLiteral("Total"), Qt::AlignRight, true}, {QStringLiteral("42")}});
    RecordingSurface surface;
    GridPrinting::printTable(surface, table, {StationTwips, 11}, 300, 0);

    QVERIFY(surface.find(QStringLiteral("Title"))->bold);
    QVERIFY(surface.find(QStringLiteral("Station description"))->bold);
    QVERIFY(surface.find(QStringLiteral("Other staff"))->bold);
    QList<bool> totalBold;
    for (const auto &text : surface.texts) {
        if (text.text == QLatin1String("Total"))
            totalBold << text.bold;
    }
    // Row 3's "Total" was given as plain text and prints first. The appended row's bold "Total"
    // comes later, so the order is false, then true.
    QCOMPARE(totalBold, (QList<bool>{false, true}));
    // Cells without a bold flag print plain even after a bold cell in the same row.
    QVERIFY(!surface.find(QStringLiteral("42"))->bold);
    // What prints next starts plain.
    QVERIFY(!surface.fontBold());
}

void TestGridPrinting::oneColumnHasNoRules()
{
    ResultTable table{QStringLiteral("t"), {{QStringLiteral("h")}}, {{{QStringLiteral("a")}}}};
    RecordingSurface surface;
    // One column of width 960 with two layout rows: the header and the single row "a".
    GridPrinting::printTable(surface, table, {{960}, 2}, 300, 0);
    QCOMPARE(surface.boxes.size(), 1);
    for (const QLineF &line : surface.lines)
        QVERIFY(line.y1() == line.y2());
    QVERIFY(surface.find(QStringLiteral("a")));
}

void TestGridPrinting::everyTextStaysInsideItsCell()
{
    // Designed widths too narrow for the face that prints, in the first column, a value
    // column and the header.
    ResultTable table = stationTable(3);
    table.rows[1][0].text = QStringLiteral("Medical records data entry");
    table.rows[2][2].text = QStringLiteral("1 (per major language)");
    RecordingSurface surface;
    // The widths 300 and 100 are too narrow for the first and third columns' texts, and the
    // header's "Nurses" at size 10.
    GridPrinting::printTable(surface, table, {{300, 1200, 100, 1400}, 15}, 300, 0);

    // Each text's right end is its x plus length × size × characterWidth, and it must not pass the
    // nearest edge to its right. The title is skipped because it stands above the grid. The texts
    // are then looked up whole, so narrow columns are widened rather than cut down by fitText.
    const QList<double> edges = cellEdges(surface);
    for (const RecordingSurface::Text &text : surface.texts) {
        if (text.text == table.title)
            continue;
        const auto edge = std::upper_bound(edges.cbegin(), edges.cend(), text.at.x());
        QVERIFY2(edge != edges.cend(), qPrintable(text.text));
        QVERIFY2(text.at.x() + text.text.size() * text.size * surface.characterWidth <= *edge,
                 qPrintable(text.text));
    }
    // Widened, not cut.
    for (const char *text : {"Medical records data entry", "1 (per major language)", "Nurses"})
        QVERIFY2(surface.find(QString::fromLatin1(text)), text);
}

void TestGridPrinting::gridClosesUnderItsLastRow()
{
    RecordingSurface surface;
    GridPrinting::printTable(surface, stationTable(9), GridPrinting::layoutOf(1), 300, 1000);
    const QRectF box = surface.boxes.first();
    QCOMPARE(box.left(), 300.0);
    // The title stands above the grid, and the next thing printed goes below it.
    QVERIFY(surface.find(QStringLiteral("Title"))->at.y() < box.top());
    // The surface's current y is left at the grid's bottom edge, so whatever prints next starts
    // directly under the last row.
    QCOMPARE(surface.currentY, box.bottom());
    for (const QLineF &line : surface.lines) {
        QVERIFY(box.left() <= std::min(line.x1(), line.x2()) && std::max(line.x1(), line.x2()) <= box.right());
        QVERIFY(box.top() <= std::min(line.y1(), line.y2()) && std::max(line.y1(), line.y2()) <= box.bottom());
    }
}

QTEST_MAIN(TestGridPrinting)
#include "tst_gridprinting.moc"
