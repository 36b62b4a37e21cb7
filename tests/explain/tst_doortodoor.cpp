#include "explain/DoorToDoor.h"
#include "explain/ModelParameters.h"
#include "program/RuntimeFiles.h"
#include "records/ScenarioRecord.h"
#include "scenario/ScenarioInputs.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// The inputs of the data file's first row: every station, 1 physician, 3 nurses, 5 other staff,
// 200 seats, 2 shifts; 5% turned away, 2% treated elsewhere, 10% to the screener and evaluator.
ScenarioInputs firstRowInputs()
{
    ScenarioInputs inputs;
    inputs.stationRuns.fill(true);
    inputs.physicians = 1;
    inputs.nurses = 3;
    inputs.otherStaff = 5;
    inputs.roomSize = 200;
    inputs.shifts = 2;
    inputs.familyPercentages = {5, 2, 10, 10};
    return inputs;
}

// The first row's results that matter here: 1,213 people, and minutes at each station in the
// results order.
ScenarioRecord firstRowRecord()
{
    ScenarioRecord record;
    record.peopleTreated = {QStringLiteral("1213"), 1213.0};
    const std::array<double, StationCount> minutes{1.4, 22.5, 6.0, 3.0, 4.5, 10.2, 12.5, 1.4, 5.1};
    for (int s = 0; s < StationCount; ++s)
        record.stations[s].minutes = {QString::number(minutes[s]), minutes[s]};
    return record;
}

QByteArray shippedParameters()
{
    QFile file(QStringLiteral(ROSTREL_SHIPPED_PARAMETERS));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the shipped parameter file");
    return file.readAll();
}

// The shipped parameters with another share of families needing form help, so that a share
// taken from anywhere but the file shows.
ModelParameters parametersWithFormHelp(int percent)
{
    QByteArray text = shippedParameters();
    text.replace("form_help_percent = 30", "form_help_percent = " + QByteArray::number(percent));
    return ModelParameters::fromText(text, QStringLiteral("test.ini"));
}

} // namespace

class TestDoorToDoor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void handWorkedExample_data();
    void handWorkedExample();
    void lineShowsTheRoundedTimeAndPace();
    void notShownWithoutUsableParameters_data();
    void notShownWithoutUsableParameters();
};

void TestDoorToDoor::handWorkedExample_data()
{
    QTest::addColumn<QList<Station>>("stationsSetToNo");
    QTest::addColumn<double>("expectedMinutes");

    // Every vaccinated family: triage 1.4 + orientation 22.5 + vaccination 12.5 + witness 1.4
    // + exit 5.1; 40% of them form help 6.0, 10% screening 4.5, 10% evaluation 10.2. Referral
    // (3.0) only sees families who leave. 42.9 + 2.4 + 0.45 + 1.02 = 46.77.
    QTest::newRow("every station") << QList<Station>{} << 46.77;
    QTest::newRow("no orientation, no form help")
        << QList<Station>{Station::Orientation, Station::FormHelp} << 46.77 - 22.5 - 2.4;
    // Referral set to No changes nothing for those vaccinated.
    QTest::newRow("no referral, no witness") << QList<Station>{Station::Referral, Station::Witness} << 46.77 - 1.4;
}

void TestDoorToDoor::handWorkedExample()
{
    QFETCH(QList<Station>, stationsSetToNo);
    QFETCH(double, expectedMinutes);
    ScenarioInputs inputs = firstRowInputs();
    for (Station station : stationsSetToNo)
        inputs.stationRuns[inputIndexOf(station)] = false;
    const ModelParameters parameters = parametersWithFormHelp(40);
    QVERIFY2(parameters.clinic(), qPrintable(parameters.problem()));

    const auto shares = DoorToDoor::sharesOfVaccinatedFamilies(*parameters.clinic(), inputs);
    const std::optional<double> minutes = DoorToDoor::averageMinutes(firstRowRecord(), shares);
    QVERIFY(minutes);
    QVERIFY2(std::abs(*minutes - expectedMinutes) < 1e-9, qPrintable(QString::number(*minutes)));
}

void TestDoorToDoor::lineShowsTheRoundedTimeAndPace()
{
    // 46.77 minutes; 1,213 people in 24 hours is 50.5 an hour.
    const DoorToDoor::Line line = DoorToDoor::line(firstRowRecord(), firstRowInputs(), parametersWithFormHelp(40));
    QCOMPARE(line.text, "Door to door: 47 minutes a vaccinated family; 51 people an hour.");

    ScenarioRecord large = firstRowRecord();
    large.peopleTreated = {QStringLiteral("29376"), 29376.0};
    QVERIFY2(DoorToDoor::line(large, firstRowInputs(), parametersWithFormHelp(40)).text.endsWith(
                 QLatin1String(" 1,224 people an hour.")),
             "thousands are grouped");
}

void TestDoorToDoor::notShownWithoutUsableParameters_data()
{
    QTest::addColumn<ScenarioRecord>("record");
    QTest::addColumn<ModelParameters>("parameters");
    QTest::addColumn<QString>("reasonMentions");

    QTemporaryDir empty;
    QTest::newRow("file missing") << firstRowRecord()
                                  << ModelParameters::fromFile(empty.filePath(RuntimeFiles::parameterFileName()))
                                  << "clinic-parameters.ini cannot be read";
    // The model's own check names the file and line, as the tool would.
    QTest::newRow("file refused") << firstRowRecord() << parametersWithFormHelp(300) << "test.ini:";

    // Another data set: the shipped one holds no clinic with 3 shifts.
    QByteArray otherDataSet = shippedParameters();
    otherDataSet.replace("shifts = 2", "shifts = 3");
    QTest::newRow("file of another data set")
        << firstRowRecord() << ModelParameters::fromText(otherDataSet, QStringLiteral("test.ini"))
        << "does not list this scenario";

    ScenarioRecord unserved = firstRowRecord();
    unserved.stations[6].minutes = {QStringLiteral("NA"), std::nullopt};
    QTest::newRow("a visited station without a time") << unserved << parametersWithFormHelp(30) << "no average time";

    ScenarioRecord nobody = firstRowRecord();
    nobody.peopleTreated = {QStringLiteral("0"), 0.0};
    QTest::newRow("nobody treated") << nobody << parametersWithFormHelp(30) << "Nobody is vaccinated";
}

void TestDoorToDoor::notShownWithoutUsableParameters()
{
    QFETCH(ScenarioRecord, record);
    QFETCH(ModelParameters, parameters);
    QFETCH(QString, reasonMentions);
    const DoorToDoor::Line line = DoorToDoor::line(record, firstRowInputs(), parameters);
    QVERIFY2(line.text.startsWith(QLatin1String("Door-to-door time not shown;")), qPrintable(line.text));
    QVERIFY2(!line.text.contains(QLatin1String("minutes")), qPrintable(line.text));
    QVERIFY2(line.toolTip.contains(reasonMentions), qPrintable(line.toolTip));
}

QTEST_APPLESS_MAIN(TestDoorToDoor)
#include "tst_doortodoor.moc"
