/*
 * Checks where the main window opens on a desktop of a 1920x1080 primary screen with a 640x480
 * screen to its right. Most tests write the four Main* keys through store() and then build a new
 * window through openedPlacement(), so the geometry is judged before anything is shown. The
 * first-run test instead shows the fixture's own window and walks its pages. init() gives each
 * test function a new fixture, and cleanup() drops it.
 */
#include "DataFileWriter.h"
#include "MainWindowFixture.h"
#include "OffscreenScreens.h"
#include "widgets/TabStrip.h"
#include "widgets/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <memory>

namespace {

// A large primary screen, and to its right a small one as on an old projector.
const QRect LargeScreen(0, 0, 1920, 1080);
// The left edge at 1920 is one past the large screen's last column, so the two screens touch with
// no gap or overlap.
const QRect SmallScreen(1920, 0, 640, 480);

} // namespace

// Where the main window opens, on a desktop of two screens of the test's making.
class TestPlacement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void firstRunShowsTheWholeDesignCentred();
    void unusablePlacementOpensAsTheFirstRun_data();
    void unusablePlacementOpensAsTheFirstRun();
    void storedPlacementIsKeptWhereItFits();
    void storedPlacementIsBroughtOntoItsScreen_data();
    void storedPlacementIsBroughtOntoItsScreen();

private:
    void store(const QStringList &values);
    QRect openedPlacement();

    std::unique_ptr<MainWindowFixture> m_fixture;
};

void TestPlacement::initTestCase()
{
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), LargeScreen);
}

void TestPlacement::init()
{
    // The fixture is given a data file of a single default Row, ended by CRLF.
    m_fixture = std::make_unique<MainWindowFixture>(DataFileWriter::crlf({DataFileWriter::Row().line()}));
}

void TestPlacement::cleanup()
{
    m_fixture.reset();
}

void TestPlacement::store(const QStringList &values)
{
    // Values match these keys by position: index 0 is the left edge and index 3 the height. An
    // empty string leaves its key unwritten, which is how a test stores only some of them.
    const char *keys[] = {"MainLeft", "MainTop", "MainWidth", "MainHeight"};
    QSettings &settings = m_fixture->settings();
    settings.beginGroup(QStringLiteral("Settings"));
    for (int i = 0; i < values.size(); ++i) {
        if (!values[i].isEmpty())
            settings.setValue(QLatin1String(keys[i]), values[i]);
    }
    settings.endGroup();
}

QRect TestPlacement::openedPlacement()
{
    // The window reads whatever store() wrote and is destroyed on return; only the geometry it
    // chose is kept.
    MainWindow window(m_fixture->dialogs(), m_fixture->settings(), m_fixture->systemInfo());
    return window.geometry();
}

void TestPlacement::firstRunShowsTheWholeDesignCentred()
{
    MainWindow &window = m_fixture->window();
    QCOMPARE(window.geometry().center(), LargeScreen.center());
    window.show();
    // Every control of every page is within the window's central area, not cut by its edges.
    const QWidget *central = window.centralWidget();
    auto *tabs = m_fixture->find<TabStrip>(QStringLiteral("Tabs"));
    for (int page = 0; page < MainWindow::PageCount; ++page) {
        tabs->select(page);
        const QWidget *frame = m_fixture->find<QWidget>(QStringLiteral("Page_%1").arg(page));
        for (const QWidget *control : frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // mapTo gives the control's top-left in central-widget coordinates, so the rectangle
            // can be compared with central->rect().
            const QRect placed(control->mapTo(central, QPoint()), control->size());
            // An overlay spanning the page (the leader lines) follows its size wherever it is cut.
            if (control->isVisibleTo(frame) && control->geometry() != frame->rect())
                QVERIFY2(central->rect().contains(placed), qPrintable(control->objectName()));
        }
    }
}

void TestPlacement::unusablePlacementOpensAsTheFirstRun_data()
{
    QTest::addColumn<QStringList>("stored");
    // One value that is not a number must make the window ignore all four stored values, even
    // though the other three are usable.
    QTest::newRow("not a number") << QStringList{QStringLiteral("left"), QStringLiteral("1200"), QStringLiteral("9000"),
                                                 QStringLiteral("7500")};
    // At the 15 per pixel used below, 9000000 is 600000 pixels, far beyond both screens.
    QTest::newRow("off every screen") << QStringList{QStringLiteral("9000000"), QStringLiteral("9000000"),
                                                     QStringLiteral("9000"), QStringLiteral("7500")};
}

void TestPlacement::unusablePlacementOpensAsTheFirstRun()
{
    QFETCH(QStringList, stored);
    const QRect firstRun = openedPlacement();
    store(stored);
    QCOMPARE(openedPlacement(), firstRun);
}

void TestPlacement::storedPlacementIsKeptWhereItFits()
{
    store({QStringLiteral("1500"), QStringLiteral("1200"), QStringLiteral("9000"), QStringLiteral("7500")});
    QCOMPARE(openedPlacement(), Twips::rect(1500, 1200, 9000, 7500));
    // Only the size stored: the size is kept, wherever the window then opens.
    init();
    store({QString(), QString(), QStringLiteral("9000"), QStringLiteral("7500")});
    const QRect sizeOnly = openedPlacement();
    QCOMPARE(sizeOnly.size(), Twips::rect(0, 0, 9000, 7500).size());
    QVERIFY(LargeScreen.contains(sizeOnly));
}

void TestPlacement::storedPlacementIsBroughtOntoItsScreen_data()
{
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<QRect>("screen");
    // 1'000'000'000 / 15 is 66666666 pixels, stored as 999999990. The expected size is 1920x700:
    // the width is cut to the screen and the height kept.
    QTest::newRow("a billion twips wide") << QRect(100, 50, 1'000'000'000 / 15, 700) << LargeScreen;
    // The left edge at 2520 is on the small screen, which ends at 2559, so the window must be
    // moved back and cut to 640x480.
    QTest::newRow("mostly right of the small screen") << QRect(2520, 400, 1000, 800) << SmallScreen;
    // 1000x800 fits the large screen, so only the position changes.
    QTest::newRow("above and left of the large screen") << QRect(-900, -500, 1000, 800) << LargeScreen;
}

void TestPlacement::storedPlacementIsBroughtOntoItsScreen()
{
    QFETCH(QRect, stored);
    QFETCH(QRect, screen);
    // The pixel rectangle is stored multiplied by 15; the width is widened to qint64 before the
    // multiplication.
    store({QString::number(stored.x() * 15), QString::number(stored.y() * 15), QString::number(qint64(stored.width()) * 15),
           QString::number(stored.height() * 15)});
    const QRect opened = openedPlacement();
    QVERIFY(screen.contains(opened));
    // As much of the stored size as the screen has room for.
    QCOMPARE(opened.size(), stored.size().boundedTo(screen.size()));
}

int main(int argc, char *argv[])
{
    return OffscreenScreens::run({{"large", LargeScreen}, {"small", SmallScreen}}, argc, argv, [](int count, char **arguments) {
        TestPlacement test;
        return QTest::qExec(&test, count, arguments);
    });
}

#include "tst_placement.moc"
