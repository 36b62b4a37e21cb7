/*
 * Drives File > Scenario Title and Notes and the Save, Save As, New and Open commands through a
 * MainWindowFixture whose ScriptedDialogs supply queued answers and record what was shown. The
 * title and notes live in a companion file at ScenarioNotesFile::pathFor, while the scenario file
 * keeps only the key and CRLF. The tests check when notes mark the scenario modified, that saving
 * without notes removes an old companion, and that a damaged or unwritable companion is reported
 * without losing the key. The last case drives ScenarioNotesDialog directly to check how it trims
 * typed text.
 */
#include "DataFileWriter.h"
#include "dialogs/ScenarioNotesDialog.h"
#include "MainWindowFixture.h"
#include "scenario/Scenario.h"
#include "scenario/ScenarioFile.h"
#include "scenario/ScenarioNotesFile.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using DataFileWriter::Row;

namespace {

// The two keys differ only in byte 9: '#' for 3 physicians, '$' for the 4 offered by the second
// data row.
const QByteArray DefaultKey("YYYYYYYYY#*%R\"%\"4*");
const QByteArray OtherKey("YYYYYYYYY$*%R\"%\"4*");
// The en dash and the line break check that text beyond ASCII and across lines survives the
// companion file.
const ScenarioNotes Titled{QStringLiteral("Hall B – Saturday"), QStringLiteral("Two doors,\nsix tables.")};

} // namespace

// File > Scenario Title and Notes, and how Save, Save As and Open keep them beside the file.
class TestScenarioNotes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    // Resetting here destroys the window before the next init builds a new one.
    void cleanup() { m_fixture.reset(); }

    void titleIsAChangeSavedBesideTheScenarioFile();
    void cancelledDialogChangesNothing();
    void savingWithoutTitleLeavesNoStaleCompanion();
    void damagedCompanionStillOpensTheScenario();
    void companionThatCannotBeWrittenKeepsTheScenarioChanged();
    void dialogShowsTheNotesAndTrimsWhatWasTyped();

private:
    void trigger(const char *action) { m_fixture->find<QAction>(QLatin1String(action))->trigger(); }
    void editNotes(const ScenarioNotes &notes)
    {
        // Notes are queued before the trigger because the dialog is asked for them while the
        // action runs; save and open names follow the same order.
        dialogs().nextNotes.enqueue(notes);
        trigger("mnuFileTitleNotes");
    }
    void saveAs(const QString &file)
    {
        dialogs().nextSaveNames.enqueue(file);
        trigger("mnuFileSaveAs");
    }
    void open(const QString &file)
    {
        dialogs().nextOpenNames.enqueue(file);
        trigger("mnuFileOpen");
    }
    QString path(const QString &name) const { return m_fixture->folder().filePath(name); }
    ScriptedDialogs &dialogs() { return m_fixture->dialogs(); }
    const Scenario &scenario() const { return m_fixture->window().scenario(); }

    std::unique_ptr<MainWindowFixture> m_fixture;
};

void TestScenarioNotes::init()
{
    // The second row's 4 at field 9 gives the physicians list a second item, which the tests use
    // to reach OtherKey.
    m_fixture = std::make_unique<MainWindowFixture>(DataFileWriter::crlf({Row().line(), Row().input(9, "4").line()}));
}

void TestScenarioNotes::titleIsAChangeSavedBesideTheScenarioFile()
{
    editNotes(Titled);
    // The dialog first showed empty notes, as a new scenario has none, and accepting a title marks
    // the scenario modified.
    QCOMPARE(dialogs().notesShown, QList<ScenarioNotes>{ScenarioNotes{}});
    QVERIFY(scenario().isModified());

    const QString plan = path(QStringLiteral("plan.RSC"));
    saveAs(plan);
    QVERIFY(!scenario().isModified());
    // The scenario file stays the 20 bytes every version reads.
    QCOMPARE(DataFileWriter::read(plan), DefaultKey + "\r\n");
    // The title is read back from the companion alone, located from the scenario file's path.
    QCOMPARE(ScenarioNotesFile::read(plan).notes, Titled);

    trigger("mnuFileNew");
    // New clears the notes, so the Open below must restore them from the companion.
    QVERIFY(scenario().notes().isEmpty());
    open(plan);
    QCOMPARE(scenario().notes(), Titled);
    QVERIFY(!scenario().isModified());
    QCOMPARE(dialogs().messages.size(), 1); // that it was saved, and nothing about the title
    // The dialog starts from what the scenario has.
    trigger("mnuFileTitleNotes");
    QCOMPARE(dialogs().notesShown.last(), Titled);
}

void TestScenarioNotes::cancelledDialogChangesNothing()
{
    trigger("mnuFileTitleNotes");
    QCOMPARE(dialogs().notesShown.size(), 1);
    QVERIFY(!scenario().isModified());
    // The same title again is no change either.
    editNotes({});
    QVERIFY(!scenario().isModified());
}

void TestScenarioNotes::savingWithoutTitleLeavesNoStaleCompanion()
{
    const QString plan = path(QStringLiteral("plan.RSC"));
    editNotes(Titled);
    saveAs(plan);
    QVERIFY(QFileInfo::exists(ScenarioNotesFile::pathFor(plan)));

    // An untitled scenario saved over the file: the old title must not come back with it.
    trigger("mnuFileNew");
    // Index 1 of the physicians list is 4, so the file saved next holds OtherKey.
    m_fixture->find<QComboBox>(QStringLiteral("cboResources_0"))->setCurrentIndex(1);
    saveAs(plan);
    QCOMPARE(DataFileWriter::read(plan), OtherKey + "\r\n");
    QVERIFY(!QFileInfo::exists(ScenarioNotesFile::pathFor(plan)));

    // Nor does a title the planner cleared.
    editNotes(Titled);
    trigger("mnuFileSave");
    QVERIFY(QFileInfo::exists(ScenarioNotesFile::pathFor(plan)));
    // Clearing saved notes counts as a change, and the Save after it removes the companion.
    editNotes({});
    QVERIFY(scenario().isModified());
    trigger("mnuFileSave");
    QVERIFY(!QFileInfo::exists(ScenarioNotesFile::pathFor(plan)));
    trigger("mnuFileNew");
    open(plan);
    QVERIFY(scenario().notes().isEmpty());
}

void TestScenarioNotes::damagedCompanionStillOpensTheScenario()
{
    const QString plan = DataFileWriter::write(m_fixture->folder(), QStringLiteral("plan.RSC"), OtherKey + "\r\n");
    // The companion is cut off inside a string, so its JSON cannot be parsed.
    DataFileWriter::write(m_fixture->folder(), QStringLiteral("plan.RSC.notes"), "{\"title\": \"Hall");
    open(plan);
    QCOMPARE(m_fixture->scenarioKey(), OtherKey);
    QCOMPARE(scenario().path(), plan);
    QVERIFY(scenario().notes().isEmpty());
    QVERIFY(!scenario().isModified());
    // One beep and one warning naming the companion's path; the scenario itself still opened
    // unmodified, with its key and its path.
    QCOMPARE(dialogs().beeps, 1);
    QCOMPARE(dialogs().messages.size(), 1);
    QCOMPARE(dialogs().messages[0].icon, Dialogs::Icon::Warning);
    QVERIFY2(dialogs().messages[0].text.contains(ScenarioNotesFile::pathFor(plan)), qPrintable(dialogs().messages[0].text));
}

void TestScenarioNotes::companionThatCannotBeWrittenKeepsTheScenarioChanged()
{
    const QString plan = path(QStringLiteral("plan.RSC"));
    // A folder standing at the companion's path makes writing the notes fail.
    QVERIFY(QDir(m_fixture->folder().path()).mkdir(QStringLiteral("plan.RSC.notes")));
    editNotes(Titled);
    saveAs(plan);
    // Because the notes were not saved, the scenario stays modified and keeps no path, even though
    // the key file was written.
    QVERIFY(scenario().isModified());
    QVERIFY(scenario().path().isEmpty());
    QCOMPARE(dialogs().messages.size(), 1);
    const QString told = dialogs().messages[0].text;
    QVERIFY2(told.contains(ScenarioNotesFile::pathFor(plan)) && told.contains(QLatin1String("was saved")), qPrintable(told));
    // The folder is left in place, not replaced by a file.
    QVERIFY(QFileInfo(ScenarioNotesFile::pathFor(plan)).isDir());
    // The plan itself is on disk, as the message says.
    QCOMPARE(ScenarioFile::readKey(plan).value_or(QByteArray()), m_fixture->scenarioKey());
}

void TestScenarioNotes::dialogShowsTheNotesAndTrimsWhatWasTyped()
{
    ScenarioNotesDialog dialog(Titled);
    auto *title = dialog.findChild<QLineEdit *>(QStringLiteral("txtScenarioTitle"));
    auto *notes = dialog.findChild<QPlainTextEdit *>(QStringLiteral("txtScenarioNotes"));
    QVERIFY(title && notes);
    // With nothing typed, edited() returns exactly the notes the dialog was given.
    QCOMPARE(dialog.edited(), Titled);

    title->setText(QStringLiteral("  Hall C \t"));
    notes->setPlainText(QStringLiteral("\nFirst line\nsecond line\n\n"));
    // Spaces and tabs around the title and blank lines at either end of the notes are dropped,
    // while the line break inside the notes stays.
    QCOMPARE(dialog.edited(), (ScenarioNotes{QStringLiteral("Hall C"), QStringLiteral("First line\nsecond line")}));
    // Blanks are no title: the scenario goes by its file's name again.
    title->setText(QStringLiteral("   "));
    notes->setPlainText(QStringLiteral(" \n "));
    QVERIFY(dialog.edited().isEmpty());
}

QTEST_MAIN(TestScenarioNotes)
#include "tst_scenarionotes.moc"
