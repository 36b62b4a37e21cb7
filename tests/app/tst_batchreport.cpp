/*
 * Tests writeBatchReport, which turns a scenario file into a PDF, a CSV or both without any
 * window. It returns an empty string on success or a failure text. Before each test, init makes a
 * new temporary program folder holding a one-row data file and a scenario file; report passes the
 * scenario, the requested outputs and that folder. Tests check what is written and that no widget
 * appears. They also check that outputs which would destroy a pipe or the scenario are refused,
 * that a full disk keeps an older report, and how each failed output is named.
 */
#include "CsvReading.h"
#include "DataFileWriter.h"
#include "PdfText.h"
#include "records/ScenarioRecord.h"
#include "ScratchDisk.h"
#include "sensitivity/SensitivityTable.h"
#include "startup/BatchReport.h"
#include "startup/ApplicationFont.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// The exact bytes of the scenario file; tests read the file back afterwards and compare it with
// them to prove it was never overwritten.
const QByteArray ScenarioKey("YYYYYYYYY#*%R\"%\"4*\r\n");
// The data file's only row; its result texts are what the PDF and CSV must show.
const DataFileWriter::Row TheRow = DataFileWriter::Row().result(18, "4321").result(53, "r53 busy");


} // namespace

// The report written without a window, from a program folder and a scenario file of the
// test's making.
class TestBatchReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { ApplicationFont::install(); }
    void init();

    void writesTheReport();
    void createsNoWidget();
    void hiddenScenarioFileIsReportedLikeAnyOther();
    void refusesOutputThatWouldDestroySomething();
    void fullDiskKeepsTheOldReport();
    void dataFileWithoutRowsIsBlamed();
    void writesTheCsvAloneOrWithThePdf();
    void eachFailedOutputIsNamed_data();
    void eachFailedOutputIsNamed();

private:
    // An empty name skips that output; the third output is left default-constructed.
    QString report(const QString &pdf, const QString &csv = QString())
    {
        return writeBatchReport(m_scenario, {pdf, csv, {}}, m_folder->path());
    }

    // Held by pointer so init can replace it with a fresh folder for each test, removing the
    // previous one.
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_scenario;
};

void TestBatchReport::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    // The data file goes into the program folder that report passes to writeBatchReport, under the
    // name Rostrel.csv.
    DataFileWriter::write(*m_folder, QStringLiteral("Rostrel.csv"), DataFileWriter::crlf({TheRow.line()}));
    m_scenario = DataFileWriter::write(*m_folder, QStringLiteral("plan.RSC"), ScenarioKey);
}

void TestBatchReport::writesTheReport()
{
    const QString pdf = m_folder->filePath(QStringLiteral("plan.pdf"));
    QCOMPARE(report(pdf), QString());
    QVERIFY(DataFileWriter::read(pdf).startsWith("%PDF"));
    // The scenario by its full path, its inputs and its record.
    const QString text = PdfText::of(pdf);
    const QStringList shownTexts{QStringLiteral("Scenario: ") + m_scenario,
                                 QStringLiteral("Number of physicians per shift: 3"),
                                 QStringLiteral("Total staff in 24 hrs: 36"),
                                 QStringLiteral("4321"),
                                 QStringLiteral("r53 busy"),
                                 QStringLiteral("r136")};
    for (const QString &shown : shownTexts)
        QVERIFY2(text.contains(shown), qPrintable(shown));
}

void TestBatchReport::createsNoWidget()
{
    // Checked before the first report, after a success and after a failure: neither path may
    // create a widget.
    QVERIFY(QApplication::allWidgets().isEmpty());
    QCOMPARE(report(m_folder->filePath(QStringLiteral("plan.pdf"))), QString());
    QVERIFY(QApplication::allWidgets().isEmpty());
    QVERIFY(!report(m_folder->filePath(QStringLiteral("missing/plan.pdf"))).isEmpty());
    QVERIFY(QApplication::allWidgets().isEmpty());
}

void TestBatchReport::hiddenScenarioFileIsReportedLikeAnyOther()
{
    // A name starting with a dot still works as a scenario, and the PDF names it by its full path.
    m_scenario = DataFileWriter::write(*m_folder, QStringLiteral(".plan.RSC"), ScenarioKey);
    const QString pdf = m_folder->filePath(QStringLiteral("plan.pdf"));
    QCOMPARE(report(pdf), QString());
    QVERIFY(PdfText::of(pdf).contains(QStringLiteral("Scenario: ") + m_scenario));
}

void TestBatchReport::refusesOutputThatWouldDestroySomething()
{
    const QString pipe = m_folder->filePath(QStringLiteral("pipe.pdf"));
    // A named pipe: writing to it would feed or block on a reader, so it must be refused and not
    // replaced by a regular file.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // The pipe, the scenario itself, and the scenario reached through '/./'; each failure names
    // the output as given and stays on one line.
    for (const QString &output : {pipe, m_scenario, m_folder->path() + QStringLiteral("/./plan.RSC")}) {
        const QString failure = report(output);
        QVERIFY2(failure.contains(output), qPrintable(output));
        QVERIFY(!failure.contains(QLatin1Char('\n')));
    }
    QVERIFY(!QFileInfo(pipe).isFile());
    // The scenario keeps its bytes after every refusal.
    QCOMPARE(DataFileWriter::read(m_scenario), ScenarioKey);
}

void TestBatchReport::fullDiskKeepsTheOldReport()
{
    const ScratchDisk disk;
    ROSTREL_REQUIRE_SCRATCH_DISK(disk);
    // Room for all of the report but its last bytes: the writes succeed until the very last.
    const QString sized = m_folder->filePath(QStringLiteral("sized.pdf"));
    // A first report on the normal disk measures how large the PDF is.
    QCOMPARE(report(sized), QString());
    const qint64 size = QFileInfo(sized).size();
    disk.put(QStringLiteral("old.pdf"), "%PDF old report");
    // Integer division rounds the size down to a multiple of 16384; for example, 40000 bytes gives
    // 2 × 16384 = 32768.
    disk.fill(size / 16384 * 16384);

    QVERIFY(!report(disk.filePath(QStringLiteral("old.pdf"))).isEmpty());
    // The old report's bytes are checked one by one after the failed write.
    QCOMPARE(DataFileWriter::read(disk.filePath(QStringLiteral("old.pdf"))), QByteArray("%PDF old report"));
}

void TestBatchReport::dataFileWithoutRowsIsBlamed()
{
    // 64 zero bytes replace the data file, so it exists but holds no rows; the failure names it by
    // full path and no PDF appears.
    const QString data = DataFileWriter::write(*m_folder, QStringLiteral("Rostrel.csv"), QByteArray(64, '\0'));
    const QString pdf = m_folder->filePath(QStringLiteral("plan.pdf"));
    QCOMPARE(report(pdf), QStringLiteral("The data file %1 holds no scenario rows.").arg(data));
    QVERIFY(!QFileInfo::exists(pdf));
}

void TestBatchReport::writesTheCsvAloneOrWithThePdf()
{
    const QString alone = m_folder->filePath(QStringLiteral("alone.csv"));
    QCOMPARE(writeBatchReport(m_scenario, {QString(), alone, {}}, m_folder->path()), QString());
    const std::optional<QList<CsvReading::Block>> blocks = CsvReading::blocks(DataFileWriter::read(alone));
    QVERIFY(blocks && !blocks->isEmpty());
    // The first block comes before the result tables; the next ResultTables::Count blocks must
    // equal the tables built directly from the data row.
    QCOMPARE(blocks->mid(1, ResultTables::Count),
             CsvReading::blocksOf(ResultTables::of(ScenarioRecord::fromFields(TheRow.line().split(',')))));
    // The Sensitivity tab's figures close the file, as from the window.
    QCOMPARE(blocks->size(), 1 + ResultTables::Count + 1);
    QCOMPARE(blocks->last().title, SensitivityTable::title());
    // Asking for the CSV alone writes no PDF.
    QVERIFY(!QFileInfo::exists(m_folder->filePath(QStringLiteral("alone.pdf"))));

    const QString pdf = m_folder->filePath(QStringLiteral("both.pdf"));
    const QString csv = m_folder->filePath(QStringLiteral("both.csv"));
    QCOMPARE(writeBatchReport(m_scenario, {pdf, csv, {}}, m_folder->path()), QString());
    QVERIFY(PdfText::of(pdf).contains(QStringLiteral("r53 busy")));
    // The CSV written beside a PDF is byte for byte the one written alone.
    QCOMPARE(DataFileWriter::read(csv), DataFileWriter::read(alone));
}

void TestBatchReport::eachFailedOutputIsNamed_data()
{
    QTest::addColumn<QString>("pdfName");
    QTest::addColumn<QString>("csvName");
    QTest::addColumn<QStringList>("failureStarts"); // one per line of the failure
    QTest::addColumn<QStringList>("failedNames");   // the file each line is about
    QTest::addColumn<QStringList>("written");

    const QString goodPdf = QStringLiteral("plan.pdf");
    const QString goodCsv = QStringLiteral("plan.csv");
    const QString badPdf = QStringLiteral("missing/plan.pdf");
    const QString badCsv = QStringLiteral("missing/plan.csv");
    const QString scenario = QStringLiteral("plan.RSC");
    // A PDF in a missing folder fails while the CSV is still written; the next row is the reverse.
    QTest::newRow("PDF fails") << badPdf << goodCsv << QStringList{"PDF not written: "} << QStringList{badPdf}
                               << QStringList{goodCsv};
    QTest::newRow("CSV fails") << goodPdf << badCsv << QStringList{"CSV not written: "} << QStringList{badCsv}
                               << QStringList{goodPdf};
    // Naming the scenario as the CSV output makes that output fail as well, so neither plan file
    // appears.
    QTest::newRow("both fail") << badPdf << scenario << QStringList{"PDF not written: ", "CSV not written: "}
                               << QStringList{badPdf, scenario} << QStringList();
    // Alone, an output needs no name: its reason is the whole line.
    QTest::newRow("CSV alone fails") << QString() << badCsv << QStringList{"The file "} << QStringList{badCsv}
                                     << QStringList();
}

void TestBatchReport::eachFailedOutputIsNamed()
{
    QFETCH(QString, pdfName);
    QFETCH(QString, csvName);
    QFETCH(QStringList, failureStarts);
    QFETCH(QStringList, failedNames);
    QFETCH(QStringList, written);
    const auto path = [this](const QString &name) { return name.isEmpty() ? name : m_folder->filePath(name); };

    // A failure with several outputs gives one line per output, the PDF's first, then the CSV's.
    const QStringList lines = report(path(pdfName), path(csvName)).split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), failureStarts.size());
    for (int i = 0; i < lines.size(); ++i) {
        QVERIFY2(lines[i].startsWith(failureStarts[i]), qPrintable(lines[i]));
        QVERIFY2(lines[i].contains(path(failedNames[i])), qPrintable(lines[i]));
    }
    // Only the outputs expected to succeed exist afterwards.
    QCOMPARE(QDir(m_folder->path()).entryList({QStringLiteral("plan.pdf"), QStringLiteral("plan.csv")}, QDir::Files),
             written);
    // The scenario is never overwritten, even when it is named as an output.
    QCOMPARE(DataFileWriter::read(m_scenario), ScenarioKey);
}

QTEST_MAIN(TestBatchReport)
#include "tst_batchreport.moc"
