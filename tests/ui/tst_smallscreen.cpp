/*
 * Opens the main window, or one window reached through a named menu action, on a single 800x600
 * offscreen screen. It checks that the window's frame and each of its visible buttons lie wholly
 * on that screen. Each row builds its own fixture. The assumption store's folder is emptied before
 * the first row and after the last.
 */
#include "DataFileWriter.h"
#include "MainWindowFixture.h"
#include "OffscreenScreens.h"
#include "assumptions/AssumptionStore.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace {

// An old laptop's or a projector's screen.
const QRect SmallScreen(0, 0, 800, 600);

// A window and every button it shows, as a planner on the small screen would miss them.
QStringList partsOffTheScreen(const QWidget &window)
{
    QStringList missing;
    // frameGeometry includes the window frame, so a title bar pushed above the screen counts as
    // off it.
    if (!SmallScreen.contains(window.frameGeometry()))
        missing << QStringLiteral("%1 at %2,%3 %4x%5")
                       .arg(window.objectName())
                       .arg(window.frameGeometry().x())
                       .arg(window.frameGeometry().y())
                       .arg(window.frameGeometry().width())
                       .arg(window.frameGeometry().height());
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        // Buttons that belong to another top-level window parented under this one are skipped;
        // that window is checked in its own row, if at all.
        if (!button->isVisibleTo(&window) || button->window() != &window)
            continue;
        // mapToGlobal gives screen coordinates, which is what SmallScreen is expressed in.
        const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
        if (!SmallScreen.contains(onScreen))
            missing << QStringLiteral("%1 of %2").arg(button->text(), window.objectName());
    }
    return missing;
}

} // namespace

// Every window the planner opens from the main window fits an 800x600 screen, buttons and all.
class TestSmallScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void everyWindowFits_data();
    void everyWindowFits();
};

void TestSmallScreen::initTestCase()
{
    // Test mode moves the standard locations away from the user's real ones, so the removal below
    // touches only test data.
    QStandardPaths::setTestModeEnabled(true);
    QDir(AssumptionStore::ofThisUser().folder()).removeRecursively();
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), SmallScreen);
}

void TestSmallScreen::cleanupTestCase()
{
    QDir(AssumptionStore::ofThisUser().folder()).removeRecursively();
}

void TestSmallScreen::everyWindowFits_data()
{
    QTest::addColumn<QString>("action");
    // An empty action means the main window itself is checked, and nothing is triggered.
    QTest::newRow("main window") << QString();
    QTest::newRow("find staffing") << QStringLiteral("mnuToolsFindStaffing");
    QTest::newRow("compare scenarios") << QStringLiteral("mnuToolsCompareScenarios");
    QTest::newRow("clinic assumptions") << QStringLiteral("mnuToolsClinicAssumptions");
    QTest::newRow("clinic day") << QStringLiteral("mnuToolsClinicDay");
    QTest::newRow("plan campaign") << QStringLiteral("mnuToolsPlanCampaign");
    QTest::newRow("assumption sets") << QStringLiteral("mnuToolsAssumptionSets");
}

void TestSmallScreen::everyWindowFits()
{
    QFETCH(QString, action);
    MainWindowFixture fixture(DataFileWriter::crlf({DataFileWriter::Row().line()}));
    fixture.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window()));

    QWidget *opened = &fixture.window();
    if (!action.isEmpty()) {
        // The window that opened is found as a visible top-level widget missing from this list. If
        // several appear, the last one found is checked.
        const QWidgetList before = QApplication::topLevelWidgets();
        fixture.find<QAction>(action)->trigger();
        opened = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && !before.contains(widget))
                opened = widget;
        }
        QVERIFY2(opened, "no window opened");
        QVERIFY(QTest::qWaitForWindowExposed(opened));
    }
    const QStringList missing = partsOffTheScreen(*opened);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral("; "))));
}

int main(int argc, char *argv[])
{
    return OffscreenScreens::run({{"small", SmallScreen}}, argc, argv, [](int count, char **arguments) {
        TestSmallScreen test;
        return QTest::qExec(&test, count, arguments);
    });
}

#include "tst_smallscreen.moc"
