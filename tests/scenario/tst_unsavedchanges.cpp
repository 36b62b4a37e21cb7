/*
 * Tests the question asked before New, Open or closing the window would drop unsaved changes. Each
 * case starts from a shown window with the default key. Cases that make a change pick physicians
 * 4, which gives ChangedKey and a modified scenario. They then queue answers and save names in
 * ScriptedDialogs, run one command, and check through wentOn whether it went ahead. Cancel, or Yes
 * followed by a cancelled or failed Save As, must keep the changes; No, or a Save As that
 * succeeds, lets the command go on.
 */
#include "DataFileWriter.h"
#include "MainWindowFixture.h"
#include "scenario/Scenario.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QTest>

using DataFileWriter::Row;

namespace {

// The keys differ only in byte 9: 3 physicians against 4.
const QByteArray DefaultKey("YYYYYYYYY#*%R\"%\"4*");
const QByteArray ChangedKey("YYYYYYYYY$*%R\"%\"4*");

// The three ways of giving up the scenario on screen.
enum class Command { New, Open, Close };

} // namespace

// Lets Command be a QTest data column.
Q_DECLARE_METATYPE(Command)

// New, Open and closing the window ask before the changes to the scenario are lost, and go on
// only when the changes are saved or the user does not want them.
class TestUnsavedChanges : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    // The first two tests share one data table holding the three commands.
    void unchangedScenarioIsGivenUpWithoutAQuestion_data() { commands(); }
    void unchangedScenarioIsGivenUpWithoutAQuestion();
    void cancelKeepsTheChanges_data() { commands(); }
    void cancelKeepsTheChanges();
    void saveThatDoesNotHappenKeepsTheChanges_data();
    void saveThatDoesNotHappenKeepsTheChanges();
    void noOrASaveLetsTheCommandGoOn_data();
    void noOrASaveLetsTheCommandGoOn();

private:
    static void commands();
    void run(Command command);
    // Whether the command did its work after the question.
    bool wentOn(Command command) const;
    void expectChangesKept(Command command);
    QString path(const QString &name) const { return m_fixture->folder().filePath(name); }
    ScriptedDialogs &dialogs() { return m_fixture->dialogs(); }

    std::unique_ptr<MainWindowFixture> m_fixture;
};

void TestUnsavedChanges::init()
{
    m_fixture = std::make_unique<MainWindowFixture>(DataFileWriter::crlf({Row().line(), Row().input(9, "4").line()}));
    // The window is shown so that closing it can be detected through isVisible.
    m_fixture->window().show();
}

void TestUnsavedChanges::cleanup()
{
    m_fixture.reset();
}

void TestUnsavedChanges::commands()
{
    QTest::addColumn<Command>("command");
    QTest::newRow("New") << Command::New;
    QTest::newRow("Open") << Command::Open;
    QTest::newRow("closing the window") << Command::Close;
}

void TestUnsavedChanges::run(Command command)
{
    switch (command) {
    case Command::New: m_fixture->find<QAction>(QStringLiteral("mnuFileNew"))->trigger(); break;
    case Command::Open: m_fixture->find<QAction>(QStringLiteral("mnuFileOpen"))->trigger(); break;
    case Command::Close: m_fixture->window().close(); break;
    }
}

bool TestUnsavedChanges::wentOn(Command command) const
{
    switch (command) {
    // New went on if the lists are back at their starting items, Open if a file name was asked
    // for, and Close if the window was hidden.
    case Command::New: return m_fixture->scenarioKey() == DefaultKey;
    case Command::Open: return !m_fixture->dialogs().openRequests.isEmpty();
    case Command::Close: return !m_fixture->window().isVisible();
    }
    // Reached only for a value outside the enum.
    return false;
}

void TestUnsavedChanges::expectChangesKept(Command command)
{
    QVERIFY(!wentOn(command));
    QCOMPARE(m_fixture->scenarioKey(), ChangedKey);
    QVERIFY(m_fixture->window().scenario().isModified());
    // The physicians list still shows 4, the item the test chose.
    QCOMPARE(m_fixture->find<QComboBox>(QStringLiteral("cboResources_0"))->currentText(), QStringLiteral("4"));
}

void TestUnsavedChanges::unchangedScenarioIsGivenUpWithoutAQuestion()
{
    QFETCH(Command, command);
    // With no changes there is no question, so no message is recorded.
    run(command);
    QVERIFY(dialogs().messages.isEmpty());
    QVERIFY(wentOn(command));
}

void TestUnsavedChanges::cancelKeepsTheChanges()
{
    QFETCH(Command, command);
    // Index 1 of the physicians list is 4, which makes the key ChangedKey and the scenario
    // modified.
    m_fixture->find<QComboBox>(QStringLiteral("cboResources_0"))->setCurrentIndex(1);
    dialogs().nextAnswers.enqueue(Dialogs::Answer::Cancel);
    run(command);
    QCOMPARE(dialogs().messages.size(), 1);
    QCOMPARE(dialogs().messages[0].title, QStringLiteral("Save Changes?"));
    QCOMPARE(dialogs().messages[0].text, QStringLiteral("Do you wish to save the change made to this scenario?"));
    QCOMPARE(dialogs().messages[0].buttons, Dialogs::Buttons::YesNoCancel);
    // Cancel stops before any Save As dialog is shown.
    QVERIFY(dialogs().saveRequests.isEmpty());
    expectChangesKept(command);
}

void TestUnsavedChanges::saveThatDoesNotHappenKeepsTheChanges_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("saveAsName"); // relative to the test's folder; empty: cancelled
    for (const auto &[name, command] : {std::pair{"New", Command::New}, std::pair{"Open", Command::Open},
                                        std::pair{"closing", Command::Close}}) {
        QTest::addRow("%s, Save As cancelled", name) << command << QString();
        // The folder named missing is never created, so writing the file there fails.
        QTest::addRow("%s, file cannot be written", name) << command << QStringLiteral("missing/plan.RSC");
    }
}

void TestUnsavedChanges::saveThatDoesNotHappenKeepsTheChanges()
{
    QFETCH(Command, command);
    QFETCH(QString, saveAsName);
    m_fixture->find<QComboBox>(QStringLiteral("cboResources_0"))->setCurrentIndex(1);
    dialogs().nextAnswers.enqueue(Dialogs::Answer::Yes);
    dialogs().nextSaveNames.enqueue(saveAsName.isEmpty() ? QString() : path(saveAsName));
    run(command);
    // Yes led to exactly one Save As dialog. When that save did not happen, the command stopped
    // and the scenario kept no path.
    QCOMPARE(dialogs().saveRequests.size(), 1);
    expectChangesKept(command);
    QVERIFY(m_fixture->window().scenario().path().isEmpty());
}

void TestUnsavedChanges::noOrASaveLetsTheCommandGoOn_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<Dialogs::Answer>("answer");
    for (const auto &[name, command] : {std::pair{"New", Command::New}, std::pair{"Open", Command::Open},
                                        std::pair{"closing", Command::Close}}) {
        QTest::addRow("%s, No", name) << command << Dialogs::Answer::No;
        QTest::addRow("%s, Yes", name) << command << Dialogs::Answer::Yes;
    }
}

void TestUnsavedChanges::noOrASaveLetsTheCommandGoOn()
{
    QFETCH(Command, command);
    QFETCH(Dialogs::Answer, answer);
    m_fixture->find<QComboBox>(QStringLiteral("cboResources_0"))->setCurrentIndex(1);
    dialogs().nextAnswers.enqueue(answer);
    // The save name is queued for both answers; with No it goes unused and no file appears.
    dialogs().nextSaveNames.enqueue(path(QStringLiteral("kept.RSC")));
    run(command);
    QVERIFY(wentOn(command));
    const bool saved = answer == Dialogs::Answer::Yes;
    // The file exists only after Yes, and then holds the changed key followed by CRLF.
    QCOMPARE(QFileInfo::exists(path(QStringLiteral("kept.RSC"))), saved);
    if (saved)
        QCOMPARE(DataFileWriter::read(path(QStringLiteral("kept.RSC"))), ChangedKey + "\r\n");
}

QTEST_MAIN(TestUnsavedChanges)
#include "tst_unsavedchanges.moc"
