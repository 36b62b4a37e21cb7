// The simulation beside the analytic model over a small data set: each row's clinic open around
// the clock with families arriving at random at the rate the row is planned for, which is the
// situation the model describes. The full comparison over the shipped file is a report in bench/.
#include "ModelFixture.h"
#include "ModelValidation.h"

#include <QTest>

using namespace rostrel::model;

namespace {

// Long enough for a confidence half-width of a few percent at a lone post at the target.
constexpr std::int64_t kFamiliesPerRow = 200'000;
// Every seventh row of the 324 spread over the shipped ranges: a step prime to the counts of
// every input, so that all kinds of row come up, in a few seconds.
constexpr std::size_t kRowStep = 7;

QString describe(const Scenario &scenario, const StationComparison &pair)
{
    return QStringLiteral("%1/%2/%3 staff, orientation %4, station %5: model %6, simulated %7 ± %8 min, "
                          "busy %9% (model %10%)")
        .arg(scenario.staffPerShift[0])
        .arg(scenario.staffPerShift[1])
        .arg(scenario.staffPerShift[2])
        .arg(scenario.isSupported(Station::Orientation) ? 'Y' : 'N')
        .arg(indexOf(pair.station))
        .arg(pair.modelWaitMinutes, 0, 'f', 2)
        .arg(pair.simulatedWaitMinutes.mean, 0, 'f', 2)
        .arg(pair.simulatedWaitMinutes.halfWidth, 0, 'f', 2)
        .arg(pair.simulatedUtilisationPercent, 0, 'f', 1)
        .arg(pair.modelUtilisationPercent, 0, 'f', 1);
}

} // namespace

class TestClinicDayValidation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void simulationAgreesWithTheModel();
};

void TestClinicDayValidation::simulationAgreesWithTheModel()
{
    const ParameterSet parameters =
        readParameterFile(ModelFixture::testFilePath("validation-clinics.ini").toStdString());
    const ClinicModel model(parameters.clinic);
    std::vector<Scenario> scenarios;
    for (std::size_t row = 0; row < scenarioCount(parameters.dataSet); row += kRowStep)
        scenarios.push_back(scenarioAt(parameters.dataSet, row));
    const std::vector<RowComparison> comparisons =
        compareRowsWithModel(model, parameters.clinic, scenarios, kFamiliesPerRow, 2024, true, 2);

    BandCount waits;
    BandCount waitsWithRoom;
    BandCount utilisation;
    BandCount peopleTreated;
    BandCount keepsRuleBelow;
    QStringList outside;
    for (std::size_t row = 0; row < scenarios.size(); ++row) {
        QVERIFY(!comparisons[row].stations.empty());
        for (const StationComparison &pair : comparisons[row].stations) {
            waits.add(pair.waitWithinBand());
            if (scenarios[row].isSupported(Station::Orientation))
                waitsWithRoom.add(pair.waitWithinBand());
            utilisation.add(pair.utilisationWithinBand());
            if (!pair.waitWithinBand())
                outside << describe(scenarios[row], pair);
        }
        peopleTreated.add(comparisons[row].peopleTreatedWithinBand());
        keepsRuleBelow.add(comparisons[row].keepsRuleBelowPlannedRate);
    }
    const QString figures = QStringLiteral("waits %1 of %2 within the band; outside: %3")
                                .arg(waits.within)
                                .arg(waits.total)
                                .arg(outside.join(QStringLiteral("; ")));
    QVERIFY(waits.total > 100);
    QVERIFY2(waits.share() >= 0.95, qPrintable(figures));
    // The room's sessions reach the stations after it in bunches, which the waiting formula
    // carries through; the rows with the room are held to the band on their own, so that the
    // rows without it cannot hide a formula that leaves the bunches out.
    QVERIFY(waitsWithRoom.total > 100);
    QVERIFY2(waitsWithRoom.share() >= 0.95, qPrintable(figures));
    QVERIFY2(utilisation.share() >= 0.95, qPrintable(QString::number(utilisation.share())));
    // A planner must never be promised more than the clinic can do: a little below the planned
    // rate the simulated clinic keeps the rule.
    QVERIFY2(keepsRuleBelow.share() >= 0.95, qPrintable(QString::number(keepsRuleBelow.share())));
    QVERIFY2(peopleTreated.share() >= 0.95, qPrintable(QString::number(peopleTreated.share())));
}

QTEST_APPLESS_MAIN(TestClinicDayValidation)
#include "tst_clinic_day_validation.moc"
