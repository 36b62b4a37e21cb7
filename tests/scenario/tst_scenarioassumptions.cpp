// A scenario file saved under one assumption set and opened under another: the file stays as
// every reader knows it, and the planner is told the figures come from other assumptions.
#include "DataFileWriter.h"
#include "MainWindowFixture.h"
#include "scenario/Scenario.h"
#include "table/ResultsTable.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QTest>

namespace {

// The name useSet takes as the fixture's own table, not a set written to disk.
const QString Shipped = QStringLiteral("shipped");
const QString CountyFair = QStringLiteral("County fair, 3-min vaccination");
const QString Winter = QStringLiteral("Winter clinic");
// A single default row, used for the fixture and for every written set, so all sets give the same
// figures and differ only in their names.
const QByteArray DataFile = DataFileWriter::crlf({DataFileWriter::Row().line()});

} // namespace

class TestScenarioAssumptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Builds a fresh fixture before each test function and each data row, so a set chosen or a
    // file saved in one cannot affect the next.
    void init();
    void cleanup();

    void openingUnderAnotherSetSaysSo_data();
    void openingUnderAnotherSetSaysSo();
    void theLastSaveCounts();
    void aFileNeverSavedHereSaysNothing();

private:
    // The fixture's data file under the set of that name, as the session sees it.
    void useSet(const QString &name);
    void saveAs(const QString &path);
    // What opening the file told the planner.
    QStringList messagesOnOpening(const QString &path);
    QString path(const QString &name) const { return m_fixture->folder().filePath(name); }

    std::unique_ptr<MainWindowFixture> m_fixture;
};

void TestScenarioAssumptions::init()
{
    m_fixture = std::make_unique<MainWindowFixture>(DataFile);
}

void TestScenarioAssumptions::cleanup()
{
    m_fixture.reset();
}

void TestScenarioAssumptions::useSet(const QString &name)
{
    // The shipped set is the table the fixture loaded at start-up.
    if (name == Shipped) {
        m_fixture->window().setTable(m_fixture->table());
        return;
    }
    // Each name gets its own folder, keyed by the name's hash, holding a parameters file that
    // names the set and a copy of the data file; the table loaded from there is handed to the
    // window.
    const QString folder = QStringLiteral("set-") + QString::number(qHash(name));
    QDir(m_fixture->folder().path()).mkpath(folder);
    DataFileWriter::write(m_fixture->folder(), folder + QStringLiteral("/clinic-parameters.ini"),
                          "# Assumption set: " + name.toUtf8() + '\n');
    const TableLoadResult loaded =
        ResultsTable::load(DataFileWriter::write(m_fixture->folder(), folder + QStringLiteral("/Rostrel.csv"), DataFile));
    // If the set cannot load, every later check would be meaningless, so the run stops.
    if (!loaded)
        qFatal("the set's data file does not load");
    m_fixture->window().setTable(loaded.table());
}

// The scripted dialog answers the Save As request with the queued name.
void TestScenarioAssumptions::saveAs(const QString &file)
{
    m_fixture->dialogs().nextSaveNames.enqueue(file);
    m_fixture->find<QAction>(QStringLiteral("mnuFileSaveAs"))->trigger();
}

// Clears earlier messages first, so only what this open produced is returned, in order.
QStringList TestScenarioAssumptions::messagesOnOpening(const QString &file)
{
    m_fixture->dialogs().messages.clear();
    m_fixture->dialogs().nextOpenNames.enqueue(file);
    m_fixture->find<QAction>(QStringLiteral("mnuFileOpen"))->trigger();
    QStringList texts;
    for (const Dialogs::Message &message : m_fixture->dialogs().messages)
        texts << message.text;
    return texts;
}

// told is true exactly when the saving set and the opening set differ.
void TestScenarioAssumptions::openingUnderAnotherSetSaysSo_data()
{
    QTest::addColumn<QString>("savedUnder");
    QTest::addColumn<QString>("openedUnder");
    QTest::addColumn<QString>("openedAs"); // the name the open dialog gives
    QTest::addColumn<bool>("told");

    const QString plain = QStringLiteral("plan.RSC");
    QTest::newRow("shipped, then the planner's") << Shipped << CountyFair << plain << true;
    QTest::newRow("the planner's, then shipped") << CountyFair << Shipped << plain << true;
    QTest::newRow("one planner's set, then another") << CountyFair << Winter << plain << true;
    QTest::newRow("the same set") << CountyFair << CountyFair << plain << false;
    QTest::newRow("shipped both times") << Shipped << Shipped << plain << false;
    // The same file reached through "sub/..", which must still match the record of its save.
    QTest::newRow("the file by another path") << CountyFair << Shipped << QStringLiteral("sub/../plan.RSC") << true;
}

void TestScenarioAssumptions::openingUnderAnotherSetSaysSo()
{
    QFETCH(QString, savedUnder);
    QFETCH(QString, openedUnder);
    QFETCH(QString, openedAs);
    QFETCH(bool, told);

    // "sub" must exist for "sub/../plan.RSC" to resolve to the file.
    QDir(m_fixture->folder().path()).mkpath(QStringLiteral("sub"));
    useSet(savedUnder);
    saveAs(path(QStringLiteral("plan.RSC")));
    // The set is not in the file: older programs and colleagues read it as before.
    QCOMPARE(QFileInfo(path(QStringLiteral("plan.RSC"))).size(), 20);

    useSet(openedUnder);
    // The message names the saving set first and the opening set second.
    const QStringList expected =
        told ? QStringList{QStringLiteral("This scenario was saved under the assumptions \"%1\"; the figures shown are "
                                          "from \"%2\".")
                               .arg(savedUnder, openedUnder)}
             : QStringList();
    QCOMPARE(messagesOnOpening(path(openedAs)), expected);
    // Canonical paths are compared, because the scenario may keep the path as the dialog gave it,
    // "sub/.." included.
    QCOMPARE(QFileInfo(m_fixture->window().scenario().path()).canonicalFilePath(),
             QFileInfo(path(QStringLiteral("plan.RSC"))).canonicalFilePath());
}

// A second save under Winter replaces the record, so opening under Winter is silent and opening
// under County fair names Winter.
void TestScenarioAssumptions::theLastSaveCounts()
{
    const QString file = path(QStringLiteral("plan.RSC"));
    useSet(CountyFair);
    saveAs(file);
    useSet(Winter);
    saveAs(file);
    QCOMPARE(messagesOnOpening(file), QStringList());
    useSet(CountyFair);
    // Only the text before the semicolon is compared, the part that names the set the file was
    // saved under.
    QCOMPARE(messagesOnOpening(file).value(0).section(u';', 0, 0),
             QStringLiteral("This scenario was saved under the assumptions \"%1\"").arg(Winter));
}

void TestScenarioAssumptions::aFileNeverSavedHereSaysNothing()
{
    // A colleague's file: which set it was made under is not known, so nothing is claimed.
    const QString file = path(QStringLiteral("colleague.RSC"));
    // The file is written straight to disk with the current key, not through Save As, so no set
    // was recorded for it.
    DataFileWriter::write(m_fixture->folder(), QStringLiteral("colleague.RSC"), m_fixture->scenarioKey() + "\r\n");
    useSet(CountyFair);
    QCOMPARE(messagesOnOpening(file), QStringList());
    QCOMPARE(m_fixture->window().scenario().path(), file);
}

QTEST_MAIN(TestScenarioAssumptions)
#include "tst_scenarioassumptions.moc"
