// The main window given more room than designed, on a large screen of the test's making: the
// results grow with the window and the entry pages stand centred in it; back at the designed
// size, every page is as designed.
#include "DataFileWriter.h"
#include "MainWindowFixture.h"
#include "OffscreenScreens.h"
#include "widgets/PageFit.h"
#include "widgets/TabStrip.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

const QRect LargeScreen(0, 0, 2560, 1440);

// Every widget on a page as it is drawn: where it stands in the window and in what face.
struct Drawn
{
    QString name;
    QRect place;
    QFont font;
    bool operator==(const Drawn &) const = default;
};

QList<Drawn> drawn(const QWidget &window, const QWidget &page)
{
    QList<Drawn> widgets;
    for (const QWidget *widget : page.findChildren<QWidget *>()) {
        if (widget->isVisibleTo(&page))
            widgets.append({widget->objectName(), QRect(widget->mapTo(&window, QPoint()), widget->size()), widget->font()});
    }
    return widgets;
}

char *toString(const Drawn &widget)
{
    return QTest::toString(QStringLiteral("%1 %2,%3 %4x%5 %6pt")
                               .arg(widget.name)
                               .arg(widget.place.x())
                               .arg(widget.place.y())
                               .arg(widget.place.width())
                               .arg(widget.place.height())
                               .arg(widget.font.pointSizeF()));
}

} // namespace

class TestRoomyWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void pageFit_data();
    void pageFit();
    void everyPageComesBackAsDesigned_data();
    void everyPageComesBackAsDesigned();
    void resultsGrowWithTheWindow_data();
    void resultsGrowWithTheWindow();
    void entryPagesStandCentred();

private:
    void showPage(int page) const;
    void resizeTo(QSize size) const;
    QWidget &page(int index) const { return *m_fixture->find<QWidget>(QStringLiteral("Page_%1").arg(index)); }
    QRect room() const { return m_fixture->find<TabStrip>(QStringLiteral("Tabs"))->clientArea(); }
    // The right edge of the hint button, in the results page.
    int hintRight() const
    {
        const auto *hint = m_fixture->find<QToolButton>(QStringLiteral("btnHint"));
        return page(MainWindow::ResultsPageIndex).mapFrom(hint->parentWidget(), hint->geometry().topRight()).x();
    }

    std::unique_ptr<MainWindowFixture> m_fixture;
    QSize m_designed;
};

void TestRoomyWindow::init()
{
    m_fixture = std::make_unique<MainWindowFixture>(DataFileWriter::crlf({DataFileWriter::Row().line()}));
    // The first run opens at the designed size on a screen that holds it.
    m_designed = m_fixture->window().size();
    m_fixture->window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_fixture->window()));
}

void TestRoomyWindow::cleanup()
{
    m_fixture.reset();
}

void TestRoomyWindow::showPage(int page) const
{
    m_fixture->find<TabStrip>(QStringLiteral("Tabs"))->select(page);
    QApplication::processEvents();
}

void TestRoomyWindow::resizeTo(QSize size) const
{
    m_fixture->window().resize(size);
    QApplication::processEvents();
}

void TestRoomyWindow::pageFit_data()
{
    QTest::addColumn<int>("used");
    QTest::addColumn<QRect>("room");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QPoint>("origin");
    // A page designed 400x200, its contents all the way across or ending at 300.
    QTest::newRow("as designed") << 400 << QRect(10, 20, 400, 200) << 1.0 << QPoint(10, 20);
    QTest::newRow("smaller: cut, never shrunk") << 400 << QRect(10, 20, 300, 100) << 1.0 << QPoint(10, 20);
    QTest::newRow("taller only") << 400 << QRect(0, 0, 400, 500) << 1.0 << QPoint(0, 0);
    QTest::newRow("wide: the height decides") << 400 << QRect(0, 0, 1000, 300) << 1.5 << QPoint(200, 0);
    QTest::newRow("tall: the width decides") << 400 << QRect(0, 0, 800, 1000) << 2.0 << QPoint(0, 0);
    QTest::newRow("wider only") << 400 << QRect(0, 0, 600, 150) << 1.0 << QPoint(100, 0);
    QTest::newRow("blank at the right: the used width decides") << 300 << QRect(0, 0, 600, 1000) << 2.0 << QPoint(0, 0);
    QTest::newRow("blank at the right, the height decides") << 300 << QRect(0, 0, 1000, 300) << 1.5 << QPoint(200, 0);
    QTest::newRow("blank at the right, as designed") << 300 << QRect(10, 20, 400, 200) << 1.0 << QPoint(10, 20);
}

void TestRoomyWindow::pageFit()
{
    QFETCH(int, used);
    QFETCH(QRect, room);
    QFETCH(double, scale);
    QFETCH(QPoint, origin);
    const PageFit scaled = PageFit::scaled(QSize(400, 200), used, room);
    QCOMPARE(scaled.scale, scale);
    QCOMPARE(scaled.origin, origin);
    QCOMPARE(scaled.map(QPoint(100, 50)), origin + QPoint(qRound(100 * scale), qRound(50 * scale)));
    // Centred pages keep their size; only where they stand follows the room.
    const PageFit centred = PageFit::centred(QSize(400, 200), room);
    QCOMPARE(centred.scale, 1.0);
    QCOMPARE(centred.origin,
             room.topLeft() + QPoint(std::max(0, room.width() - 400) / 2, std::max(0, room.height() - 200) / 2));
}

void TestRoomyWindow::everyPageComesBackAsDesigned_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("resultTab");
    for (int page = 0; page < MainWindow::ResultsPageIndex; ++page)
        QTest::addRow("page %d", page) << page << 0;
    for (int tab : {0, 1, 4, 6})
        QTest::addRow("result tab %d", tab) << MainWindow::ResultsPageIndex << tab;
}

void TestRoomyWindow::everyPageComesBackAsDesigned()
{
    QFETCH(int, page);
    QFETCH(int, resultTab);
    showPage(page);
    m_fixture->find<TabStrip>(QStringLiteral("ReportTabs"))->select(resultTab);
    QApplication::processEvents();
    const MainWindow &window = m_fixture->window();
    const QList<Drawn> designed = drawn(window, this->page(page));
    const QList<Drawn> central = drawn(window, *window.centralWidget());

    resizeTo(LargeScreen.size() - QSize(0, 80));
    QVERIFY(drawn(window, this->page(page)) != designed);
    resizeTo(m_designed);
    QCOMPARE(drawn(window, this->page(page)), designed);
    QCOMPARE(drawn(window, *window.centralWidget()), central);
}

void TestRoomyWindow::resultsGrowWithTheWindow_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("maximised on 1920x1080") << QSize(1920, 1040);
    QTest::newRow("1280x1024, the width decides") << QSize(1280, 990);
    QTest::newRow("a little larger than designed") << QSize(1100, 620);
}

void TestRoomyWindow::resultsGrowWithTheWindow()
{
    QFETCH(QSize, size);
    showPage(MainWindow::ResultsPageIndex);
    const auto *grid = m_fixture->find<QTableView>(QStringLiteral("T1"));
    const auto *figure = m_fixture->find<QLabel>(QStringLiteral("lblMaxPeople"));
    const QSize gridBefore = grid->size();
    const int rowBefore = grid->rowHeight(1);
    const QSize figureBefore = figure->size();
    const QSize roomBefore = room().size();
    // The blank the design leaves right of the result tabs is not kept as the page grows.
    const auto *reportTabs = m_fixture->find<QWidget>(QStringLiteral("ReportTabs"));
    const int usedBefore = std::max(reportTabs->geometry().right(), hintRight()) + 1;

    resizeTo(size);
    const double scale = std::min(double(room().width()) / usedBefore, double(room().height()) / roomBefore.height());
    QVERIFY2(scale > 1.05, "the window gives the page no more room");
    // Grid, rows and figures grow as the room does, give or take what rounding and a face that
    // does not scale exactly cost.
    const auto grewBy = [scale](int before, int after) { return std::abs(after - before * scale) <= 2 + 0.04 * after; };
    QVERIFY2(grewBy(gridBefore.width(), grid->width()), qPrintable(QString::number(grid->width())));
    QVERIFY2(grewBy(gridBefore.height(), grid->height()), qPrintable(QString::number(grid->height())));
    QVERIFY2(grewBy(rowBefore, grid->rowHeight(1)), qPrintable(QString::number(grid->rowHeight(1))));
    QVERIFY2(grewBy(figureBefore.height(), figure->height()), qPrintable(QString::number(figure->height())));
    // Rows in a larger face may need a few pixels more than the scaled grid: every row still
    // shows, without a scroll bar.
    QCOMPARE(grid->verticalScrollBar()->maximum(), 0);

    // The grown page stays within the room, and the hint button floating over it covers nothing.
    const QWidget &results = page(MainWindow::ResultsPageIndex);
    const QRect pageRect(QPoint(), results.size());
    const auto *hint = m_fixture->find<QToolButton>(QStringLiteral("btnHint"));
    const QRect hintRect(results.mapFrom(&m_fixture->window(), hint->mapTo(&m_fixture->window(), QPoint())), hint->size());
    for (const QWidget *widget : results.findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(&results) || widget->parentWidget() == grid)
            continue;
        const QRect placed(widget->mapTo(&results, QPoint()), widget->size());
        QVERIFY2(pageRect.contains(placed), qPrintable(widget->objectName()));
        // What the planner reads or clicks; the frames and tabs around them lie under it by design.
        if (qobject_cast<const QLabel *>(widget) || qobject_cast<const QAbstractItemView *>(widget)
            || qobject_cast<const QAbstractButton *>(widget))
            QVERIFY2(!placed.intersects(hintRect), qPrintable(widget->objectName()));
    }

    // The charts take the whole of their grown tab.
    m_fixture->find<TabStrip>(QStringLiteral("ReportTabs"))->select(6);
    QApplication::processEvents();
    const auto *charts = m_fixture->find<QWidget>(QStringLiteral("results_6"));
    QVERIFY(charts->width() * 10 > results.width() * 8);
}

void TestRoomyWindow::entryPagesStandCentred()
{
    for (int index = 0; index < MainWindow::ResultsPageIndex; ++index) {
        showPage(index);
        QCOMPARE(page(index).geometry(), room());
    }
    const QSize designedPage = room().size();
    resizeTo(QSize(1920, 1040));
    const auto *next = m_fixture->find<QToolButton>(QStringLiteral("btnNext"));
    for (int index = 0; index < MainWindow::ResultsPageIndex; ++index) {
        showPage(index);
        QCOMPARE(page(index).size(), designedPage);
        QVERIFY(std::abs(page(index).geometry().center().x() - room().center().x()) <= 1);
        QVERIFY(std::abs(page(index).geometry().center().y() - room().center().y()) <= 1);
        // Next Page floats over the page where it was designed to be.
        QVERIFY(page(index).geometry().contains(next->geometry()));
    }
}

int main(int argc, char *argv[])
{
    return OffscreenScreens::run({{"large", LargeScreen}}, argc, argv, [](int count, char **arguments) {
        TestRoomyWindow test;
        return QTest::qExec(&test, count, arguments);
    });
}

#include "tst_roomywindow.moc"
