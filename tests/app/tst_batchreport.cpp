#include "DataFileWriter.h"
#include "ScratchDisk.h"
#include "app/BatchReport.h"
#include "app/FontSubstitutions.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

const QByteArray ScenarioKey("YYYYYYYYY#*%R\"%\"4*\r\n");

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
    void refusesOutputThatWouldDestroySomething();
    void fullDiskKeepsTheOldReport();
    void dataFileWithoutRowsIsBlamed();

private:
    QString report(const QString &pdf)
    {
        QSettings settings(m_folder->filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
        return writeBatchReport(m_scenario, pdf, m_folder->path(), settings);
    }

    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_scenario;
};

void TestBatchReport::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    DataFileWriter::write(*m_folder, QStringLiteral("Rostrel.csv"), DataFileWriter::crlf({DataFileWriter::Row().line()}));
    m_scenario = DataFileWriter::write(*m_folder, QStringLiteral("plan.RSC"), ScenarioKey);
}

void TestBatchReport::writesTheReport()
{
    const QString pdf = m_folder->filePath(QStringLiteral("plan.pdf"));
    QCOMPARE(report(pdf), QString());
    QVERIFY(DataFileWriter::read(pdf).startsWith("%PDF"));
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
