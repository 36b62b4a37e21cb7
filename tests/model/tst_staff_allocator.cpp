#include "StaffAllocator.h"
#include "StaffingImpacts.h"

#include <QTest>

#include <optional>
#include <random>
#include <stdexcept>

using namespace rostrel::model;

namespace {

constexpr StaffMask P = maskOf(StaffType::Physician);
constexpr StaffMask N = maskOf(StaffType::Nurse);
constexpr StaffMask O = maskOf(StaffType::Other);

// A counter whose capacity grows by the given steps, one per staff member.
StaffingNeed counter(StaffMask eligible, std::initializer_list<Capacity> steps)
{
    StaffingNeed need{eligible, {0}};
    for (Capacity step : steps)
        need.capacityByStaff.push_back(need.capacityByStaff.back() + step);
    return need;
}

// A room that one staff member runs: a second adds nothing.
StaffingNeed room(StaffMask eligible, Capacity capacity)
{
    return {eligible, {0, capacity}};
}

// Worked out here rather than with the library, so that the brute force does not share its faults.
Capacity throughputByHand(const StaffingNeeds &needs, const ServerCounts &servers)
{
    std::optional<Capacity> least;
    for (int s = 0; s < kStationCount; ++s) {
        const std::vector<Capacity> &table = needs[s].capacityByStaff;
        if (table.empty())
            continue;
        const Capacity capacity = table[std::min<std::size_t>(servers[s], table.size() - 1)];
        if (!least || capacity < *least)
            least = capacity;
    }
    return *least;
}

ServerCounts totals(const Placement &placement)
{
    ServerCounts servers{};
    for (int s = 0; s < kStationCount; ++s)
        servers[s] = placement[s][0] + placement[s][1] + placement[s][2];
    return servers;
}

// The best placement found by trying every one: highest throughput, then fewest staff, then
// fewest physicians, then fewest nurses. Optionally one more server works at `extraAt` without
// being one of the staff, or `cappedType` may hold at most `cap` posts at `cappedAt`.
class BruteForce
{
public:
    struct Best
    {
        Capacity throughput = -1;
        int staff = 0;
        StaffCounts used{};
    };

    BruteForce(const StaffingNeeds &needs, const StaffCounts &available)
        : m_needs(needs)
        , m_left(available)
    {
    }

    BruteForce &withExtraServerAt(int station)
    {
        m_extraAt = station;
        return *this;
    }

    BruteForce &withCap(int station, StaffType type, int cap)
    {
        m_cappedAt = station;
        m_cappedType = indexOf(type);
        m_cap = cap;
        return *this;
    }

    Best solve()
    {
        m_best = {};
        place(0, 0);
        return m_best;
    }

private:
    void place(int s, int t)
    {
        if (s == kStationCount) {
            judge();
            return;
        }
        if (t == kStaffTypeCount) {
            place(s + 1, 0);
            return;
        }
        if (!m_needs[s].isVisited() || !contains(m_needs[s].eligible, kAllStaffTypes[t])) {
            place(s, t + 1);
            return;
        }
        const int available = m_left[t];
        const int most = s == m_cappedAt && t == m_cappedType ? std::min(available, m_cap) : available;
        for (int count = 0; count <= most; ++count) {
            m_placement[s][t] = count;
            m_left[t] = available - count;
            place(s, t + 1);
        }
        m_placement[s][t] = 0;
        m_left[t] = available;
    }

    void judge()
    {
        ServerCounts servers = totals(m_placement);
        if (m_extraAt >= 0)
            ++servers[m_extraAt];
        const Capacity throughput = throughputByHand(m_needs, servers);
        StaffCounts used{};
        for (const StaffCounts &station : m_placement) {
            for (int t = 0; t < kStaffTypeCount; ++t)
                used[t] += station[t];
        }
        const int staff = used[0] + used[1] + used[2];
        const auto key = [](Capacity throughput, int staff, const StaffCounts &used) {
            return std::tuple(-throughput, staff, used[indexOf(StaffType::Physician)], used[indexOf(StaffType::Nurse)]);
        };
        if (m_best.throughput < 0 || key(throughput, staff, used) < key(m_best.throughput, m_best.staff, m_best.used))
            m_best = {throughput, staff, used};
    }

    const StaffingNeeds &m_needs;
    StaffCounts m_left;
    Placement m_placement{};
    Best m_best;
    int m_extraAt = -1;
    int m_cappedAt = -1;
    int m_cappedType = -1;
    int m_cap = 0;
};

// Capacities from a few small steps, so that stations often tie.
StaffingNeeds randomClinic(std::mt19937 &random)
{
    constexpr std::array<StaffMask, 7> masks = {P, N, O, P | N, N | O, P | O, P | N | O};
    std::uniform_int_distribution<int> step(1, 3);
    std::uniform_int_distribution<int> mask(0, int(masks.size()) - 1);
    std::uniform_int_distribution<int> visitedStations(1, 4);
    std::uniform_int_distribution<int> coin(0, 3);
    StaffingNeeds needs{};
    const int visited = visitedStations(random);
    for (int s = 0; s < visited; ++s) {
        const StaffMask eligible = masks[mask(random)];
        needs[s] = coin(random) == 0 ? room(eligible, 10 * step(random))
                                     : counter(eligible, {10 * step(random), 5 * step(random), 5 * step(random),
                                                          2 * step(random), 2 * step(random)});
    }
    // A station that runs but that nobody visits.
    needs[visited].eligible = masks[mask(random)];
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
    static void verifyImpacts(const StaffingNeeds &needs, const StaffCounts &available, const Allocation &planned);
};

void TestStaffAllocator::verifyAgainstBruteForce(const StaffingNeeds &needs, const StaffCounts &available)
{
    const Allocation allocation = allocateStaff(needs, available);
    const BruteForce::Best best = BruteForce(needs, available).solve();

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

    QCOMPARE(allocation.throughput, best.throughput);
    if (allocation.throughput > 0)
        QCOMPARE(throughputByHand(needs, totals(allocation.placement)), allocation.throughput);
    QCOMPARE(used[0] + used[1] + used[2], best.staff);
    QCOMPARE(used[indexOf(StaffType::Physician)], best.used[indexOf(StaffType::Physician)]);
    QCOMPARE(used[indexOf(StaffType::Nurse)], best.used[indexOf(StaffType::Nurse)]);
    verifyImpacts(needs, available, allocation);
}

// Each impact against its own definition, tried on every placement, and the best station of
// each staff type against planning with one of that type more or fewer.
void TestStaffAllocator::verifyImpacts(const StaffingNeeds &needs, const StaffCounts &available,
                                       const Allocation &planned)
{
    for (StaffType type : kAllStaffTypes) {
        const int t = indexOf(type);
        StaffCounts more = available;
        ++more[t];
        std::optional<Capacity> bestAdded;
        for (int s = 0; s < kStationCount; ++s) {
            if (!contains(needs[s].eligible, type))
                continue;
            const Capacity added = throughputWithOneMoreAt(needs, available, planned, s);
            const Capacity expected =
                needs[s].isVisited() ? BruteForce(needs, available).withExtraServerAt(s).solve().throughput
                                     : planned.throughput;
            QCOMPARE(added, expected);
            bestAdded = std::max(bestAdded.value_or(added), added);
        }
        if (bestAdded)
            QCOMPARE(*bestAdded, allocateStaff(needs, more).throughput);

        int placedOfType = 0;
        for (const StaffCounts &station : planned.placement)
            placedOfType += station[t];
        if (placedOfType == 0)
            continue;
        StaffCounts fewer = available;
        --fewer[t];
        std::optional<Capacity> bestRemoved;
        for (int s = 0; s < kStationCount; ++s) {
            const int placed = planned.placement[s][t];
            if (placed == 0)
                continue;
            const Capacity removed = throughputWithOneFewerAt(needs, available, planned, s, type);
            if (available[t] > placedOfType)
                QCOMPARE(removed, planned.throughput); // a spare steps in
            else
                QCOMPARE(removed, BruteForce(needs, fewer).withCap(s, type, placed - 1).solve().throughput);
            bestRemoved = std::max(bestRemoved.value_or(removed), removed);
        }
        QCOMPARE(*bestRemoved, allocateStaff(needs, fewer).throughput);
    }
}

void TestStaffAllocator::matchesBruteForce_data()
{
    QTest::addColumn<StaffingNeeds>("needs");
    QTest::addColumn<StaffCounts>("available");

    // Equal capacities: raising one of them alone gains nothing, so it must not take staff.
    QTest::newRow("tied bottlenecks") << StaffingNeeds{counter(N, {2, 2, 2}), counter(N, {2, 2, 2}), counter(O, {4, 4})}
                                      << StaffCounts{0, 3, 3};
    // Nurses must go where only nurses may work; physicians fill the shared station.
    QTest::newRow("shared station takes physicians") << StaffingNeeds{counter(N, {3, 3, 3}), counter(N | P, {1, 1, 1})}
                                                     << StaffCounts{3, 2, 0};
    // Other staff must cover the station physicians cannot, so nurses go to the shared one:
    // filling stations one by one with other staff first would spend a physician needlessly.
    QTest::newRow("sparing physicians looks ahead") << StaffingNeeds{counter(O | N, {1}), counter(O | P, {1})}
                                                    << StaffCounts{1, 1, 1};
    // The room is full whatever the staff: extra staff there are wasted.
    QTest::newRow("room caps the clinic") << StaffingNeeds{room(O, 2), counter(N, {1, 1, 1}), counter(O | N, {1, 1, 1})}
                                          << StaffCounts{0, 3, 3};
    QTest::newRow("staff short everywhere")
        << StaffingNeeds{counter(N | P, {1, 1}), counter(O | N, {2, 1}), counter(P, {1, 1})} << StaffCounts{2, 2, 1};
    // One more nurse helps only by freeing the nurse at the shared desk for the nurses' station.
    QTest::newRow("a newcomer frees a colleague")
        << StaffingNeeds{counter(N, {2, 2, 2}), counter(N | O, {3, 3, 3}), counter(O, {9, 9})} << StaffCounts{0, 2, 1};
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
    const StaffingNeeds needs{counter(P, {2}), counter(N, {4, 4}), counter(N, {4, 4})};
    const Allocation allocation = allocateStaff(needs, {1, 10, 0});

    QCOMPARE(allocation.throughput, Capacity{2});
    QCOMPARE(serversOf(allocation.placement), (ServerCounts{1, 1, 1}));
}

void TestStaffAllocator::missingStaffTypeStopsTheClinic()
{
    const StaffingNeeds needs{counter(N, {1}), counter(P, {1})};
    const Allocation allocation = allocateStaff(needs, {0, 5, 5});

    QCOMPARE(allocation.throughput, Capacity{0});
    QCOMPARE(serversOf(allocation.placement), ServerCounts{});
}

void TestStaffAllocator::throughputNeedsAVisitedStation()
{
    const StaffingNeeds nobodyComes{StaffingNeed{N, {}}, StaffingNeed{O, {}}};
    QVERIFY_THROWS_EXCEPTION(std::domain_error, allocateStaff(nobodyComes, {1, 1, 1}));
}

QTEST_APPLESS_MAIN(TestStaffAllocator)
#include "tst_staff_allocator.moc"
