/*
 * Checks ReportContent::of, which turns a scenario path, its inputs and an optional record into
 * the strings a report shows. The inputs fill the first-page fields. When a record is given, it
 * supplies the two headline figures and the result tables; without one, placeholders and
 * ResultTables::empty() stand in. Each data-driven slot takes its rows from the *_data slot of the
 * same name through QFETCH and QTEST.
 */
#include "DataFileWriter.h"
#include "reportcontent/ReportContent.h"
#include "SampleRecords.h"

#include <QTest>

using DataFileWriter::Row;
using SampleRecords::recordOf;
using SampleRecords::someInputs;

// What the report is to show, from the inputs and the record alone.
class TestReportContent : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstPageShowsTheInputs();
    void totals_data();
    void totals();
    void figuresAndTablesOfTheRecord_data();
    void figuresAndTablesOfTheRecord();
    void withoutRecordTheTablesStandEmpty();
};

void TestReportContent::firstPageShowsTheInputs()
{
    // The path is copied through as given. No record is passed, so only the fields that come from
    // the inputs are checked here.
    const ReportContent content = ReportContent::of(QStringLiteral("/plans/a.RSC"), someInputs(), std::nullopt);
    QCOMPARE(content.scenarioPath, QStringLiteral("/plans/a.RSC"));
    // Counts come out as plain decimal text; the expected values are those of someInputs.
    QCOMPARE((QStringList{content.physicians, content.nurses, content.otherStaff, content.roomSize}),
             (QStringList{"12", "4", "0", "150"}));
    // Each of the nine station flags becomes "Yes" or "No", in the order the inputs hold them.
    QCOMPARE(QStringList(content.stationRuns.begin(), content.stationRuns.end()),
             (QStringList{"Yes", "No", "Yes", "Yes", "No", "Yes", "Yes", "No", "Yes"}));
    QCOMPARE(QStringList(content.percentages.begin(), content.percentages.end()),
             (QStringList{"0%", "15%", "100%", "5%"}));
}

// Per shift is the sum of the three staff counts, and per 24 hours is that sum times shifts, e.g.
// 3 + 10 + 5 = 18 and 18 × 2 = 36.
void TestReportContent::totals_data()
{
    QTest::addColumn<int>("physicians");
    QTest::addColumn<int>("nurses");
    QTest::addColumn<int>("otherStaff");
    QTest::addColumn<int>("shifts");
    QTest::addColumn<QString>("perShift");
    QTest::addColumn<QString>("per24Hours");
    QTest::newRow("two shifts") << 3 << 10 << 5 << 2 << QStringLiteral("18") << QStringLiteral("36");
    QTest::newRow("no staff") << 0 << 0 << 0 << 3 << QStringLiteral("0") << QStringLiteral("0");
    // Zero shifts still gives a per-shift total but a 24-hour total of 0.
    QTest::newRow("no shifts") << 1 << 2 << 3 << 0 << QStringLiteral("6") << QStringLiteral("0");
    // 223 × 3 = 669 and 669 × 223 = 149187, which stays well inside int.
    QTest::newRow("largest key values") << 223 << 223 << 223 << 223 << QStringLiteral("669")
                                        << QStringLiteral("149187");
}

void TestReportContent::totals()
{
    QFETCH(int, physicians);
    QFETCH(int, nurses);
    QFETCH(int, otherStaff);
    QFETCH(int, shifts);
    // Start from someInputs so that only the four fields under test differ.
    ScenarioInputs inputs = someInputs();
    inputs.physicians = physicians;
    inputs.nurses = nurses;
    inputs.otherStaff = otherStaff;
    inputs.shifts = shifts;
    const ReportContent content = ReportContent::of(QString(), inputs, std::nullopt);
    QTEST(content.totalStaffPerShift, "perShift");
    QTEST(content.totalStaffPer24Hours, "per24Hours");
}

void TestReportContent::figuresAndTablesOfTheRecord_data()
{
    // Raw bytes as the data file holds them in results 18 and 19, and the text each should show.
    QTest::addColumn<QByteArray>("peopleTreated");
    QTest::addColumn<QByteArray>("staffUsed");
    QTest::addColumn<QString>("maxPeople");
    QTest::addColumn<QString>("staffUsedShown");
    QTest::newRow("whole") << QByteArray("4321") << QByteArray("17") << QStringLiteral("4321") << QStringLiteral("17");
    // The maximum-people figure rounds half to even: 4322.5 goes down to 4322 and 4321.5 goes up
    // to 4322. Staff used keeps its text as written, so "17.50" stays.
    QTest::newRow("half rounds to even, down") << QByteArray("4322.5") << QByteArray("17.50")
                                               << QStringLiteral("4322") << QStringLiteral("17.50");
    // "na" in the staff field shows as "NA".
    QTest::newRow("half rounds to even, up") << QByteArray("4321.5") << QByteArray("na") << QStringLiteral("4322")
                                             << QStringLiteral("NA");
    // Text that is not a number shows 0 as maximum people, and an empty staff field shows an empty
    // string.
    QTest::newRow("no number") << QByteArray("x") << QByteArray("") << QStringLiteral("0") << QString();
}

void TestReportContent::figuresAndTablesOfTheRecord()
{
    QFETCH(QByteArray, peopleTreated);
    QFETCH(QByteArray, staffUsed);
    const ScenarioRecord record = recordOf(Row().result(18, peopleTreated).result(19, staffUsed));
    const ReportContent content = ReportContent::of(QString(), someInputs(), record);
    QTEST(content.maxPeople, "maxPeople");
    QTEST(content.staffUsed, "staffUsedShown");
    // The tables come from ResultTables::of alone, so their formatting is the business of that
    // function.
    QVERIFY(content.tables == ResultTables::of(record));
}

void TestReportContent::withoutRecordTheTablesStandEmpty()
{
    const ReportContent content = ReportContent::of(QString(), someInputs(), std::nullopt);
    // Without a record both figures show "0000", not "0".
    QCOMPARE(content.maxPeople, QStringLiteral("0000"));
    QCOMPARE(content.staffUsed, QStringLiteral("0000"));
    QVERIFY(content.tables == ResultTables::empty());
}

QTEST_GUILESS_MAIN(TestReportContent)
#include "tst_reportcontent.moc"
