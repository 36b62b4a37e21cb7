/*
 * Tests exporting results as CSV, from the File menu and from the command line's batch writer.
 * Each test starts from a fresh MainWindowFixture whose data file holds FirstRow then SecondRow. A
 * test queues answers on the fixture's scripted dialogs before triggering an action, because the
 * dialogs take their answers from those queues while the action runs. Written files are read back
 * with DataFileWriter::read and split into blocks with CsvReading. They are then compared with
 * blocks built straight from the rows, or with each other, and failure cases check for exactly one
 * warning and no leftover file.
 */
#include "CsvReading.h"
#include "DataFileWriter.h"
#include "MainWindowFixture.h"
#include "records/ScenarioRecord.h"
#include "startup/BatchReport.h"
#include "widgets/TabStrip.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTest>

using CsvReading::Block;
using DataFileWriter::Row;

namespace {

// The two data-file rows, in file order. SecondRow differs in input 9, which the sensitivity block
// shows as a physician count of 4 against FirstRow's 3, and it carries its own results.
const Row FirstRow = Row().result(18, "4321").result(20, "1500").result(29, "na");
const Row SecondRow = Row().input(9, "4").result(18, "987").result(21, "2.5");

// Builds the expected tables without the window. The row's CSV line is split at commas into
// fields, parsed as a ScenarioRecord, turned into ResultTables and then into blocks.
QList<Block> resultTablesOf(const Row &row)
{
    return CsvReading::blocksOf(ResultTables::of(ScenarioRecord::fromFields(row.line().split(','))));
}

// The blocks after the Scenario block, or none when the file does not read back.
QList<Block> tableBlocksIn(const QString &csv)
{
    // A failed parse and an empty parse both give an empty list. Comparisons then fail on content
    // instead of dereferencing a missing optional.
    const std::optional<QList<Block>> blocks = CsvReading::blocks(DataFileWriter::read(csv));
    return blocks && !blocks->isEmpty() ? blocks->mid(1) : QList<Block>();
}

} // namespace

// File › Export Results as CSV, answered by scripted dialogs, and the same file from the
// command line's writer.
class TestCsvExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test slot, so every test gets its own fixture and data file.
    void init();
    // Runs after each test slot and destroys the fixture before the next init builds another.
    void cleanup();

    void exportReadsBackAsTheShownResults();
    void windowAndBatchWriteTheSameFile();
    void failedExportKeepsNothingAndSaysWhy();
    void dataFileChangedSinceLoadingIsToldNotWritten();

private:
    // Selects the fifth tab of the strip named Tabs. Every test does this before it exports.
    void showResults() { m_fixture->find<TabStrip>(QStringLiteral("Tabs"))->select(4); }
    // Queues the path as the save dialog's next answer, then triggers the export. The order
    // matters: an empty queue at trigger time leaves the dialog with no name to give.
    void exportTo(const QString &path);

    std::unique_ptr<MainWindowFixture> m_fixture;
};

void TestCsvExport::init()
{
    // Rows are joined with CRLF in the order FirstRow, SecondRow.
    // dataFileChangedSinceLoadingIsToldNotWritten relies on this order when it swaps them.
    m_fixture = std::make_unique<MainWindowFixture>(DataFileWriter::crlf({FirstRow.line(), SecondRow.line()}));
}

void TestCsvExport::cleanup()
{
    m_fixture.reset();
}

void TestCsvExport::exportTo(const QString &path)
{
    m_fixture->dialogs().nextSaveNames.enqueue(path);
    m_fixture->find<QAction>(QStringLiteral("mnuFileExportCsv"))->trigger();
}

void TestCsvExport::exportReadsBackAsTheShownResults()
{
    // Reached from the File menu, not only by its objectName.
    QVERIFY(m_fixture->find<QMenu>(QStringLiteral("mnuFile"))
                ->actions()
                .contains(m_fixture->find<QAction>(QStringLiteral("mnuFileExportCsv"))));
    showResults();
    const QString csv = m_fixture->folder().filePath(QStringLiteral("plan.csv"));
    exportTo(csv);
    QVERIFY(m_fixture->dialogs().messages.isEmpty());
    // A name typed without an extension still gives a file spreadsheets recognise.
    QCOMPARE(m_fixture->dialogs().saveRequests.last().defaultSuffix, QStringLiteral("csv"));
    // With no scenario file opened, the suggested name is Scenario.csv. After plan.RSC is opened
    // it becomes plan.csv, as windowAndBatchWriteTheSameFile checks.
    QCOMPARE(m_fixture->dialogs().saveRequests.last().suggestedName, QStringLiteral("Scenario.csv"));
    const QList<Block> blocks = tableBlocksIn(csv);
    // The first ResultTables::Count blocks after the Scenario block are exactly FirstRow's tables,
    // since FirstRow is the scenario shown by default.
    QCOMPARE(blocks.mid(0, ResultTables::Count), resultTablesOf(FirstRow));
    // The Sensitivity tab's figures follow: the second row is the scenario with a fourth physician.
    QCOMPARE(blocks.size(), ResultTables::Count + 1);
    QCOMPARE(blocks.last().header,
             (QStringList{"Staff type", "Staff of that type per shift", "People per 24 hours", "This scenario"}));
    // Each staff type lists this scenario's count with FirstRow's 4321 and Yes. Physicians also
    // lists SecondRow's count of 4 with its 987 and an empty last column, because SecondRow is not
    // this scenario.
    QCOMPARE(blocks.last().rows,
             (QList<QStringList>{{"Physicians", "3", "4321", "Yes"},
                                 {"Physicians", "4", "987", ""},
                                 {"Nurses", "10", "4321", "Yes"},
                                 {"Other staff", "5", "4321", "Yes"}}));
    // Said where it went, as Save does.
    QCOMPARE(m_fixture->find<QLabel>(QStringLiteral("sbStatusBar_1"))->text(),
             QStringLiteral("Exported to %1").arg(QDir::toNativeSeparators(csv)));
}

void TestCsvExport::windowAndBatchWriteTheSameFile()
{
    // A scenario the window has to be told of: the second row.
    const QString plan = DataFileWriter::write(m_fixture->folder(), QStringLiteral("plan.RSC"),
                                               QByteArray("YYYYYYYYY$*%R\"%\"4*\r\n"));
    // The plan file written just above is opened through a queued open-dialog answer, so the
    // window shows the scenario it selects.
    m_fixture->dialogs().nextOpenNames.enqueue(plan);
    m_fixture->find<QAction>(QStringLiteral("mnuFileOpen"))->trigger();
    showResults();
    const QString fromWindow = m_fixture->folder().filePath(QStringLiteral("window.csv"));
    exportTo(fromWindow);
    QVERIFY(m_fixture->dialogs().messages.isEmpty());
    QCOMPARE(m_fixture->dialogs().saveRequests.last().suggestedName, QStringLiteral("plan.csv"));

    const QString fromBatch = m_fixture->folder().filePath(QStringLiteral("batch.csv"));
    // An empty returned string means success. The CSV path goes in the second slot of the options;
    // the report tests pass a PDF path in the first.
    QCOMPARE(writeBatchReport(plan, {QString(), fromBatch, {}}, m_fixture->folder().path()), QString());
    // The batch writer picked SecondRow for this plan, the same row the window switched to on
    // opening it.
    QCOMPARE(tableBlocksIn(fromBatch).mid(0, ResultTables::Count), resultTablesOf(SecondRow));
    // The two files are compared byte for byte, so any difference in ordering or line endings
    // between window and batch fails here.
    QCOMPARE(DataFileWriter::read(fromWindow), DataFileWriter::read(fromBatch));
}

void TestCsvExport::failedExportKeepsNothingAndSaysWhy()
{
    // Save As writes plan.RSC first, so the second export target is an existing scenario file
    // whose bytes can be checked afterwards.
    const QString plan = m_fixture->folder().filePath(QStringLiteral("plan.RSC"));
    m_fixture->dialogs().nextSaveNames.enqueue(plan);
    m_fixture->find<QAction>(QStringLiteral("mnuFileSaveAs"))->trigger();
    const QByteArray key = DataFileWriter::read(plan);
    showResults();
    // Clears whatever Save As reported, so the count below sees only export messages.
    m_fixture->dialogs().messages.clear();

    const QString missingFolder = m_fixture->folder().filePath(QStringLiteral("missing/plan.csv"));
    // Both targets must fail: one lies in a folder that does not exist, the other is the scenario
    // file itself. Each must give exactly one warning that names the path.
    for (const QString &target : {missingFolder, plan}) {
        exportTo(target);
        QCOMPARE(m_fixture->dialogs().messages.size(), 1);
        const Dialogs::Message told = m_fixture->dialogs().messages.takeFirst();
        QVERIFY2(told.text.contains(target), qPrintable(told.text));
        QCOMPARE(told.icon, Dialogs::Icon::Warning);
    }
    // The export must not create the missing folder on its way.
    QVERIFY(!QDir(m_fixture->folder().path()).exists(QStringLiteral("missing")));
    // Refusing to overwrite the scenario file leaves its bytes exactly as Save As wrote them.
    QCOMPARE(DataFileWriter::read(plan), key);
    // Nothing beside the data file, not even a partial export.
    QCOMPARE(QDir(m_fixture->folder().path()).entryList({QStringLiteral("*.csv*")}, QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Rostrel.csv")});
}

void TestCsvExport::dataFileChangedSinceLoadingIsToldNotWritten()
{
    // The results are shown before the file is rewritten, so the window holds the rows as first
    // loaded.
    showResults();
    // The same rows the other way round: the row found at the indexed place is another's.
    DataFileWriter::write(m_fixture->folder(), QStringLiteral("Rostrel.csv"),
                          DataFileWriter::crlf({SecondRow.line(), FirstRow.line()}));
    // The rewritten data file has the same two rows swapped. The row at the remembered index no
    // longer matches the scenario, so the export must stop with one message containing "has
    // changed" and write no file.
    const QString csv = m_fixture->folder().filePath(QStringLiteral("plan.csv"));
    exportTo(csv);
    QCOMPARE(m_fixture->dialogs().messages.size(), 1);
    QVERIFY2(m_fixture->dialogs().messages[0].text.contains(QLatin1String("has changed")),
             qPrintable(m_fixture->dialogs().messages[0].text));
    QVERIFY(!QFile::exists(csv));
}

QTEST_MAIN(TestCsvExport)
#include "tst_csvexport.moc"
