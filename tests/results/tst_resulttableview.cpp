// The result grid as drawn on screen: what each cell looks like, its widths, and that it
// stays read-only and true to the latest table it was given.
#include "results/ResultTableModel.h"
#include "results/ResultTableView.h"
#include "widgets/Colours.h"
#include "widgets/Twips.h"

#include <QHash>
#include <QTest>

#include <algorithm>

namespace {

constexpr Qt::Alignment Left = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment Centred = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignVCenter;

// A header in bold, a station with one busy figure, and a bold total; the header's "12"
// and the station's plain "12" differ only in weight and colours.
ResultTable fixtureTable()
{
    const ResultRow header{
        {QStringLiteral("Station"), Left, true}, {QStringLiteral("12"), Centred, true}, {QStringLiteral("B"), Centred, true}};
    const ResultRow station{
        {QStringLiteral("Triage"), Left}, {QStringLiteral("12"), Centred}, {QStringLiteral("85"), Centred, false, true}};
    const ResultRow total{
        {QStringLiteral("Total"), Right, true}, {QStringLiteral("1"), Centred}, {QStringLiteral("2"), Centred}};
    return {QStringLiteral("Title"), header, {station, total}};
}

// The text drawn inside a cell: the box around every pixel unlike the cell's background, the
// number of those pixels, and the one farthest from the background (the core of a stroke).
struct Ink
{
    QColor background;
    QRect box;
    int pixels = 0;
    QColor strongest;
};

int distance(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

Ink inkIn(const QImage &image, QRect cell)
{
    // Clear of the grid lines on every side.
    const QRect inside = cell.adjusted(1, 1, -2, -2);
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    Ink ink{QColor::fromRgb(std::max_element(counts.cbegin(), counts.cend()).key()), {}, 0, {}};
    int farthest = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            const int away = distance(pixel, ink.background);
            if (away < 30)
                continue;
            ink.box |= QRect(x, y, 1, 1);
            ++ink.pixels;
            if (away > farthest) {
                farthest = away;
                ink.strongest = pixel;
            }
        }
    }
    return ink;
}

// The grid's cells as they appear on screen, in the coordinates of visualRect; without the
// focus, whose frame around the current cell is no part of any cell's look.
QImage draw(ResultTableView &view)
{
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        qFatal("the grid was never shown");
    view.clearFocus();
    return view.viewport()->grab().toImage();
}

QRect cellRect(const ResultTableView &view, int row, int col)
{
    return view.visualRect(view.model()->index(row, col));
}

} // namespace

class TestResultTableView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cellsAreDrawnAsTheTableSays_data();
    void cellsAreDrawnAsTheTableSays();
    void boldCellsAreDrawnBold();
    void columnsKeepTheirDesignedWidthsUnlessATextNeedsMore();
    void aNewTableLeavesNothingOfTheOldBehind();
    void cellsCannotBeEdited();
};

void TestResultTableView::cellsAreDrawnAsTheTableSays_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<int>("alignment");

    const QPalette palette = ResultTableView(QString(), QString()).palette();
    const QColor plain = palette.color(QPalette::Base);
    const QColor plainText = palette.color(QPalette::Text);
    const int left = Qt::AlignLeft, centre = Qt::AlignHCenter, right = Qt::AlignRight;
    QTest::newRow("header caption") << 0 << 0 << Colours::lightBlue() << Colours::darkRed() << left;
    QTest::newRow("header figure column") << 0 << 1 << Colours::lightBlue() << Colours::darkRed() << centre;
    QTest::newRow("station name") << 1 << 0 << Colours::lightBlue() << Colours::darkRed() << left;
    QTest::newRow("figure") << 1 << 1 << plain << plainText << centre;
    QTest::newRow("busy staff in red") << 1 << 2 << plain << Colours::red() << centre;
    QTest::newRow("total caption") << 2 << 0 << Colours::lightBlue() << Colours::darkRed() << right;
}

void TestResultTableView::cellsAreDrawnAsTheTableSays()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    QFETCH(int, alignment);

    ResultTableView view(QStringLiteral("T9"), QStringLiteral("Title"));
    view.tableModel().setTable(fixtureTable());
    view.setDesignedWidths({1800, 1200, 1200}, 4200);
    view.resize(view.width(), 200);
    const QRect cell = cellRect(view, row, col);
    const Ink ink = inkIn(draw(view), cell);

    QCOMPARE(ink.background, background);
    QVERIFY2(ink.pixels > 0, "no text drawn");
    QVERIFY2(distance(ink.strongest, text) < 60, qPrintable(ink.strongest.name()));
    const int before = ink.box.left() - cell.left();
    const int after = cell.right() - ink.box.right();
    switch (alignment) {
    case Qt::AlignLeft:
        QVERIFY2(before < 8 && after > 20, qPrintable(QStringLiteral("%1 %2").arg(before).arg(after)));
        break;
    case Qt::AlignRight:
        QVERIFY2(after < 8 && before > 20, qPrintable(QStringLiteral("%1 %2").arg(before).arg(after)));
        break;
    default:
        QVERIFY2(std::abs(before - after) <= 2, qPrintable(QStringLiteral("%1 %2").arg(before).arg(after)));
    }
}

void TestResultTableView::boldCellsAreDrawnBold()
{
    ResultTableView view(QStringLiteral("T9"), QStringLiteral("Title"));
    view.tableModel().setTable(fixtureTable());
    view.setDesignedWidths({1800, 1200, 1200}, 4200);
    const QImage drawn = draw(view);
    const Ink header = inkIn(drawn, cellRect(view, 0, 1));
    const Ink figure = inkIn(drawn, cellRect(view, 1, 1));
    QVERIFY2(header.box.width() > figure.box.width() || header.pixels > figure.pixels * 11 / 10,
             qPrintable(QStringLiteral("%1/%2 px").arg(header.pixels).arg(figure.pixels)));
    // In the grid's own face, not the application's.
    QCOMPARE(view.font().family(), ResultTableView::tableFont().family());
}

void TestResultTableView::columnsKeepTheirDesignedWidthsUnlessATextNeedsMore()
{
    ResultTableView view(QStringLiteral("T9"), QStringLiteral("Title"));
    view.tableModel().setTable(fixtureTable());
    view.setDesignedWidths({1800, 1200, 1200}, 4200);
    const int designedFirst = Twips::toPixels(1800);
    QCOMPARE(view.columnWidth(0), designedFirst);
    QCOMPARE(view.width(), Twips::toPixels(4200));

    view.widenToContents();
    QCOMPARE(view.columnWidth(1), Twips::toPixels(1200));
    QCOMPARE(view.columnWidth(0), designedFirst);

    ResultTable longer = fixtureTable();
    const QString longName = QStringLiteral("Medical records data entry");
    longer.rows[0][0].text = longName;
    view.tableModel().setTable(longer);
    view.widenToContents();
    const int widened = view.columnWidth(0);
    QVERIFY(widened > QFontMetrics(view.font()).horizontalAdvance(longName));
    QCOMPARE(view.width() - Twips::toPixels(4200), widened - designedFirst);
    QCOMPARE(view.columnWidth(1), Twips::toPixels(1200));
    QCOMPARE(view.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // A later scenario with shorter texts leaves the grid as wide as it was.
    view.tableModel().setTable(fixtureTable());
    view.widenToContents();
    QCOMPARE(view.columnWidth(0), widened);
}

void TestResultTableView::aNewTableLeavesNothingOfTheOldBehind()
{
    ResultTableView view(QStringLiteral("T9"), QStringLiteral("Title"));
    ResultTableModel &model = view.tableModel();
    model.setTable(fixtureTable());
    view.setDesignedWidths({1800, 1200, 1200}, 4200);
    const QModelIndex busy = model.index(1, 2);
    view.setCurrentIndex(busy);
    QCOMPARE(busy.data(Qt::ForegroundRole).value<QBrush>().color(), Colours::red());
    QVERIFY(busy.data(Qt::AccessibleDescriptionRole).toString().contains(QLatin1String("80% or above")));

    ResultTable calm = fixtureTable();
    calm.rows.removeLast();
    calm.rows[0][2] = {QStringLiteral("40"), Centred};
    model.setTable(calm);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(busy.data().toString(), QStringLiteral("40"));
    QVERIFY(!busy.data(Qt::ForegroundRole).isValid());
    QVERIFY(busy.data(Qt::AccessibleDescriptionRole).toString().isEmpty());
    // Fewer rows are no new grid: the columns keep their widths, the keys their place.
    QCOMPARE(view.columnWidth(0), Twips::toPixels(1800));
    QCOMPARE(view.currentIndex(), busy);

    // Only the captions, as when no scenario's results are found.
    model.setTable({QStringLiteral("Title"), calm.header, {}});
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.index(0, 2).data().toString(), QStringLiteral("B"));
    QCOMPARE(view.columnWidth(2), Twips::toPixels(1200));
}

void TestResultTableView::cellsCannotBeEdited()
{
    ResultTableView view(QStringLiteral("T9"), QStringLiteral("Title"));
    view.tableModel().setTable(fixtureTable());
    draw(view);
    const QModelIndex figure = view.model()->index(1, 1);
    view.setFocus();
    view.setCurrentIndex(figure);
    for (const QKeySequence &key : {QKeySequence(Qt::Key_F2), QKeySequence(Qt::Key_5), QKeySequence(Qt::Key_Return)})
        QTest::keySequence(&view, key);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(figure).center());
    // An editor would open as a child of the viewport.
    QVERIFY(view.viewport()->findChildren<QWidget *>().isEmpty());
    QVERIFY(!view.model()->setData(figure, QStringLiteral("5")));
    QCOMPARE(figure.data().toString(), QStringLiteral("12"));
}

QTEST_MAIN(TestResultTableView)
#include "tst_resulttableview.moc"
