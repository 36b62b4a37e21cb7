/*
 * Drives openMainWindow end to end, with scripted dialogs, a recording of system info and a
 * settings file in a temporary folder. It covers a missing data file, a file with rows, a file
 * with only a heading line, and a starting set that carries notes. Each case inspects the messages
 * collected by ScriptedDialogs and searches the top-level widgets for a MainWindow and for the
 * splash window, which must be gone once startup has ended. A separate case checks the splash
 * window's size, its lack of a frame and how its progress bar responds to ProgressBarIndicator.
 */
#include "DataFileWriter.h"
#include "RecordingSystemInfo.h"
#include "ScriptedDialogs.h"
#include "assumptions/StartingSet.h"
#include "startup/ApplicationFont.h"
#include "startup/Startup.h"
#include "table/ResultsTable.h"
#include "widgets/ProgressBarIndicator.h"
#include "widgets/SplashWindow.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QProgressBar>
#include <QSettings>
#include <QTest>

class TestStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before all cases, so every window the cases build is created after the application
    // font is in place.
    void initTestCase() { ApplicationFont::install(); }
    void missingDataFileEndsWithoutMainWindow();
    void dataFileHandsOverToShownMainWindow();
    void fileWithoutDataRowsEndsWithoutMainWindow();
    void notesOfTheStartingSetAreShownWithTheWindow();
    void splashBarHiddenUntilLoadingStarts();

private:
    QList<MainWindow *> mainWindows() const;
    QWidget *splashWindow() const;
};

// Finds the splash window by its object name among the top-level widgets. It returns nullptr when
// none is open, which is how the startup cases check that it was closed.
QWidget *TestStartup::splashWindow() const
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("frmSplash"))
            return widget;
    }
    return nullptr;
}

// Collects every top-level widget that is a MainWindow. An empty list after a failed startup shows
// that no half-built window was left open.
QList<MainWindow *> TestStartup::mainWindows() const
{
    QList<MainWindow *> found;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<MainWindow *>(widget))
            found << window;
    }
    return found;
}

void TestStartup::missingDataFileEndsWithoutMainWindow()
{
    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    RecordingSystemInfo systemInfo;
    QSettings settings(folder.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
    // The temporary folder holds no Rostrel.csv and the starting set carries no notes, so the
    // missing-file error is the only message expected.
    const auto window = openMainWindow(dialogs, settings, systemInfo, StartingSet{folder.path(), {}});
    QVERIFY(!window);
    QCOMPARE(dialogs.messages.size(), 1);
    // The path is left out of what the user is shown.
    QCOMPARE(dialogs.messages[0].text,
             QStringLiteral("Error: Rostrel data file was not found!.\r\nInstallation may be incomplete!"));
    QCOMPARE(dialogs.messages[0].title, QStringLiteral("ERROR"));
    QCOMPARE(dialogs.messages[0].icon, Dialogs::Icon::Critical);
    QCOMPARE(dialogs.messages[0].buttons, Dialogs::Buttons::Ok);
    QVERIFY(mainWindows().isEmpty());
    QVERIFY(!splashWindow());
}

void TestStartup::dataFileHandsOverToShownMainWindow()
{
    QTemporaryDir folder;
    DataFileWriter::write(folder, QStringLiteral("Rostrel.csv"),
                          DataFileWriter::crlf({DataFileWriter::Row().line(), DataFileWriter::Row().input(9, "4").line()}));
    ScriptedDialogs dialogs;
    RecordingSystemInfo systemInfo;
    QSettings settings(folder.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
    const auto window = openMainWindow(dialogs, settings, systemInfo, StartingSet{folder.path(), {}});
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(dialogs.messages.isEmpty());
    // Reaching the loaded table and a resource combo box through the window shows that the data
    // was handed over, not merely that a window opened.
    QCOMPARE(window->table()->getInputValues(10)->size(), 2);
    QCOMPARE(window->findChild<QComboBox *>(QStringLiteral("cboResources_0"))->count(), 2);
    QVERIFY(!splashWindow());
}

void TestStartup::fileWithoutDataRowsEndsWithoutMainWindow()
{
    QTemporaryDir folder;
    // The returned path is kept because this message, unlike the missing-file error, names the
    // file.
    const QString path = DataFileWriter::write(folder, QStringLiteral("Rostrel.csv"), "a heading line only\r\n");
    ScriptedDialogs dialogs;
    RecordingSystemInfo systemInfo;
    QSettings settings(folder.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
    const auto window = openMainWindow(dialogs, settings, systemInfo, StartingSet{folder.path(), {}});
    QVERIFY(!window);
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].text,
             QStringLiteral("The data file %1 holds no scenario rows.\r\nInstallation may be incomplete!").arg(path));
    QCOMPARE(dialogs.messages[0].title, QStringLiteral("ERROR"));
    QCOMPARE(dialogs.messages[0].icon, Dialogs::Icon::Critical);
    QVERIFY(mainWindows().isEmpty());
    QVERIFY(!splashWindow());
}

void TestStartup::notesOfTheStartingSetAreShownWithTheWindow()
{
    QTemporaryDir folder;
    DataFileWriter::write(folder, QStringLiteral("Rostrel.csv"), DataFileWriter::crlf({DataFileWriter::Row().line()}));
    ScriptedDialogs dialogs;
    RecordingSystemInfo systemInfo;
    QSettings settings(folder.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
    // A note worded as StartingSet::choose words it when an assumption set is passed over. The
    // window still opens, and the note is shown once, as a warning.
    const QString passedOver = QStringLiteral("Your assumption set \"County fair\" cannot be used: ...");
    const auto window = openMainWindow(dialogs, settings, systemInfo, StartingSet{folder.path(), {passedOver}});
    QVERIFY(window && window->isVisible());
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].text, passedOver);
    QCOMPARE(dialogs.messages[0].icon, Dialogs::Icon::Warning);
}

void TestStartup::splashBarHiddenUntilLoadingStarts()
{
    SplashWindow splash;
    splash.show();
    QCOMPARE(splash.size(), QSize(384, 306));
    QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
    // The bar stays hidden until a ProgressBarIndicator makes it visible when loading starts.
    QVERIFY(!splash.pb().isVisible());

    ProgressBarIndicator progress(splash.pb());
    progress.makeVisible();
    QVERIFY(splash.pb().isVisible());
    // The fractional value is cut, not rounded, so 42.9 shows as 42 and not 43.
    progress.setValue(42.9f);
    QCOMPARE(splash.pb().value(), 42);
    progress.setValue(250.0f); // a file that grew while it was read
    // Values above the range are clamped, so 250 shows as 100.
    QCOMPARE(splash.pb().value(), 100);
}

// These cases create windows, so they need a full QApplication.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
