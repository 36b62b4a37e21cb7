#include "DataFileWriter.h"
#include "ScratchDisk.h"
#include "startup/BatchReport.h"
#include "startup/FontSubstitutions.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

const QByteArray ScenarioKey("YYYYYYYYY#*%R\"%\"4*\r\n");

QString pdfText(const QString &pdf)
{
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!tool.waitForFinished(20000) || tool.exitCode() != 0)
        return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(tool.readAllStandardOutput());
}

} // namespace

// The report written without a window, from a program folder and a scenario file of the
// test's making.
class TestBatchReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { FontSubstitutions::install(); }
    void init();

    void writesTheReport();
    void createsNoWidget();
    void hiddenScenarioFileIsReportedLikeAnyOther();
    void refusesOutputThatWouldDestroySomething();
    void fullDiskKeepsTheOldReport();
    void dataFileWithoutRowsIsBlamed();

private:
    QString report(const QString &pdf) { return writeBatchReport(m_scenario, pdf, m_folder->path()); }

    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_scenario;
};

void TestBatchReport::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    const DataFileWriter::Row row = DataFileWriter::Row().result(18, "4321").result(53, "r53 busy");
    DataFileWriter::write(*m_folder, QStringLiteral("Rostrel.csv"), DataFileWriter::crlf({row.line()}));
    m_scenario = DataFileWriter::write(*m_folder, QStringLiteral("plan.RSC"), ScenarioKey);
}

void TestBatchReport::writesTheReport()
{
    const QString pdf = m_folder->filePath(QStringLiteral("plan.pdf"));
    QCOMPARE(report(pdf), QString());
    QVERIFY(DataFileWriter::read(pdf).startsWith("%PDF"));
    // The scenario by its full path, its inputs and its record.
    const QString text = pdfText(pdf);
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
    QVERIFY(QApplication::allWidgets().isEmpty());
    QCOMPARE(report(m_folder->filePath(QStringLiteral("plan.pdf"))), QString());
    QVERIFY(QApplication::allWidgets().isEmpty());
    QVERIFY(!report(m_folder->filePath(QStringLiteral("missing/plan.pdf"))).isEmpty());
    QVERIFY(QApplication::allWidgets().isEmpty());
}

void TestBatchReport::hiddenScenarioFileIsReportedLikeAnyOther()
{
    m_scenario = DataFileWriter::write(*m_folder, QStringLiteral(".plan.RSC"), ScenarioKey);
    const QString pdf = m_folder->filePath(QStringLiteral("plan.pdf"));
    QCOMPARE(report(pdf), QString());
    QVERIFY(pdfText(pdf).contains(QStringLiteral("Scenario: ") + m_scenario));
}

void TestBatchReport::refusesOutputThatWouldDestroySomething()
{
    const QString pipe = m_folder->filePath(QStringLiteral("pipe.pdf"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString &output : {pipe, m_scenario, m_folder->path() + QStringLiteral("/./plan.RSC")}) {
        const QString failure = report(output);
        QVERIFY2(failure.contains(output), qPrintable(output));
        QVERIFY(!failure.contains(QLatin1Char('\n')));
    }
    QVERIFY(!QFileInfo(pipe).isFile());
    QCOMPARE(DataFileWriter::read(m_scenario), ScenarioKey);
}

void TestBatchReport::fullDiskKeepsTheOldReport()
{
    const ScratchDisk disk;
    ROSTREL_REQUIRE_SCRATCH_DISK(disk);
    // Room for all of the report but its last bytes: the writes succeed until the very last.
    const QString sized = m_folder->filePath(QStringLiteral("sized.pdf"));
    QCOMPARE(report(sized), QString());
    const qint64 size = QFileInfo(sized).size();
    disk.put(QStringLiteral("old.pdf"), "%PDF old report");
    disk.fill(size / 16384 * 16384);

    QVERIFY(!report(disk.filePath(QStringLiteral("old.pdf"))).isEmpty());
    QCOMPARE(DataFileWriter::read(disk.filePath(QStringLiteral("old.pdf"))), QByteArray("%PDF old report"));
}

void TestBatchReport::dataFileWithoutRowsIsBlamed()
{
    const QString data = DataFileWriter::write(*m_folder, QStringLiteral("Rostrel.csv"), QByteArray(64, '\0'));
    const QString pdf = m_folder->filePath(QStringLiteral("plan.pdf"));
    QCOMPARE(report(pdf), QStringLiteral("The data file %1 holds no scenario rows.").arg(data));
    QVERIFY(!QFileInfo::exists(pdf));
}

QTEST_MAIN(TestBatchReport)
#include "tst_batchreport.moc"
