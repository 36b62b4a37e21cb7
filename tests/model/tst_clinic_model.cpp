#include "ClinicModel.h"
#include "DataFileLine.h"
#include "ModelFixture.h"

#include <QTest>

using namespace rostrel::model;

namespace {

// Field numbers as the data file lays them out: blocks of nine stations in results order.
int stationField(int block, Station station)
{
    return block + indexOf(station);
}

int placed(StaffType type, Station station)
{
    return stationField(20 + 9 * indexOf(type), station);
}

int utilisation(StaffType type, Station station)
{
    return stationField(47 + 9 * indexOf(type), station);
}

int adding(StaffType type, Station station)
{
    return stationField(74 + 9 * indexOf(type), station);
}

int removing(StaffType type, Station station)
{
    return stationField(101 + 9 * indexOf(type), station);
}

int minutes(Station station)
{
    return stationField(128, station);
}

constexpr int kPeopleTreated = 18;
constexpr int kStaffUsed = 19;

Scenario without(std::initializer_list<Station> stations)
{
    Scenario scenario = ModelFixture::smallestScenario();
    for (Station station : stations)
        scenario.supported[indexOf(station)] = false;
    return scenario;
}

Scenario withStaff(StaffCounts staff, int roomSeats)
{
    Scenario scenario = ModelFixture::smallestScenario();
    scenario.staffPerShift = staff;
    scenario.roomSeats = roomSeats;
    return scenario;
}

Scenario withScreenerPercent(int percent)
{
    Scenario scenario = ModelFixture::smallestScenario();
    scenario.screenerPercent = percent;
    return scenario;
}

} // namespace

Q_DECLARE_METATYPE(Scenario)

class TestClinicModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void handCheckedFields_data();
    void handCheckedFields();

private:
    ClinicParameters m_parameters;
};

void TestClinicModel::initTestCase()
{
    m_parameters = ModelFixture::smallClinic().clinic;
}

void TestClinicModel::handCheckedFields_data()
{
    QTest::addColumn<Scenario>("scenario");
    QTest::addColumn<int>("field");
    QTest::addColumn<QByteArray>("expected");

    constexpr StaffType P = StaffType::Physician;
    constexpr StaffType N = StaffType::Nurse;
    constexpr StaffType O = StaffType::Other;
    using enum Station;

    // One of each where needed, 9 staff. The lone vaccinator limits the clinic: 2.5 minutes a
    // family with service times varying by 0.7. 0.7 x 0.9 x 0.9 = 56.7% of its families come
    // straight from the room, in Poisson bunches of 0.567 x 15 x the rate: a bunch finds the
    // Pollaczek-Khinchine wait scaled down for its regular arrival (6.44 of 9.86 minutes) and
    // then waits for half a bunch of services (3.58), 10.02 minutes; the others meet the
    // server's mean work, 9.98. The wait reaches the 10-minute target at rho = 0.8412 (worked
    // out separately): 0.3365 families a minute at the vaccinator, of the 93% who stay,
    // 0.3365 x 1440 x 2.5 = 1211 people in 24 hours. Triage (1 minute) then runs at 0.362.
    const Scenario smallest = ModelFixture::smallestScenario();
    QTest::newRow("smallest: people") << smallest << kPeopleTreated << QByteArray("1211");
    QTest::newRow("smallest: staff used") << smallest << kStaffUsed << QByteArray("9");
    QTest::newRow("smallest: physician at triage") << smallest << placed(P, Triage) << QByteArray("na");
    QTest::newRow("smallest: nurse at triage") << smallest << placed(N, Triage) << QByteArray("1");
    QTest::newRow("smallest: other at orientation") << smallest << placed(O, Orientation) << QByteArray("1");
    QTest::newRow("smallest: physician evaluates") << smallest << placed(P, Evaluator) << QByteArray("1");
    QTest::newRow("smallest: nurse vaccinates") << smallest << placed(N, Vaccinator) << QByteArray("1");
    QTest::newRow("smallest: no physician vaccinates") << smallest << placed(P, Vaccinator) << QByteArray("0");
    QTest::newRow("smallest: other staff at exit") << smallest << placed(O, ExitReview) << QByteArray("1");
    QTest::newRow("smallest: no nurse at exit") << smallest << placed(N, ExitReview) << QByteArray("0");
    QTest::newRow("smallest: vaccinator busy") << smallest << utilisation(N, Vaccinator) << QByteArray("84.1");
    QTest::newRow("smallest: nobody to be busy") << smallest << utilisation(P, Vaccinator) << QByteArray("na");
    QTest::newRow("smallest: triage busy") << smallest << utilisation(N, Triage) << QByteArray("36.2");
    QTest::newRow("smallest: room filled") << smallest << utilisation(O, Orientation) << QByteArray("8.4");
    QTest::newRow("smallest: exit busy") << smallest << utilisation(O, ExitReview) << QByteArray("67.3");
    QTest::newRow("smallest: minutes vaccinating") << smallest << minutes(Vaccinator) << QByteArray("12.5");
    QTest::newRow("smallest: minutes in triage") << smallest << minutes(Triage) << QByteArray("1.4");
    // Half a session's wait for the next start, then the 15-minute session; 60 family seats
    // for 5 families on average leave no one waiting for a seat.
    QTest::newRow("smallest: minutes in orientation") << smallest << minutes(Orientation) << QByteArray("22.5");
    // A second vaccinator moves the limit to exit review, whose single post reaches the 85%
    // ceiling first: 0.85 / 2 minutes x 1440 x 2.5 = 1530 people, 319 more. A nurse added at
    // triage gains as much, because the triage nurse then vaccinates.
    QTest::newRow("smallest: add nurse vaccinator") << smallest << adding(N, Vaccinator) << QByteArray("319");
    QTest::newRow("smallest: add physician vaccinator") << smallest << adding(P, Vaccinator) << QByteArray("319");
    QTest::newRow("smallest: add nurse at triage") << smallest << adding(N, Triage) << QByteArray("319");
    QTest::newRow("smallest: add witness") << smallest << adding(O, Witness) << QByteArray("0");
    QTest::newRow("smallest: add physician at triage") << smallest << adding(P, Triage) << QByteArray("na");
    // Nobody is spare, and every station needs its one person.
    QTest::newRow("smallest: remove vaccinator") << smallest << removing(N, Vaccinator) << QByteArray("-1211");
    QTest::newRow("smallest: remove absent physician") << smallest << removing(P, Vaccinator) << QByteArray("na");
    QTest::newRow("smallest: remove referral") << smallest << removing(O, Referral) << QByteArray("-1211");

    // A sixth other staff member is spare: whoever of them leaves, the spare steps in.
    const Scenario spareOther = withStaff({1, 3, 6}, 150);
    QTest::newRow("spare other: people") << spareOther << kPeopleTreated << QByteArray("1211");
    QTest::newRow("spare other: staff used") << spareOther << kStaffUsed << QByteArray("9");
    QTest::newRow("spare other: remove room host") << spareOther << removing(O, Orientation) << QByteArray("0");
    QTest::newRow("spare other: remove exit review") << spareOther << removing(O, ExitReview) << QByteArray("0");
    QTest::newRow("spare other: remove vaccinator") << spareOther << removing(N, Vaccinator) << QByteArray("-1211");

    // Stations set to No show na throughout and free their staff. Without the room the
    // vaccinator's families arrive at random, and it reaches the target at rho = 0.8430:
    // 0.3372 x 1440 x 2.5 = 1213 people.
    const Scenario noOrientationNorWitness = without({Orientation, Witness});
    QTest::newRow("no orientation: people") << noOrientationNorWitness << kPeopleTreated << QByteArray("1213");
    QTest::newRow("no orientation: staff used") << noOrientationNorWitness << kStaffUsed << QByteArray("7");
    for (const int field : {placed(O, Orientation), utilisation(O, Orientation), adding(O, Orientation),
                            removing(O, Orientation), minutes(Orientation), placed(O, Witness), minutes(Witness)})
        QTest::addRow("no orientation: field %d", field) << noOrientationNorWitness << field << QByteArray("na");

    // Yes/No fields come in input order, where referral precedes form help.
    const Scenario noReferral = without({Referral});
    QTest::newRow("no referral: field 2") << noReferral << 2 << QByteArray("N");
    QTest::newRow("no referral: field 3") << noReferral << 3 << QByteArray("Y");
    QTest::newRow("no referral: nobody placed") << noReferral << placed(O, Referral) << QByteArray("na");
    QTest::newRow("no referral: form help staffed") << noReferral << placed(O, FormHelp) << QByteArray("1");
    QTest::newRow("no referral: room seats") << noReferral << 12 << QByteArray("150");

    // Only physicians may evaluate: without one nobody can be treated, and nobody is placed.
    // A physician added at the evaluator opens the smallest clinic.
    const Scenario noPhysician = withStaff({0, 3, 5}, 150);
    QTest::newRow("no physician: people") << noPhysician << kPeopleTreated << QByteArray("0");
    QTest::newRow("no physician: staff used") << noPhysician << kStaffUsed << QByteArray("0");
    QTest::newRow("no physician: none placed") << noPhysician << placed(N, Triage) << QByteArray("0");
    QTest::newRow("no physician: not busy") << noPhysician << utilisation(N, Triage) << QByteArray("na");
    QTest::newRow("no physician: adding opens it") << noPhysician << adding(P, Evaluator) << QByteArray("1211");
    QTest::newRow("no physician: a nurse does not") << noPhysician << adding(N, Vaccinator) << QByteArray("0");
    QTest::newRow("no physician: nobody to remove") << noPhysician << removing(N, Triage) << QByteArray("na");
    QTest::newRow("no physician: no time") << noPhysician << minutes(Vaccinator) << QByteArray("na");

    // A 50-seat room takes 20 families per 15-minute session, and at most 85% of the seats:
    // 0.85 x 20 / 15 families a minute, 0.85 x 20 x 4 x 24 x 2.5 = 4080 people whatever the
    // staff. The fewest staff for that pace: 4 vaccinators (2.83 erlangs, 85% at most),
    // 2 evaluators (one alone would keep families 29 minutes), 3 at exit review...
    const Scenario smallRoom = withStaff({10, 40, 40}, 50);
    QTest::newRow("small room: people") << smallRoom << kPeopleTreated << QByteArray("4080");
    QTest::newRow("small room: staff used") << smallRoom << kStaffUsed << QByteArray("18");
    QTest::newRow("small room: room full") << smallRoom << utilisation(O, Orientation) << QByteArray("85.0");
    QTest::newRow("small room: second host helps not") << smallRoom << adding(O, Orientation) << QByteArray("0");
    QTest::newRow("small room: nor a vaccinator") << smallRoom << adding(N, Vaccinator) << QByteArray("0");
    QTest::newRow("small room: spare host steps in") << smallRoom << removing(O, Orientation) << QByteArray("0");
    QTest::newRow("small room: evaluators") << smallRoom << placed(P, Evaluator) << QByteArray("2");
    QTest::newRow("small room: nurses vaccinate") << smallRoom << placed(N, Vaccinator) << QByteArray("4");
    QTest::newRow("small room: physicians spared") << smallRoom << placed(P, Vaccinator) << QByteArray("0");
    QTest::newRow("small room: other staff at exit") << smallRoom << placed(O, ExitReview) << QByteArray("3");
    QTest::newRow("small room: nurses spared at exit") << smallRoom << placed(N, ExitReview) << QByteArray("0");

    // A station that runs but receives nobody needs no staff and has no time to show. Its nurse
    // becomes a second vaccinator, and exit review limits at 1530 people, as above.
    const Scenario nobodyScreened = withScreenerPercent(0);
    QTest::newRow("nobody screened: people") << nobodyScreened << kPeopleTreated << QByteArray("1530");
    QTest::newRow("nobody screened: staff used") << nobodyScreened << kStaffUsed << QByteArray("9");
    QTest::newRow("nobody screened: two vaccinators") << nobodyScreened << placed(N, Vaccinator) << QByteArray("2");
    QTest::newRow("nobody screened: no nurse") << nobodyScreened << placed(N, Screener) << QByteArray("0");
    QTest::newRow("nobody screened: not busy") << nobodyScreened << utilisation(N, Screener) << QByteArray("na");
    QTest::newRow("nobody screened: adding helps not") << nobodyScreened << adding(N, Screener) << QByteArray("0");
    QTest::newRow("nobody screened: nobody to remove") << nobodyScreened << removing(N, Screener) << QByteArray("na");
    QTest::newRow("nobody screened: no time") << nobodyScreened << minutes(Screener) << QByteArray("na");
}

void TestClinicModel::handCheckedFields()
{
    QFETCH(Scenario, scenario);
    QFETCH(int, field);
    QFETCH(QByteArray, expected);

    std::string line;
    appendDataFileLine(line, scenario, ClinicModel(m_parameters).evaluate(scenario));
    QVERIFY(line.ends_with("\r\n"));
    const QByteArrayList fields = QByteArray::fromStdString(line).chopped(2).split(',');
    QCOMPARE(fields.size(), kDataFileLineFieldCount);
    QCOMPARE(fields.at(field), expected);
}

QTEST_APPLESS_MAIN(TestClinicModel)
#include "tst_clinic_model.moc"
