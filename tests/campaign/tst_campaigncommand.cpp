// Runs the built program as a shell on a machine without a display would, and reads back
// what it prints.
#include "CampaignFolder.h"
#include "CsvReading.h"
#include "DataFileWriter.h"
#include "HeadlessRun.h"
#include "PdfText.h"

#include <QFile>
#include <QProcess>
#include <QTest>

#include <sys/stat.h>

namespace {

// 10,000 people in 5 days at a site of each kind: 2,000 a day.
const QByteArray kCampaign = R"({"name": "Spring", "people": 10000, "doses": 1, "firstDay": "2027-03-01", "days": 5,
    "sites": [{"name": "North", "scenario": "a.RSC"}, {"name": "Annex", "scenario": "b.RSC"}]})";

// The program beside the small data set, where it looks for its data file first.
class ProgramFolder : public CampaignFolder
{
public:
    ProgramFolder()
    {
        if (!QFile::copy(QStringLiteral(ROSTREL_PROGRAM), path(QStringLiteral("rostrel"))))
            qFatal("cannot copy the program");
    }

    HeadlessRun run(const QStringList &arguments) const
    {
        return HeadlessRun::of(path(QStringLiteral("rostrel")), arguments, path(QStringLiteral("config")));
    }
};

} // namespace

class TestCampaignCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void printsThePlanAndWritesTheCsv();
    void writesThePages();
    void exitCodes_data();
    void exitCodes();
    void outputsThatMustNotBeWritten();
};

void TestCampaignCommand::printsThePlanAndWritesTheCsv()
{
    const ProgramFolder folder;
    const QString campaign = folder.writeCampaign(kCampaign);
    const QString csv = folder.path(QStringLiteral("plan.csv"));
    const HeadlessRun run = folder.run({QStringLiteral("--campaign"), campaign, QStringLiteral("--csv"), csv});
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    const QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'));
    // North takes the 1,200 the annex, at its most 800, leaves: its 1/3/2 row of 1,500.
    QVERIFY2(lines.value(1).simplified().startsWith(QLatin1String("North 1 3 2 1,500.0")), qPrintable(lines.value(1)));
    QVERIFY2(lines.value(2).simplified().startsWith(QLatin1String("Annex 1 3 1 800.0")), qPrintable(lines.value(2)));
    QVERIFY2(run.out.contains("Last day: Fri 5 Mar 2027; 10,000 of 10,000 people vaccinated."), run.out.constData());

    const std::optional<QList<QStringList>> records = CsvReading::records(DataFileWriter::read(csv));
    QVERIFY(records);
    QCOMPARE(records->size(), 3);
    QCOMPARE(records->at(0).mid(0, 5), (QStringList{QStringLiteral("site"), QStringLiteral("physicians"), QStringLiteral("nurses"),
                                                  QStringLiteral("other staff"), QStringLiteral("people per 24 hours")}));
    QCOMPARE(records->at(1).mid(0, 5), (QStringList{QStringLiteral("North"), QStringLiteral("1"), QStringLiteral("3"),
                                                  QStringLiteral("2"), QStringLiteral("1500.0")}));
}

void TestCampaignCommand::writesThePages()
{
    const ProgramFolder folder;
    const QString pdf = folder.path(QStringLiteral("plan.pdf"));
    const HeadlessRun run = folder.run({QStringLiteral("--campaign"), folder.writeCampaign(kCampaign), QStringLiteral("--pdf"), pdf});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    const QString summary = PdfText::of(pdf, 1).simplified();
    for (const char *expected : {"Campaign: Spring", "The target is met.",
                                 "Staff per shift over all sites: 2 physicians, 6 nurses, 3 other staff (11 in all).",
                                 "Last day: Fri 5 Mar 2027"})
        QVERIFY2(summary.contains(QLatin1String(expected)), qPrintable(summary));
    const QString sites = PdfText::of(pdf, 2).simplified();
    QVERIFY2(sites.contains(QLatin1String("North 1 3 2 1,500.0 1,200 its share")), qPrintable(sites));
    QVERIFY2(sites.contains(QLatin1String("Annex 1 3 1 800.0 800 at its most")), qPrintable(sites));
}

void TestCampaignCommand::exitCodes_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("err");

    QTest::newRow("met") << kCampaign << 0 << QString();
    QTest::newRow("sites too small") << QByteArray(kCampaign).replace("a.RSC", "b.RSC") << 3
                                     << QStringLiteral("rostrel: The target cannot be met; what can be done instead is printed.\n");
    QTest::newRow("pool too small")
        << QByteArray(kCampaign).replace("\"days\": 5,", "\"days\": 5, \"staffPool\": {\"physicians\": 1, \"nurses\": 9, \"otherStaff\": 9},")
        << 3 << QStringLiteral("rostrel: The target cannot be met; what can be done instead is printed.\n");
    QTest::newRow("refused value") << QByteArray(kCampaign).replace("10000", "-3") << 1
                                   << QStringLiteral("people must be a whole number from 1 to 1000000000, not -3.\n");
    QTest::newRow("missing scenario file") << QByteArray(kCampaign).replace("b.RSC", "gone.RSC") << 1
                                           << QStringLiteral("sites[1].scenario gone.RSC: ");
}

void TestCampaignCommand::exitCodes()
{
    QFETCH(QByteArray, json);
    QFETCH(int, exitCode);
    QFETCH(QString, err);

    const ProgramFolder folder;
    const HeadlessRun run = folder.run({QStringLiteral("--campaign"), folder.writeCampaign(json)});
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.exitCode, exitCode);
    if (exitCode == 0) {
        QCOMPARE(run.err, QString());
    } else {
        QVERIFY2(run.err.count(QLatin1Char('\n')) == 1, qPrintable(run.err));
        QVERIFY2(run.err.startsWith(QLatin1String("rostrel: ")) && run.err.contains(err), qPrintable(run.err));
    }
    // What can be done instead is printed with the plan; a refusal prints nothing.
    QCOMPARE(run.out.contains("Instead: "), exitCode == 3);
    QCOMPARE(run.out.isEmpty(), exitCode == 1);
}

void TestCampaignCommand::outputsThatMustNotBeWritten()
{
    const ProgramFolder folder;
    const QString campaign = folder.writeCampaign(kCampaign);
    const QString fifo = folder.path(QStringLiteral("pipe.csv"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QByteArray data = DataFileWriter::read(folder.path(QStringLiteral("Rostrel.csv")));

    for (const QString &output : {campaign, fifo, folder.path(QStringLiteral("Rostrel.csv")),
                                  folder.path(QStringLiteral("missing/plan.csv"))}) {
        const HeadlessRun run = folder.run({QStringLiteral("--campaign"), campaign, QStringLiteral("--csv"), output});
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.count(QLatin1Char('\n')) == 1, qPrintable(run.err));
    }
    QCOMPARE(DataFileWriter::read(campaign), kCampaign);
    QCOMPARE(DataFileWriter::read(folder.path(QStringLiteral("Rostrel.csv"))), data);
}

QTEST_GUILESS_MAIN(TestCampaignCommand)
#include "tst_campaigncommand.moc"
