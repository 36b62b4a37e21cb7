#include "RecordingSurface.h"
#include "report/GridPrinting.h"
#include "results/ResultGrid.h"

#include <QTest>

#include <algorithm>

namespace {

std::unique_ptr<ResultGrid> stationGrid(const QString &name, int dataRows)
{
    auto grid = std::make_unique<ResultGrid>(name, QStringLiteral("Title of ") + name, 4);
    const double widths[] = {2300, 1200, 1200, 1400};
    for (int col = 0; col < 4; ++col)
        grid->setColWidth(col, widths[col]);
    const QStringList header{"Station description", "Physicians", "Nurses", "Other staff"};
    for (int col = 0; col < 4; ++col)
        grid->setTextMatrix(0, col, header[col]);
    for (int row = 1; row <= dataRows; ++row)
        grid->AddItem(QStringLiteral("s%1\t%1\tNA\t2").arg(row), row);
    return grid;
}

bool near(double a, double b)
{
    return std::abs(a - b) < 0.01;
}

} // namespace

class TestGridPrinting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void workedExample();
    void fitText_data();
    void fitText();
    void printLengths_data();
    void printLengths();
    void boldRules();
    void titleFontAndLeftFont();
    void oneColumnHasNoRules();
    void everyTextStaysInsideItsCell();
};

void TestGridPrinting::workedExample()
{
    auto grid = stationGrid(QStringLiteral("T2"), 9);
    RecordingSurface surface;
    GridPrinting::printGrid(surface, *grid, 300, 1000);

    QVERIFY(near(GridPrinting::printerColWidth(surface, *grid, 0), 959.17));
    QVERIFY(near(GridPrinting::printerColWidth(surface, *grid, 1), 500.83));
    QCOMPARE(surface.boxes.size(), 1);
    const QRectF box = surface.boxes.first();
    QVERIFY(near(box.left(), 300));
    QVERIFY(near(box.right(), 2846));
    QVERIFY(near(box.top(), 1020)); // under the title line

    QList<double> rules;
    for (const QLineF &line : surface.lines) {
        if (line.x1() == line.x2())
            rules << line.x1();
    }
    QCOMPARE(rules.size(), 3);
    QVERIFY(near(rules[0], 1259.17) && near(rules[1], 1760) && near(rules[2], 2260.83));

    const auto xOf = [&](const QString &text) { return surface.find(text)->at.x(); };
    QVERIFY(near(xOf(QStringLiteral("s1")), 371));
    QVERIFY(near(xOf(QStringLiteral("1")), 1420.17));
    QVERIFY(near(xOf(QStringLiteral("Physicians")), 1330.17));
    QVERIFY(near(xOf(QStringLiteral("Nurses")), 1831));
    QVERIFY(near(xOf(QStringLiteral("Other staff")), 2331.83));
    QVERIFY(near(surface.find(QStringLiteral("s1"))->at.y(), 1020 + 1 + 20 + 1 + 1));

    // Every row takes 2 pixels and one line; a rule above each row but the header.
    QCOMPARE(surface.lines.size() - rules.size(), 9);
    QVERIFY(near(box.bottom(), 1020 + 10 * 22));
    QVERIFY(near(surface.CurrentY, box.bottom()));
}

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

void TestGridPrinting::printLengths_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rowsBefore");
    QTest::addColumn<int>("rowsPrinted");
    QTest::newRow("T1 cut") << QStringLiteral("T1") << 14 << 11;
    QTest::newRow("T3 padded") << QStringLiteral("T3") << 4 << 10;
    QTest::newRow("T6") << QStringLiteral("T6") << 15 << 15;
    QTest::newRow("other name keeps rows") << QStringLiteral("X1") << 6 << 6;
}

void TestGridPrinting::printLengths()
{
    QFETCH(QString, name);
    QFETCH(int, rowsBefore);
    QFETCH(int, rowsPrinted);
    auto grid = stationGrid(name, rowsBefore - 1);
    RecordingSurface surface;
    GridPrinting::printGrid(surface, *grid, 300, 0);
    QCOMPARE(grid->Rows(), rowsPrinted);
    const int horizontalRules = int(std::count_if(surface.lines.cbegin(), surface.lines.cend(),
                                                  [](const QLineF &line) { return line.y1() == line.y2(); }));
    QCOMPARE(horizontalRules, rowsPrinted - 1);
}

void TestGridPrinting::boldRules()
{
    auto grid = stationGrid(QStringLiteral("T1"), 9);
    grid->setTextMatrix(4, 0, QStringLiteral("Total"));
    grid->AddItem(QStringLiteral("total\t2"), 10);
    RecordingSurface surface;
    GridPrinting::printGrid(surface, *grid, 300, 0);
    QVERIFY(surface.find(QStringLiteral("Title of T1"))->bold);
    QVERIFY(surface.find(QStringLiteral("Station description"))->bold);
    QVERIFY(surface.find(QStringLiteral("Other staff"))->bold);
    QVERIFY(!surface.find(QStringLiteral("Total"))->bold);
    QVERIFY(!surface.find(QStringLiteral("total"))->bold);

    grid->setTextMatrix(10, 0, QStringLiteral("Total"));
    RecordingSurface again;
    GridPrinting::printGrid(again, *grid, 300, 0);
    QList<bool> totalBold;
    for (const auto &text : again.texts) {
        if (text.text == QLatin1String("Total"))
            totalBold << text.bold;
    }
    QCOMPARE(totalBold, (QList<bool>{false, true}));
    QVERIFY(!again.fontBold());
}

void TestGridPrinting::titleFontAndLeftFont()
{
    auto grid = stationGrid(QStringLiteral("T2"), 9);
    RecordingSurface surface;
    surface.setFontName(QStringLiteral("Arial"));
    surface.setFontSize(8);
    GridPrinting::printGrid(surface, *grid, 300, 0);
    QCOMPARE(surface.texts.first().font, QStringLiteral("Arial"));
    QCOMPARE(surface.texts.first().size, 12.0);
    QCOMPARE(surface.fontName(), grid->Font().family());
    QCOMPARE(surface.fontSize(), grid->Font().pointSizeF());
    QCOMPARE(surface.texts.last().font, grid->Font().family());
}

void TestGridPrinting::oneColumnHasNoRules()
{
    ResultGrid grid(QStringLiteral("X"), QStringLiteral("t"), 1);
    grid.AddItem(QStringLiteral("a"), 1);
    RecordingSurface surface;
    GridPrinting::printGrid(surface, grid, 300, 0);
    QCOMPARE(surface.boxes.size(), 1);
    for (const QLineF &line : surface.lines)
        QVERIFY(line.y1() == line.y2());
}

void TestGridPrinting::everyTextStaysInsideItsCell()
{
    // Designed widths too narrow for the face that prints, in the first column, a value
    // column and the header.
    auto grid = stationGrid(QStringLiteral("T6"), 3);
    grid->setColWidth(0, 300);
    grid->setColWidth(2, 100);
    grid->setTextMatrix(2, 0, QStringLiteral("Medical records data entry"));
    grid->setTextMatrix(3, 2, QStringLiteral("1 (per major language)"));
    RecordingSurface surface;
    GridPrinting::printGrid(surface, *grid, 300, 0);

    QList<double> edges{surface.boxes.first().right()};
    for (const QLineF &line : surface.lines) {
        if (line.x1() == line.x2())
            edges << line.x1();
    }
    std::sort(edges.begin(), edges.end());
    for (const RecordingSurface::Text &text : surface.texts) {
        if (text.text == grid->Tag())
            continue;
        const auto edge = std::upper_bound(edges.cbegin(), edges.cend(), text.at.x());
        QVERIFY2(edge != edges.cend(), qPrintable(text.text));
        QVERIFY2(text.at.x() + text.text.size() * text.size <= *edge, qPrintable(text.text));
    }
    QVERIFY(surface.find(QStringLiteral("Medical records data entry")));
    QVERIFY(surface.find(QStringLiteral("1 (per major language)")));
    QVERIFY(surface.find(QStringLiteral("Nurses")));
}

QTEST_MAIN(TestGridPrinting)
#include "tst_gridprinting.moc"
