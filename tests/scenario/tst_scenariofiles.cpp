/*
 * Exercises the File menu's New, Open, Save and Save As through a MainWindowFixture whose scripted
 * dialogs answer from queues and record each request, message and beep. A scenario file holds the
 * scenario's key as its last line: opening applies that key and path, and saving writes the key
 * followed by CRLF. changeScenario selects the data file's second value on resources list 0, which
 * turns DefaultKey into OtherKey and marks the scenario modified. A failed open leaves the
 * scenario as it was, and a failed write keeps it modified with its path unchanged; init gives
 * each test a fresh fixture.
 */
#include "DataFileWriter.h"
#include "MainWindowFixture.h"
#include "scenario/Scenario.h"
#include "ScratchDisk.h"
#include "widgets/TabStrip.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

using DataFileWriter::Row;

namespace {

// The status bar's usual text; tests check that it comes back after a save or an open.
const QString VersionNote = QStringLiteral("Rostrel Vodozerezor (Please note: version 1.0 is still available)");
const QByteArray DefaultKey("YYYYYYYYY#*%R\"%\"4*");
// The key after changeScenario; it differs from DefaultKey in one character.
const QByteArray OtherKey("YYYYYYYYY$*%R\"%\"4*");

} // namespace

class TestScenarioFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void saveAsAfterNewWritesTwentyBytes();
    void saveOfUnchangedScenarioWritesNothing();
    void saveWritesToTheScenarioFile();
    void openAppliesTheLastLine_data();
    void openAppliesTheLastLine();
    void openRefusesOtherFiles_data();
    void openRefusesOtherFiles();
    void openOfMissingFileSaysNothing();
    void openTakesAFileWhoseNameStartsWithADot();
    void openPassesOverWhatIsNotAFile();
    void openOfARowTheDataFileLostWarnsAndStillTakesTheScenario();
    void newAsksBeforeLosingChanges();
    void openAsksAndYesSavesFirst();
    void failedWriteKeepsScenarioChanged();
    void failedSaveAsKeepsTheScenarioInItsFile();
    void saveAsOnAScratchDiskKeepsTheOldFile();

private:
    void trigger(const char *action) { m_fixture->find<QAction>(QLatin1String(action))->trigger(); }
    void changeScenario() { m_fixture->find<QComboBox>(QStringLiteral("cboResources_0"))->setCurrentIndex(1); }
    QString path(const QString &name) const { return m_fixture->folder().filePath(name); }
    QString statusText() const { return m_fixture->find<QLabel>(QStringLiteral("sbStatusBar_1"))->text(); }
    ScriptedDialogs &dialogs() { return m_fixture->dialogs(); }
    const Scenario &scenario() const { return m_fixture->window().scenario(); }

    std::unique_ptr<MainWindowFixture> m_fixture;
};

void TestScenarioFiles::init()
{
    // The rows differ only on input 9, so resources list 0 has a second item for changeScenario to
    // select.
    m_fixture = std::make_unique<MainWindowFixture>(DataFileWriter::crlf({Row().line(), Row().input(9, "4").line()}));
}

void TestScenarioFiles::cleanup()
{
    m_fixture.reset();
}

void TestScenarioFiles::saveAsAfterNewWritesTwentyBytes()
{
    changeScenario();
    dialogs().nextSaveNames.enqueue(path(QStringLiteral("plan.RSC")));
    // The scripted answer is No, so New drops the change and Save As then writes the default key.
    trigger("mnuFileNew"); // asks first: answered No
    // The message names the file alone; the status bar gives its full path meanwhile.
    QString statusWhileTold;
    // whileShown runs while the confirmation is on screen and captures the status bar at that
    // moment.
    dialogs().whileShown = [&](const Dialogs::Message &) { statusWhileTold = statusText(); };
    trigger("mnuFileSaveAs");
    QCOMPARE(statusWhileTold, path(QStringLiteral("plan.RSC")));
    // The file holds the key and CRLF, twenty bytes in all.
    QCOMPARE(DataFileWriter::read(path(QStringLiteral("plan.RSC"))), DefaultKey + "\r\n");
    QCOMPARE(dialogs().saveRequests.size(), 1);
    QCOMPARE(dialogs().saveRequests[0].title, QStringLiteral("Save As"));
    QCOMPARE(dialogs().saveRequests[0].filter, QStringLiteral("Rostrel Scenario (*.RSC)|*.RSC"));
    // A name typed without an extension must come back listed by Open's filter.
    QCOMPARE(dialogs().saveRequests[0].defaultSuffix, QStringLiteral("RSC"));
    QCOMPARE(dialogs().messages.last().text, QStringLiteral("The scenario was saved to the file: plan.RSC"));
    QCOMPARE(scenario().path(), path(QStringLiteral("plan.RSC")));
    QVERIFY(!scenario().isModified());
    // Once the message is gone, the status bar shows its usual text again.
    QCOMPARE(statusText(), VersionNote);
}

// Save with no change shows one message and asks for no file name.
void TestScenarioFiles::saveOfUnchangedScenarioWritesNothing()
{
    trigger("mnuFileSave");
    QCOMPARE(dialogs().messages.size(), 1);
    QCOMPARE(dialogs().messages[0].text,
             QStringLiteral("The scenario has not changed since last time.  No save is required."));
    QVERIFY(dialogs().saveRequests.isEmpty());
}

void TestScenarioFiles::saveWritesToTheScenarioFile()
{
    DataFileWriter::write(m_fixture->folder(), QStringLiteral("a.RSC"), DefaultKey + "\r\n");
    dialogs().nextOpenNames.enqueue(path(QStringLiteral("a.RSC")));
    trigger("mnuFileOpen");
    // The change after opening turns the key into OtherKey, and Save writes it back to a.RSC
    // without asking for a name.
    changeScenario();
    m_fixture->find<QAction>(QStringLiteral("mnuFileSave"))->trigger();
    QCOMPARE(DataFileWriter::read(path(QStringLiteral("a.RSC"))), OtherKey + "\r\n");
    QVERIFY(!scenario().isModified());
    QCOMPARE(dialogs().messages.last().text, QStringLiteral("The scenario was saved to the file: a.RSC"));
    QVERIFY(dialogs().saveRequests.isEmpty());
}

// Only the last line counts, whatever comes before it; CR, LF and CRLF endings are all accepted,
// with or without a final one.
void TestScenarioFiles::openAppliesTheLastLine_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("one line") << OtherKey + "\r\n";
    QTest::newRow("two lines") << "something else\r\n" + OtherKey + "\r\n";
    QTest::newRow("lone CR, no final end") << "x\r" + OtherKey;
    QTest::newRow("LF, as Unix editors write") << "x\n" + OtherKey + "\n";
}

void TestScenarioFiles::openAppliesTheLastLine()
{
    QFETCH(QByteArray, content);
    // Starts on page 2, so the return to page 0 after opening can be seen.
    m_fixture->find<TabStrip>(QStringLiteral("Tabs"))->select(2);
    DataFileWriter::write(m_fixture->folder(), QStringLiteral("s.RSC"), content);
    dialogs().nextOpenNames.enqueue(path(QStringLiteral("s.RSC")));
    trigger("mnuFileOpen");
    QCOMPARE(dialogs().openRequests[0].title, QStringLiteral("Open"));
    QCOMPARE(dialogs().openRequests[0].filter, QStringLiteral("Rostrel Scenarios (*.RSC)|*.RSC"));
    QCOMPARE(dialogs().openRequests[0].defaultSuffix, QStringLiteral("RSC"));
    QCOMPARE(m_fixture->scenarioKey(), OtherKey);
    // A successful open beeps once and shows no message.
    QCOMPARE(dialogs().beeps, 1);
    QVERIFY(dialogs().messages.isEmpty());
    QVERIFY(!scenario().isModified());
    QCOMPARE(scenario().path(), path(QStringLiteral("s.RSC")));
    QCOMPARE(m_fixture->find<TabStrip>(QStringLiteral("Tabs"))->selectedIndex(), 0);
    QCOMPARE(statusText(), VersionNote);
}

// Each row breaks one rule: an empty file, a key one character short or long, an empty last line
// after the key, a value no list offers, a station neither Y nor N, or 70000 bytes of Y.
void TestScenarioFiles::openRefusesOtherFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("17 characters") << OtherKey.left(17) + "\r\n";
    QTest::newRow("19 characters") << OtherKey + "Y\r\n";
    // A trailing empty line makes the empty line the last one, so the file is refused rather than
    // read from the line before it.
    QTest::newRow("empty line after the key") << OtherKey + "\r\n\r\n";
    QTest::newRow("empty LF line after the key") << OtherKey + "\n\n";
    QTest::newRow("value no list offers") << QByteArray("YYYYYYYYY~*%R\"%\"4*\r\n");
    QTest::newRow("one value offered, the next not") << QByteArray("YYYYYYYYY$") + char(99 + 32) + "%R\"%\"4*\r\n";
    QTest::newRow("station neither Y nor N") << QByteArray("yYYYYYYYY#*%R\"%\"4*\r\n");
    QTest::newRow("far too large") << QByteArray(70000, 'Y');
}

void TestScenarioFiles::openRefusesOtherFiles()
{
    QFETCH(QByteArray, content);
    const QString file = DataFileWriter::write(m_fixture->folder(), QStringLiteral("bad.RSC"), content);
    dialogs().nextOpenNames.enqueue(file);
    trigger("mnuFileOpen");
    QCOMPARE(dialogs().messages.size(), 1);
    // The message gives the full path and has a CRLF within its text; the scenario keeps its
    // default key, gains no path, and no beep sounds.
    QCOMPARE(dialogs().messages[0].text,
             QStringLiteral("File ") + file + QStringLiteral(" is not a Rostrel or is corrupted\r\nFile could not be open."));
    QCOMPARE(m_fixture->scenarioKey(), DefaultKey);
    QVERIFY(scenario().path().isEmpty());
    QCOMPARE(dialogs().beeps, 0);
}

// A missing file and a cancelled dialog, where no name is queued, both pass without a message; two
// open requests are still recorded.
void TestScenarioFiles::openOfMissingFileSaysNothing()
{
    dialogs().nextOpenNames.enqueue(path(QStringLiteral("none.RSC")));
    trigger("mnuFileOpen");
    trigger("mnuFileOpen"); // cancelled
    QVERIFY(dialogs().messages.isEmpty());
    QCOMPARE(dialogs().openRequests.size(), 2);
}

void TestScenarioFiles::openTakesAFileWhoseNameStartsWithADot()
{
    const QString file = DataFileWriter::write(m_fixture->folder(), QStringLiteral(".plan.RSC"), OtherKey + "\r\n");
    dialogs().nextOpenNames.enqueue(file);
    trigger("mnuFileOpen");
    QVERIFY(dialogs().messages.isEmpty());
    QCOMPARE(m_fixture->scenarioKey(), OtherKey);
    QCOMPARE(scenario().path(), file);
    QCOMPARE(dialogs().beeps, 1);
}

// A directory named like a scenario file and a device file are passed over with no message, no
// beep and no change to the scenario.
void TestScenarioFiles::openPassesOverWhatIsNotAFile()
{
    QVERIFY(QDir(m_fixture->folder().path()).mkdir(QStringLiteral("folder.RSC")));
    for (const QString &chosen : {path(QStringLiteral("folder.RSC")), QStringLiteral("/dev/null")}) {
        dialogs().nextOpenNames.enqueue(chosen);
        trigger("mnuFileOpen");
    }
    QVERIFY(dialogs().messages.isEmpty());
    QCOMPARE(dialogs().beeps, 0);
    QCOMPARE(m_fixture->scenarioKey(), DefaultKey);
    QVERIFY(scenario().path().isEmpty());
}

void TestScenarioFiles::openOfARowTheDataFileLostWarnsAndStillTakesTheScenario()
{
    // The data file loses the second row after start-up.
    DataFileWriter::write(m_fixture->folder(), QStringLiteral("Rostrel.csv"), DataFileWriter::crlf({Row().line()}));
    const QString file = DataFileWriter::write(m_fixture->folder(), QStringLiteral("s.RSC"), OtherKey + "\r\n");
    dialogs().nextOpenNames.enqueue(file);
    trigger("mnuFileOpen");
    // The open warns once, naming the data file's path, and still applies the key and path from
    // the scenario file.
    QCOMPARE(dialogs().messages.size(), 1);
    QCOMPARE(dialogs().messages[0].icon, Dialogs::Icon::Warning);
    QVERIFY(dialogs().messages[0].text.contains(path(QStringLiteral("Rostrel.csv"))));
    // The results page tells of the row again; the scenario is the file's.
    QCOMPARE(m_fixture->scenarioKey(), OtherKey);
    QCOMPARE(scenario().path(), file);
    QVERIFY(!scenario().isModified());
    QCOMPARE(dialogs().beeps, 1);
    QCOMPARE(statusText(), VersionNote);
}

void TestScenarioFiles::newAsksBeforeLosingChanges()
{
    changeScenario();
    // Answering No discards the change: the default key comes back and the scenario is unmodified.
    dialogs().nextAnswers.enqueue(Dialogs::Answer::No);
    trigger("mnuFileNew");
    QCOMPARE(dialogs().messages.size(), 1);
    QCOMPARE(dialogs().messages[0].title, QStringLiteral("Save Changes?"));
    QCOMPARE(dialogs().messages[0].text, QStringLiteral("Do you wish to save the change made to this scenario?"));
    QCOMPARE(dialogs().messages[0].buttons, Dialogs::Buttons::YesNoCancel);
    QCOMPARE(m_fixture->scenarioKey(), DefaultKey);
    QVERIFY(!scenario().isModified());
}

// Yes saves before opening: the scenario has no path, so Save As asks for a name, and the open
// that follows finds no queued name and is cancelled.
void TestScenarioFiles::openAsksAndYesSavesFirst()
{
    changeScenario();
    dialogs().nextAnswers.enqueue(Dialogs::Answer::Yes);
    dialogs().nextSaveNames.enqueue(path(QStringLiteral("kept.RSC")));
    trigger("mnuFileOpen");
    QCOMPARE(dialogs().saveRequests.size(), 1);
    QCOMPARE(dialogs().openRequests.size(), 1);
    // kept.RSC holds the changed key, saved before the open.
    QCOMPARE(DataFileWriter::read(path(QStringLiteral("kept.RSC"))), OtherKey + "\r\n");
}

void TestScenarioFiles::failedWriteKeepsScenarioChanged()
{
    QVERIFY(QDir(m_fixture->folder().path()).mkdir(QStringLiteral("folder.RSC")));
    changeScenario();
    // A directory cannot be written as a file, and a missing parent folder cannot be written into;
    // each attempt gives one message naming the target and no success message, and the scenario
    // stays modified.
    for (const QString &target : {path(QStringLiteral("folder.RSC")), path(QStringLiteral("missing/plan.RSC"))}) {
        dialogs().messages.clear();
        dialogs().nextSaveNames.enqueue(target);
        trigger("mnuFileSaveAs");
        QVERIFY(scenario().isModified());
        QCOMPARE(dialogs().messages.size(), 1);
        QVERIFY(dialogs().messages[0].text.contains(target));
        QVERIFY(!dialogs().messages[0].text.startsWith(QStringLiteral("The scenario was saved")));
    }
    // The failed save leaves the directory in place.
    QVERIFY(QFileInfo(path(QStringLiteral("folder.RSC"))).isDir());
}

void TestScenarioFiles::failedSaveAsKeepsTheScenarioInItsFile()
{
    const QString plan = path(QStringLiteral("plan.RSC"));
    dialogs().nextSaveNames.enqueue(plan);
    trigger("mnuFileSaveAs");
    changeScenario();
    dialogs().nextSaveNames.enqueue(path(QStringLiteral("missing/plan.RSC")));
    // The failed Save As keeps plan.RSC as the scenario's file, so a plain Save afterwards writes
    // there.
    trigger("mnuFileSaveAs");
    QCOMPARE(scenario().path(), plan);

    dialogs().messages.clear();
    trigger("mnuFileSave");
    QCOMPARE(DataFileWriter::read(plan), OtherKey + "\r\n");
    QCOMPARE(dialogs().messages.size(), 1);
    QCOMPARE(dialogs().messages[0].text, QStringLiteral("The scenario was saved to the file: plan.RSC"));
}

void TestScenarioFiles::saveAsOnAScratchDiskKeepsTheOldFile()
{
    const ScratchDisk disk;
    ROSTREL_REQUIRE_SCRATCH_DISK(disk);
    disk.put(QStringLiteral("old.RSC"), DefaultKey + "\r\n");
    // After disk.fill() the Save As over old.RSC must fail: the file keeps its earlier content,
    // one message reports something other than success, and the scenario stays modified.
    disk.fill();

    changeScenario();
    dialogs().nextSaveNames.enqueue(disk.filePath(QStringLiteral("old.RSC")));
    trigger("mnuFileSaveAs");
    QCOMPARE(DataFileWriter::read(disk.filePath(QStringLiteral("old.RSC"))), DefaultKey + "\r\n");
    QCOMPARE(dialogs().messages.size(), 1);
    QVERIFY(!dialogs().messages[0].text.startsWith(QStringLiteral("The scenario was saved")));
    QVERIFY(scenario().isModified());
}

QTEST_MAIN(TestScenarioFiles)
#include "tst_scenariofiles.moc"
