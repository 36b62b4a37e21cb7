/*
 * Checks that stations and staff types keep one identity across input order, results order, the
 * model's parameter names, the display names and the report's CSV. The helpers collect every name
 * of a station or staff type. onlyRunning() builds inputs with a single station switched on, so a
 * test can see which station the model and the CSV treat as running. QTEST_GUILESS_MAIN runs the
 * tests without a GUI application.
 */
#include "explain/ModelScenario.h"
#include "ParameterNames.h"
#include "reportcontent/ReportContent.h"
#include "reportcontent/ResultsCsv.h"
#include "scenario/ScenarioInputs.h"
#include "vocabulary/StaffTypeNames.h"
#include "vocabulary/StationNames.h"

#include <QTest>

#include <set>

namespace {

QString parameterNameOf(Station station)
{
    // The name comes as a string_view, so its size is passed explicitly rather than relying on a
    // terminating null.
    const std::string_view name = at(rostrel::model::kStationNames, station);
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

QStringList everyNameOf(Station station)
{
    return {StationNames::input(station), StationNames::position(station), StationNames::activity(station),
            StationNames::report(station), parameterNameOf(station)};
}

QStringList everyNameOf(StaffType type)
{
    // Both counts, 1 and 2, are included, so the singular and plural forms of the counted name are
    // each checked.
    return {StaffTypeNames::heading(type), StaffTypeNames::one(type), StaffTypeNames::several(type),
            StaffTypeNames::counted(type, 1), StaffTypeNames::counted(type, 2)};
}

ScenarioInputs onlyRunning(Station station)
{
    ScenarioInputs inputs;
    // The flag is set by input index. The test further down then requires every other station to
    // be off, so a wrong index or an extra default shows up there.
    inputs.stationRuns[inputIndexOf(station)] = true;
    return inputs;
}

} // namespace

// Stations and staff types travel as enumerations and are named per audience: a table row
// moved, or an input index taken for a results index, would name or use the wrong station.
class TestClinicVocabulary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ordersAreInversePermutations();
    void inputOrderSwapsOnlyReferralAndFormHelp();
    void everyAudienceNamesTheSameStation_data();
    void everyAudienceNamesTheSameStation();
    void everyNameOfAStaffTypeNamesIt_data();
    void everyNameOfAStaffTypeNamesIt();
    void aStationSwitchedOnRunsForTheModelAndTheReport_data();
    void aStationSwitchedOnRunsForTheModelAndTheReport();
};

void TestClinicVocabulary::ordersAreInversePermutations()
{
    std::set<Station> inInputOrder;
    std::set<Station> inResultsOrder;
    // Round trips from index to station and back must give the same index, in each order.
    for (int index = 0; index < StationCount; ++index) {
        QCOMPARE(inputIndexOf(stationAtInputIndex(index)), index);
        QCOMPARE(resultsIndexOf(stationAtResultsIndex(index)), index);
        inInputOrder.insert(stationAtInputIndex(index));
        inResultsOrder.insert(stationAtResultsIndex(index));
    }
    // Equal set sizes show that neither order yields the same station twice. Together with the
    // round trips, this makes each order a permutation.
    QCOMPARE(inInputOrder.size(), std::size_t(StationCount));
    QCOMPARE(inResultsOrder.size(), std::size_t(StationCount));
    for (Station station : kAllStations) {
        QCOMPARE(stationAtInputIndex(inputIndexOf(station)), station);
        QCOMPARE(stationAtResultsIndex(resultsIndexOf(station)), station);
    }
}

// The program asks for referral before medical form help; the results list form help first.
void TestClinicVocabulary::inputOrderSwapsOnlyReferralAndFormHelp()
{
    // These two equalities, plus the check that Referral comes first in input order, make the two
    // stations trade places between the orders. The loop then requires every other station to keep
    // its index.
    QCOMPARE(inputIndexOf(Station::Referral), resultsIndexOf(Station::FormHelp));
    QCOMPARE(inputIndexOf(Station::FormHelp), resultsIndexOf(Station::Referral));
    QVERIFY(inputIndexOf(Station::Referral) < inputIndexOf(Station::FormHelp));
    for (Station station : kAllStations) {
        if (station != Station::Referral && station != Station::FormHelp)
            QCOMPARE(inputIndexOf(station), resultsIndexOf(station));
    }
}

void TestClinicVocabulary::everyAudienceNamesTheSameStation_data()
{
    QTest::addColumn<Station>("station");
    // A word every name of the station holds, and no other station's.
    QTest::addColumn<QString>("word");
    QTest::newRow("triage") << Station::Triage << "triage";
    QTest::newRow("orientation") << Station::Orientation << "orientation";
    QTest::newRow("form help") << Station::FormHelp << "form";
    QTest::newRow("referral") << Station::Referral << "referral";
    QTest::newRow("screener") << Station::Screener << "screen";
    // A stem such as "evaluat" matches whatever ending each audience's name uses.
    QTest::newRow("evaluator") << Station::Evaluator << "evaluat";
    QTest::newRow("vaccinator") << Station::Vaccinator << "vaccinat";
    QTest::newRow("witness") << Station::Witness << "witness";
    QTest::newRow("exit review") << Station::ExitReview << "review";
}

void TestClinicVocabulary::everyAudienceNamesTheSameStation()
{
    QFETCH(Station, station);
    QFETCH(QString, word);
    for (const QString &name : everyNameOf(station))
        QVERIFY2(name.contains(word, Qt::CaseInsensitive), qPrintable(name));
    // The word must also be absent from every name of every other station; otherwise one name
    // could fit two stations.
    for (Station other : kAllStations) {
        if (other == station)
            continue;
        for (const QString &name : everyNameOf(other))
            QVERIFY2(!name.contains(word, Qt::CaseInsensitive), qPrintable(name));
    }
}

void TestClinicVocabulary::everyNameOfAStaffTypeNamesIt_data()
{
    QTest::addColumn<StaffType>("type");
    QTest::addColumn<QString>("word");
    QTest::newRow("physicians") << StaffType::Physician << "physician";
    QTest::newRow("nurses") << StaffType::Nurse << "nurse";
    QTest::newRow("other staff") << StaffType::Other << "other";
}

void TestClinicVocabulary::everyNameOfAStaffTypeNamesIt()
{
    QFETCH(StaffType, type);
    QFETCH(QString, word);
    for (StaffType other : kAllStaffTypes) {
        for (const QString &name : everyNameOf(other))
            QVERIFY2(name.contains(word, Qt::CaseInsensitive) == (other == type), qPrintable(name));
    }
}

void TestClinicVocabulary::aStationSwitchedOnRunsForTheModelAndTheReport_data()
{
    QTest::addColumn<Station>("station");
    // Each row is titled with the station's activity name, so a failure names the station.
    for (Station station : kAllStations)
        QTest::newRow(qPrintable(StationNames::activity(station))) << station;
}

// The model reads the inputs' Yes/No fields in its own input order, and the report's CSV file
// lists them by name: both must find the one station that was switched on.
void TestClinicVocabulary::aStationSwitchedOnRunsForTheModelAndTheReport()
{
    QFETCH(Station, station);
    const ScenarioInputs inputs = onlyRunning(station);
    QVERIFY(inputs.runs(station));

    const rostrel::model::Scenario scenario = ModelScenario::of(inputs);
    for (Station other : kAllStations)
        QCOMPARE(scenario.isSupported(other), other == station);

    // The CSV is split on '\n'; trimming removes any trailing '\r' before the ",Yes" test.
    const QList<QByteArray> lines = ResultsCsv::of(ReportContent::of(QString(), inputs, std::nullopt)).split('\n');
    QList<QByteArray> running;
    for (const QByteArray &line : lines) {
        if (line.trimmed().endsWith(",Yes"))
            running << line.trimmed();
    }
    // Exactly one line may end in ",Yes", and it must begin with the report name of the station
    // that was switched on.
    QCOMPARE(running, QList<QByteArray>{StationNames::report(station).toLatin1() + ",Yes"});
}

QTEST_GUILESS_MAIN(TestClinicVocabulary)
#include "tst_clinicvocabulary.moc"
