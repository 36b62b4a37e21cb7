#include "campaign/DoseSchedule.h"

#include <QRandomGenerator>
#include <QTest>

#include <map>

namespace {

// 1 March 2027 is a Monday.
const QDate kMonday(2027, 3, 1);

CampaignInputs campaign(qint64 people, int days, int doses, int interval, const QList<int> &closedWeekdays = {})
{
    CampaignInputs inputs;
    inputs.people = people;
    inputs.days = days;
    inputs.doses = doses;
    inputs.daysBetweenDoses = interval;
    inputs.firstDay = kMonday;
    for (int day : closedWeekdays)
        inputs.closedOn[std::size_t(day)] = true;
    return inputs;
}

// Where a first dose given on this day gets its second, worked out apart from the schedule.
QDate secondDoseDay(const CampaignInputs &inputs, const QDate &first)
{
    QDate due = first.addDays(inputs.daysBetweenDoses);
    while (inputs.closed(due))
        due = due.addDays(1);
    return due;
}

// What any schedule must keep, whatever its capacity.
void checkKeepsItsRules(const CampaignInputs &inputs, qint64 capacity, const DoseSchedule::Schedule &schedule)
{
    std::map<QDate, qint64> secondDosesDue;
    qint64 firstDoses = 0;
    for (const DoseSchedule::Day &day : schedule.days) {
        QVERIFY2(!inputs.closed(day.date), qPrintable(day.date.toString()));
        QVERIFY(day.date >= inputs.firstDay && day.date <= inputs.lastDay());
        QVERIFY2(day.doses() <= capacity, qPrintable(day.date.toString()));
        firstDoses += day.firstDoses;
        if (inputs.doses == 2 && day.firstDoses > 0)
            secondDosesDue[secondDoseDay(inputs, day.date)] += day.firstDoses;
    }
    for (const DoseSchedule::Day &day : schedule.days) {
        const auto due = secondDosesDue.find(day.date);
        QCOMPARE(day.secondDoses, due == secondDosesDue.end() ? 0 : due->second);
        if (due != secondDosesDue.end())
            secondDosesDue.erase(due);
    }
    QVERIFY2(secondDosesDue.empty(), "a second dose falls outside the open days of the window");
    QCOMPARE(schedule.vaccinated, firstDoses);
    QCOMPARE(schedule.finished, firstDoses == inputs.people);
}

CampaignInputs randomCampaign(QRandomGenerator &random)
{
    const int days = random.bounded(1, 40);
    const int doses = days > 1 ? random.bounded(1, 3) : 1;
    QList<int> closed;
    for (int day = 1; day <= 7; ++day) {
        if (random.bounded(5) == 0 && closed.size() < 6)
            closed << day;
    }
    return campaign(random.bounded(1, 50000), days, doses, doses == 2 ? random.bounded(1, days) : 0, closed);
}

} // namespace

Q_DECLARE_METATYPE(CampaignInputs)

class TestDoseSchedule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void handWorked_data();
    void handWorked();
    void windowTooShortForTheInterval();
    void keepsItsRulesOnRandomCampaigns();
    void moreDaysNeverNeedMoreDoses();
};

void TestDoseSchedule::handWorked_data()
{
    QTest::addColumn<CampaignInputs>("inputs");
    QTest::addColumn<qint64>("capacity");
    QTest::addColumn<QDate>("lastFirstDose");
    QTest::addColumn<QDate>("lastSecondDose");

    // 10,000 over 5 days: 2,000 a day, the last on Friday.
    QTest::newRow("one dose") << campaign(10000, 5, 1, 0) << qint64(2000) << QDate(2027, 3, 5) << QDate();
    // One more person makes it 2,001 a day, the fifth day giving the 1,996 left.
    QTest::newRow("one dose, uneven") << campaign(10001, 5, 1, 0) << qint64(2001) << QDate(2027, 3, 5) << QDate();
    // Saturday and Sunday closed leave 5 open days of the 7.
    QTest::newRow("one dose, weekends closed") << campaign(1000, 7, 1, 0, {6, 7}) << qint64(200) << QDate(2027, 3, 5)
                                               << QDate();
    // Second doses 3 days on, inside 7 days: first doses on Monday to Wednesday, 1,000 each,
    // whose second doses fill Thursday to Saturday.
    QTest::newRow("two doses") << campaign(3000, 7, 2, 3) << qint64(1000) << QDate(2027, 3, 3) << QDate(2027, 3, 6);
    // Two days apart with Sunday closed: Friday's second dose would fall on Sunday and move to
    // Monday, outside the window; Monday's and Tuesday's take Wednesday and Thursday whole.
    QTest::newRow("two doses, Sunday closed") << campaign(3000, 7, 2, 2, {7}) << qint64(1500) << QDate(2027, 3, 2)
                                              << QDate(2027, 3, 4);
}

void TestDoseSchedule::handWorked()
{
    QFETCH(CampaignInputs, inputs);
    QFETCH(qint64, capacity);
    QFETCH(QDate, lastFirstDose);
    QFETCH(QDate, lastSecondDose);

    QCOMPARE(DoseSchedule::smallestCapacity(inputs), std::optional(capacity));
    const DoseSchedule::Schedule schedule = DoseSchedule::of(inputs, capacity);
    checkKeepsItsRules(inputs, capacity, schedule);
    QVERIFY(schedule.finished);
    QCOMPARE(schedule.lastFirstDose(), std::optional(lastFirstDose));
    QCOMPARE(schedule.lastSecondDose(), lastSecondDose.isValid() ? std::optional(lastSecondDose) : std::nullopt);
    QVERIFY(!DoseSchedule::of(inputs, capacity - 1).finished);
}

void TestDoseSchedule::windowTooShortForTheInterval()
{
    // Six days after a Monday is Sunday, closed: the second dose moves to the Monday after the
    // week; a Tuesday's lands there as well. Every first dose needs an eighth day.
    const CampaignInputs inputs = campaign(100, 7, 2, 6, {7});
    QCOMPARE(DoseSchedule::smallestCapacity(inputs), std::nullopt);
    QCOMPARE(DoseSchedule::of(inputs, 100).vaccinated, 0);
    QCOMPARE(DoseSchedule::daysNeeded(inputs, 100, 365), std::optional(8));
    // At 50 a day, Monday and Tuesday give 50 first doses each, both due on day 8.
    QCOMPARE(DoseSchedule::daysNeeded(inputs, 50, 365), std::optional(9));
}

void TestDoseSchedule::keepsItsRulesOnRandomCampaigns()
{
    QRandomGenerator random(20270301);
    for (int run = 0; run < 300; ++run) {
        const CampaignInputs inputs = randomCampaign(random);
        const std::optional<qint64> capacity = DoseSchedule::smallestCapacity(inputs);
        if (!capacity) {
            QVERIFY(!DoseSchedule::of(inputs, inputs.people).finished);
            continue;
        }
        const DoseSchedule::Schedule schedule = DoseSchedule::of(inputs, *capacity);
        checkKeepsItsRules(inputs, *capacity, schedule);
        QVERIFY(schedule.finished);
        if (*capacity > 1)
            QVERIFY(!DoseSchedule::of(inputs, *capacity - 1).finished);
        checkKeepsItsRules(inputs, *capacity / 2 + 1, DoseSchedule::of(inputs, *capacity / 2 + 1));
    }
}

void TestDoseSchedule::moreDaysNeverNeedMoreDoses()
{
    QRandomGenerator random(1234);
    for (int run = 0; run < 300; ++run) {
        const CampaignInputs shorter = randomCampaign(random);
        CampaignInputs longer = shorter;
        longer.days += random.bounded(1, 20);
        const std::optional<qint64> before = DoseSchedule::smallestCapacity(shorter);
        const std::optional<qint64> after = DoseSchedule::smallestCapacity(longer);
        if (before) {
            QVERIFY(after);
            QVERIFY2(*after <= *before, qPrintable(QStringLiteral("%1 days need %2 a day, %3 days %4")
                                                       .arg(shorter.days).arg(*before).arg(longer.days).arg(*after)));
        }
    }
}

QTEST_GUILESS_MAIN(TestDoseSchedule)
#include "tst_doseschedule.moc"
