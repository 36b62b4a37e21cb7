#include "StationQueue.h"

#include <QTest>

using namespace rostrel::model;

namespace {

// The shipped rule: a mean wait of at most 10 minutes, no post above 85% busy, service times
// varying by 0.7 of their mean.
PlanningRule shippedRule()
{
    return {10'000, 85'000, 700};
}

StationQueue counter(double serviceMinutes)
{
    return {serviceMinutes, 0.7, 0.0, std::nullopt, {}};
}

// A counter that `directShare` of its families reach straight from 15-minute room sessions.
StationQueue afterTheRoom(double serviceMinutes, double directShare)
{
    StationQueue queue = counter(serviceMinutes);
    queue.sessionRelease = {directShare, 15.0};
    return queue;
}

StationQueue room(double sessionMinutes, int familySeats)
{
    return {sessionMinutes, 0.0, sessionMinutes / 2.0, familySeats, {}};
}

} // namespace

Q_DECLARE_METATYPE(StationQueue)

class TestStationQueue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void highestArrivalsMeetTheRule_data();
    void highestArrivalsMeetTheRule();
    void moreStaffTakeMoreFamilies();
    void sessionBatchesLengthenTheWait();
    void loneServerBehindWholeBatches();
    void unreachableTargetTakesNobody();
};

void TestStationQueue::highestArrivalsMeetTheRule_data()
{
    QTest::addColumn<StationQueue>("queue");
    QTest::addColumn<int>("staff");
    QTest::addColumn<double>("expectedArrivals");

    // One vaccinator, 2.5 minutes a family. Pollaczek-Khinchine: the wait is
    // rho / (1 - rho) x 2.5 x (1 + 0.49) / 2 = 10 at rho = k / (1 + k), k = 10 / 1.8625.
    const double k = 10.0 / 1.8625;
    QTest::newRow("lone vaccinator: wait limits") << counter(2.5) << 1 << k / (1.0 + k) / 2.5;
    // Twenty one-minute triage nurses wait seconds at 85%, so the ceiling limits: 0.85 x 20.
    QTest::newRow("many triage nurses: ceiling limits") << counter(1.0) << 20 << 17.0;
    // 80 family seats, 15-minute sessions: half a session to the next start leaves 2.5 minutes
    // for a seat, which at 85% of 80 seats is more than enough.
    QTest::newRow("room: seats limit") << room(15.0, 80) << 1 << 0.85 * 80.0 / 15.0;
    QTest::newRow("room: a second host adds nothing") << room(15.0, 80) << 2 << 0.85 * 80.0 / 15.0;
    QTest::newRow("nobody at the counter") << counter(2.5) << 0 << 0.0;
}

void TestStationQueue::highestArrivalsMeetTheRule()
{
    QFETCH(StationQueue, queue);
    QFETCH(int, staff);
    QFETCH(double, expectedArrivals);

    const QueuePlanner planner(shippedRule());
    const int servers = queue.servers(staff);
    const double arrivals = planner.highestArrivalsPerMinute(queue, servers);
    QVERIFY2(qAbs(arrivals - expectedArrivals) < 1e-9, qPrintable(QString::number(arrivals, 'g', 12)));
    if (arrivals > 0.0) {
        const double wait = QueuePlanner::averageMinutes(queue, servers, arrivals) - queue.serviceMinutes;
        QVERIFY(wait <= 10.0 + 1e-9);
        QVERIFY(QueuePlanner::utilisationPercent(queue, servers, arrivals) <= 85.0 + 1e-9);
    }
}

void TestStationQueue::moreStaffTakeMoreFamilies()
{
    // The placement gives the bottleneck one more person for as long as that helps, so it
    // relies on this wherever the station stands after the room.
    const QueuePlanner planner(shippedRule());
    for (double directShare : {0.0, 0.4, 1.0}) {
        for (double service : {1.0, 2.5, 8.0, 30.0}) {
            double previous = 0.0;
            for (int staff = 1; staff <= 60; ++staff) {
                const double arrivals = planner.highestArrivalsPerMinute(afterTheRoom(service, directShare), staff);
                QVERIFY2(arrivals > previous, qPrintable(QStringLiteral("%1 minutes, %2 staff, %3 direct")
                                                             .arg(service)
                                                             .arg(staff)
                                                             .arg(directShare)));
                previous = arrivals;
            }
        }
    }
}

void TestStationQueue::sessionBatchesLengthenTheWait()
{
    // Several servers only: at a lone server the bunches come at fixed times, and the work
    // they bring is no more bunched than random arrivals' (see loneServerBehindWholeBatches).
    const QueuePlanner planner(shippedRule());
    for (int staff : {2, 8, 40}) {
        double previousArrivals = planner.highestArrivalsPerMinute(counter(4.0), staff);
        double previousWait = 0.0;
        for (double directShare : {0.3, 0.6, 1.0}) {
            const StationQueue queue = afterTheRoom(4.0, directShare);
            const QString context = QStringLiteral("%1 staff, %2 direct").arg(staff).arg(directShare);
            // More families in the bunches: a longer wait at the same pace, and never more
            // families within the rule (where the ceiling limits, as many).
            const double wait = QueuePlanner::averageMinutes(queue, staff, 0.15 * staff);
            QVERIFY2(wait > previousWait, qPrintable(context));
            const double arrivals = planner.highestArrivalsPerMinute(queue, staff);
            QVERIFY2(arrivals <= previousArrivals, qPrintable(context));
            // What the planner takes still keeps the rule.
            QVERIFY2(QueuePlanner::averageMinutes(queue, staff, arrivals) - 4.0 <= 10.0 + 1e-9, qPrintable(context));
            previousWait = wait;
            previousArrivals = arrivals;
        }
    }
}

void TestStationQueue::loneServerBehindWholeBatches()
{
    // One server and every family in Poisson bunches of mean n: when the interval's work is
    // small beside the interval, nothing is left from the bunch before, and a family waits for
    // its bunch-mates ahead alone, E[B(B - 1)] / (2 E[B]) = n / 2 services.
    const double service = 2.0;
    for (double arrivals : {0.005, 0.01, 0.02}) {
        const double bunch = arrivals * 15.0;
        const double wait = QueuePlanner::averageMinutes(afterTheRoom(service, 1.0), 1, arrivals) - service;
        QVERIFY2(qAbs(wait / (bunch / 2.0 * service) - 1.0) < 0.01, qPrintable(QString::number(wait)));
    }
}

void TestStationQueue::unreachableTargetTakesNobody()
{
    // A 20-minute session keeps families 10 minutes on average before it starts.
    const QueuePlanner planner(shippedRule());
    QCOMPARE(planner.highestArrivalsPerMinute(room(20.0, 80), 80), 0.0);
}

QTEST_APPLESS_MAIN(TestStationQueue)
#include "tst_station_queue.moc"
