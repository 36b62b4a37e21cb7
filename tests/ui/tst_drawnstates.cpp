// How two hand-placed controls draw under the Fusion style: the Total staff frame with its title
// on the frame's line, and the Pin for Comparison button with a focus ring that can be seen.
#include "DataFileWriter.h"
#include "MainWindowFixture.h"
#include "widgets/ColourContrast.h"
#include "widgets/TabStrip.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>

#include <memory>

namespace {

// Rows of the image where some pixel in the columns given differs from the background.
QList<int> inkedRows(const QImage &image, int left, int right, QColor background)
{
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = left; x <= right; ++x) {
            if (ColourContrast::ratio(image.pixelColor(x, y), background) > 1.3) {
                rows.append(y);
                break;
            }
        }
    }
    return rows;
}

} // namespace

class TestDrawnStates : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void groupTitleSitsOnItsFrame();
    void pinButtonShowsItsFocus();

private:
    std::unique_ptr<MainWindowFixture> m_fixture;
};

void TestDrawnStates::initTestCase()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(QApplication::style());
}

void TestDrawnStates::init()
{
    m_fixture = std::make_unique<MainWindowFixture>(DataFileWriter::crlf({DataFileWriter::Row().line()}));
    m_fixture->window().show();
    QVERIFY(QTest::qWaitForWindowActive(&m_fixture->window()));
}

void TestDrawnStates::cleanup()
{
    m_fixture.reset();
}

void TestDrawnStates::groupTitleSitsOnItsFrame()
{
    m_fixture->find<TabStrip>(QStringLiteral("Tabs"))->select(0);
    QApplication::processEvents();
    auto *totals = m_fixture->find<QGroupBox>(QStringLiteral("frmTotalStaff"));
    const QImage image = totals->grab().toImage();
    const QColor background = image.pixelColor(image.width() / 2, image.height() / 2);
    const int titleWidth = totals->fontMetrics().horizontalAdvance(totals->title());
    // The title's band ends where the first control inside the box begins.
    int firstControl = totals->height();
    for (const QWidget *control : totals->findChildren<QWidget *>())
        firstControl = std::min(firstControl, control->y());

    // The top line, far to the right of the title, and the rows of the title's letters.
    const QList<int> line = inkedRows(image, image.width() - 20, image.width() - 20, background);
    QVERIFY(!line.isEmpty());
    const int lineRow = line.first();
    QList<int> title;
    for (int row : inkedRows(image, 4, titleWidth + 12, background)) {
        if (row < firstControl && !line.contains(row))
            title.append(row);
    }
    QVERIFY(!title.isEmpty());
    QVERIFY2(title.first() < lineRow && lineRow < title.last(),
             qPrintable(QStringLiteral("title in rows %1-%2, line at %3").arg(title.first()).arg(title.last()).arg(lineRow)));
}

void TestDrawnStates::pinButtonShowsItsFocus()
{
    m_fixture->find<TabStrip>(QStringLiteral("Tabs"))->select(MainWindow::ResultsPageIndex);
    QApplication::processEvents();
    auto *pin = m_fixture->find<QPushButton>(QStringLiteral("cmdPinForComparison"));
    // With a margin of the page around it: the ring must stand out there too.
    constexpr int Margin = 3;
    const QRect around = pin->geometry().adjusted(-Margin, -Margin, Margin, Margin);
    QWidget &page = *pin->parentWidget();
    const QImage unfocused = page.grab(around).toImage();
    pin->setFocus(Qt::TabFocusReason);
    QVERIFY(pin->hasFocus());
    const QImage focused = page.grab(around).toImage();
    const QColor pageColour = unfocused.pixelColor(0, 0);

    // Along the middle of each side, within the outer pixels of the button, some pixel of the
    // ring differs from the same pixel without focus, and from the page, by at least 3:1.
    struct Side
    {
        const char *name;
        QPoint start, step;
    };
    const int w = pin->width(), h = pin->height();
    for (const Side &side : {Side{"top", {Margin + w / 2, Margin}, {0, 1}},
                             Side{"bottom", {Margin + w / 2, Margin + h - 1}, {0, -1}},
                             Side{"left", {Margin, Margin + h / 2}, {1, 0}},
                             Side{"right", {Margin + w - 1, Margin + h / 2}, {-1, 0}}}) {
        double best = 0;
        for (int i = 0; i < 4; ++i) {
            const QPoint at = side.start + side.step * i;
            const QColor ring = focused.pixelColor(at);
            best = std::max(best, std::min(ColourContrast::ratio(ring, unfocused.pixelColor(at)),
                                           ColourContrast::ratio(ring, pageColour)));
        }
        QVERIFY2(best >= 3.0, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(side.name)).arg(best)));
    }
}

QTEST_MAIN(TestDrawnStates)
#include "tst_drawnstates.moc"
