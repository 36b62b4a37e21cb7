#include "StaffAllocator.h"

#include <QTest>

#include <optional>
#include <random>
#include <stdexcept>

using namespace rostrel::model;

namespace {

constexpr StaffMask P = maskOf(StaffType::Physician);
constexpr StaffMask N = maskOf(StaffType::Nurse);
constexpr StaffMask O = maskOf(StaffType::Other);

StaffingNeed counter(std::int64_t work, StaffMask eligible)
{
    return {work, eligible, 1, std::numeric_limits<int>::max()};
}

// A room that one staff member runs for `seats` families at a time.
StaffingNeed room(std::int64_t work, StaffMask eligible, int seats)
{
    return {work, eligible, seats, 1};
}

// Worked out here rather than with the library, so the brute force does not share its faults.
Rate throughputByHand(const StaffingNeeds &needs, const Placement &placement)
{
    std::optional<Rate> least;
    for (int s = 0; s < kStationCount; ++s) {
        if (!needs[s].isVisited())
            continue;
        int servers = placement[s][0] + placement[s][1] + placement[s][2];
        servers = std::min(servers, needs[s].maxServers);
        const Rate capacity{std::int64_t{servers} * needs[s].unitsPerServer, needs[s].work};
        if (!least || capacity < *least)
            least = capacity;
    }
    return *least;
}

// The best placement found by trying every one: highest throughput, then fewest staff, then
// fewest physicians, then fewest nurses.
struct Best
{
    Rate throughput{0, 1};
    int staff = 0;
    StaffCounts used{};
};

bool betterThan(const Rate &throughput, int staff, const StaffCounts &used, const Best &best)
{
    if (throughput != best.throughput)
        return best.throughput < throughput;
    if (staff != best.staff)
        return staff < best.staff;
    const int physicians = indexOf(StaffType::Physician);
    if (used[physicians] != best.used[physicians])
        return used[physicians] < best.used[physicians];
    const int nurses = indexOf(StaffType::Nurse);
    return used[nurses] < best.used[nurses];
}

class BruteForce
{
public:
    BruteForce(const StaffingNeeds &needs, const StaffCounts &available)
        : m_needs(needs)
        , m_left(available)
    {
    }

    Best solve()
    {
        m_best = {};
        m_first = true;
        place(0, 0);
        return m_best;
    }

private:
    // Tries every count of every eligible type at station s onwards.
    void place(int s, int typeIndex)
    {
        if (s == kStationCount) {
            judge();
            return;
        }
        if (typeIndex == kStaffTypeCount) {
            place(s + 1, 0);
            return;
        }
        const StaffType type = kAllStaffTypes[typeIndex];
        if (!m_needs[s].isVisited() || !contains(m_needs[s].eligible, type)) {
            place(s, typeIndex + 1);
            return;
        }
        const int available = m_left[typeIndex];
        for (int count = 0; count <= available; ++count) {
            m_placement[s][typeIndex] = count;
            m_left[typeIndex] = available - count;
            place(s, typeIndex + 1);
        }
        m_placement[s][typeIndex] = 0;
        m_left[typeIndex] = available;
    }

    void judge()
    {
        const Rate throughput = throughputByHand(m_needs, m_placement);
        StaffCounts used{};
        int staff = 0;
        for (const StaffCounts &station : m_placement) {
            for (int t = 0; t < kStaffTypeCount; ++t) {
                used[t] += station[t];
                staff += station[t];
            }
        }
        if (m_first || betterThan(throughput, staff, used, m_best))
            m_best = {throughput, staff, used};
        m_first = false;
    }

    const StaffingNeeds &m_needs;
    StaffCounts m_left;
    Placement m_placement{};
    Best m_best;
    bool m_first = true;
};

StaffingNeeds randomClinic(std::mt19937 &random)
{
    constexpr std::array<StaffMask, 7> masks = {P, N, O, P | N, N | O, P | O, P | N | O};
    std::uniform_int_distribution<int> work(1, 12);
    std::uniform_int_distribution<int> mask(0, int(masks.size()) - 1);
    std::uniform_int_distribution<int> visitedStations(1, 4);
    std::uniform_int_distribution<int> coin(0, 3);
    StaffingNeeds needs{};
    const int visited = visitedStations(random);
    for (int s = 0; s < visited; ++s) {
        needs[s] = coin(random) == 0 ? room(work(random), masks[mask(random)], 1 + coin(random))
                                     : counter(work(random), masks[mask(random)]);
    }
    return needs;
}

} // namespace

Q_DECLARE_METATYPE(StaffingNeeds)
Q_DECLARE_METATYPE(StaffCounts)

class TestStaffAllocator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void matchesBruteForce_data();
    void matchesBruteForce();
    void matchesBruteForceOnRandomClinics();
    void leftoverStaffStayUnused();
    void missingStaffTypeStopsTheClinic();
    void throughputNeedsAVisitedStation();

private:
    static void verifyAgainstBruteForce(const StaffingNeeds &needs, const StaffCounts &available);
};

void TestStaffAllocator::verifyAgainstBruteForce(const StaffingNeeds &needs, const StaffCounts &available)
{
    const Allocation allocation = allocateStaff(needs, available);
    const Best best = BruteForce(needs, available).solve();

    StaffCounts used{};
    for (int s = 0; s < kStationCount; ++s) {
        for (StaffType type : kAllStaffTypes) {
            const int placed = allocation.placement[s][indexOf(type)];
            QVERIFY2(placed == 0 || (needs[s].isVisited() && contains(needs[s].eligible, type)),
                     "staff placed where they may not work or nobody comes");
            used[indexOf(type)] += placed;
        }
    }
    for (int t = 0; t < kStaffTypeCount; ++t)
        QVERIFY2(used[t] <= available[t], "more staff placed than available");

    QVERIFY2(throughputByHand(needs, allocation.placement) == allocation.throughput,
             "the placement does not reach the throughput reported");
    QVERIFY2(allocation.throughput == best.throughput, "a better throughput exists");
    QCOMPARE(used[0] + used[1] + used[2], best.staff);
    QCOMPARE(used[indexOf(StaffType::Physician)], best.used[indexOf(StaffType::Physician)]);
    QCOMPARE(used[indexOf(StaffType::Nurse)], best.used[indexOf(StaffType::Nurse)]);
}

void TestStaffAllocator::matchesBruteForce_data()
{
    QTest::addColumn<StaffingNeeds>("needs");
    QTest::addColumn<StaffCounts>("available");

    // Equal capacities: raising one of them alone gains nothing, so it must not take staff.
    QTest::newRow("tied bottlenecks") << StaffingNeeds{counter(2, N), counter(2, N), counter(1, O)}
                                      << StaffCounts{0, 3, 3};
    // Nurses must go where only nurses may work; physicians fill the shared station.
    QTest::newRow("shared station takes physicians") << StaffingNeeds{counter(1, N), counter(3, N | P)}
                                                     << StaffCounts{3, 2, 0};
    // Other staff must cover the station physicians cannot, so nurses go to the shared one:
    // filling stations one by one with other staff first would spend a physician needlessly.
    QTest::newRow("sparing physicians looks ahead") << StaffingNeeds{counter(1, O | N), counter(1, O | P)}
                                                    << StaffCounts{1, 1, 1};
    // The room is full whatever the staff: extra staff there are wasted.
    QTest::newRow("room caps the clinic") << StaffingNeeds{room(4, O, 2), counter(1, N), counter(1, O | N)}
                                          << StaffCounts{0, 3, 3};
    QTest::newRow("staff short everywhere") << StaffingNeeds{counter(5, N | P), counter(3, O | N), counter(7, P)}
                                            << StaffCounts{2, 2, 1};
}

void TestStaffAllocator::matchesBruteForce()
{
    QFETCH(StaffingNeeds, needs);
    QFETCH(StaffCounts, available);
    verifyAgainstBruteForce(needs, available);
}

void TestStaffAllocator::matchesBruteForceOnRandomClinics()
{
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> staff(0, 3);
    for (int trial = 0; trial < 400; ++trial) {
        const StaffingNeeds needs = randomClinic(random);
        const StaffCounts available{staff(random), staff(random), staff(random)};
        verifyAgainstBruteForce(needs, available);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("random clinic %1 differs from brute force").arg(trial)));
    }
}

void TestStaffAllocator::leftoverStaffStayUnused()
{
    // The physician-only station caps the clinic at one server, so one nurse each suffices.
    const StaffingNeeds needs{counter(2, P), counter(1, N), counter(1, N)};
    const Allocation allocation = allocateStaff(needs, {1, 10, 0});

    QCOMPARE(allocation.throughput, (Rate{1, 2}));
    QCOMPARE(serversOf(allocation.placement), (ServerCounts{1, 1, 1}));
}

void TestStaffAllocator::missingStaffTypeStopsTheClinic()
{
    const StaffingNeeds needs{counter(1, N), counter(1, P)};
    const Allocation allocation = allocateStaff(needs, {0, 5, 5});

    QCOMPARE(allocation.throughput.servingUnits, std::int64_t{0});
    QCOMPARE(serversOf(allocation.placement), ServerCounts{});
}

void TestStaffAllocator::throughputNeedsAVisitedStation()
{
    const StaffingNeeds nobodyComes{counter(0, N), counter(0, O)};
    QVERIFY_THROWS_EXCEPTION(std::domain_error, allocateStaff(nobodyComes, {1, 1, 1}));
}

QTEST_APPLESS_MAIN(TestStaffAllocator)
#include "tst_staff_allocator.moc"
