/*
 * Tests the staffing search on small data files built one row at a time. Each test writes rows
 * into a temporary folder, loads them as a ResultsTable and asks StaffingFinder for staffings of
 * the planner's scenario that treat at least a target number of people. Staff holds the three
 * staff counts and the people treated. rowOf turns a Staff into a data row, and staffOf reduces
 * the found staffings to lists that tests can compare. The Table helper owns the folder and the
 * loaded table, so the folder outlives every find made on that table. The last test checks how
 * target and cap texts are parsed.
 */
#include "DataFileWriter.h"
#include "planning/StaffingFinder.h"
#include "planning/StaffingTarget.h"
#include "scenario/ScenarioKey.h"
#include "table/DataFileError.h"
#include "table/ResultsTable.h"

#include <QTemporaryDir>
#include <QTest>

using DataFileWriter::Row;
using StaffingFinder::Caps;

namespace {

// One row's staffing and its outcome: the three counts become inputs and peopleTreated becomes a
// result.
struct Staff
{
    int physicians;
    int nurses;
    int other;
    int peopleTreated;
};

// Starts from a default Row, so every other input keeps the default scenario's value and only
// inputs 9 to 11 and result 18 differ. Tests that need another clinic change one more input on the
// returned Row.
Row rowOf(const Staff &staff)
{
    return Row()
        .input(9, QByteArray::number(staff.physicians))
        .input(10, QByteArray::number(staff.nurses))
        .input(11, QByteArray::number(staff.other))
        .result(18, QByteArray::number(staff.peopleTreated));
}

// The planner's scenario is the default row's: the staff in it plays no part.
ScenarioInputs plannersInputs()
{
    // Gathers the input texts of the same default Row that rowOf starts from, so the search
    // scenario matches every written row apart from its staff.
    ScenarioKey::FieldTexts texts;
    const Row row;
    // Copies each of the ScenarioKey::Length input fields in order.
    for (int field = 0; field < ScenarioKey::Length; ++field)
        texts[field] = row.inputs[field];
    // The round trip through key bytes decodes the inputs the way a loaded row would be decoded.
    // The result of fromBytes is dereferenced with ->, so the default row's texts must form a
    // valid key.
    return ScenarioKey::fromBytes(ScenarioKey::fromFieldTexts(texts))->inputs();
}

using StaffList = QList<QList<int>>;

// Keeps only physicians, nurses and other staff, in the order found, so a comparison checks the
// ranking and not the figures.
StaffList staffOf(const std::vector<StaffingFinder::Staffing> &staffings)
{
    StaffList staff;
    for (const StaffingFinder::Staffing &found : staffings)
        staff.append({found.inputs.physicians, found.inputs.nurses, found.inputs.otherStaff});
    return staff;
}

// The folder is a member so that the file stays on disk while finds read it, and so that rewrite
// can replace the file under a table already loaded.
class Table
{
public:
    explicit Table(const QByteArrayList &lines)
    {
        // Writes the lines with CRLF endings and loads them. A fixture that fails to load stops
        // the whole run with qFatal instead of failing one test.
        const TableLoadResult loaded = ResultsTable::load(rewrite(lines));
        if (!loaded)
            qFatal("the fixture did not load");
        m_table = loaded.table();
    }
    // One line per Staff in list order, so the file's order is exactly the order a test gives.
    explicit Table(const QList<Staff> &rows)
        : Table(linesOf(rows))
    {
    }

    QString rewrite(const QByteArrayList &lines) const
    {
        // Always uses the same file name, so a later call overwrites the file the table was loaded
        // from.
        return DataFileWriter::write(m_dir, QStringLiteral("Rostrel.csv"), DataFileWriter::crlf(lines));
    }

    // Searches the planner's scenario. A default Caps limits no staff type, as the first data row
    // shows by listing all three rows.
    StaffingFinder::Result find(int target, const Caps &caps = {}) const
    {
        return StaffingFinder::find(*m_table, {plannersInputs(), target, caps});
    }

private:
    static QByteArrayList linesOf(const QList<Staff> &rows)
    {
        QByteArrayList lines;
        for (const Staff &staff : rows)
            lines << rowOf(staff).line();
        return lines;
    }

    QTemporaryDir m_dir;
    std::shared_ptr<ResultsTable> m_table;
};

} // namespace

// Lets Caps be used as a QTest data column.
Q_DECLARE_METATYPE(Caps)

class TestStaffingFinder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listsReachingScenariosCheapestFirst_data();
    void listsReachingScenariosCheapestFirst();
    void keepsOnlyTheTwentyCheapest();
    void keepsThePlannersOtherInputs();
    void noneReachingGivesTheClosest();
    void findsEachRequestAsAlone();
    void oneRowFile();
    void describesEachStaffing();
    void refusesADataFileChangedSinceLoading();
    void readsTargetsAndCaps_data();
    void readsTargetsAndCaps();
};

// Each row gives the file's rows, the caps and the expected ranking. All of them are searched with
// a target of 20000.
void TestStaffingFinder::listsReachingScenariosCheapestFirst_data()
{
    QTest::addColumn<QList<Staff>>("rows");
    QTest::addColumn<Caps>("caps");
    QTest::addColumn<StaffList>("expected");

    // Rows are written dearest first, so that the file's order cannot pass for the ranking.
    QTest::newRow("fewest staff first") << QList<Staff>{{3, 10, 5, 30000}, {2, 8, 5, 25000}, {4, 4, 4, 21000}}
                                        << Caps{} << StaffList{{4, 4, 4}, {2, 8, 5}, {3, 10, 5}};
    // All three rows total 12 staff, so the order falls to physicians (2, 2, 3) and then to nurses
    // (5 before 6).
    QTest::newRow("equal totals: fewest physicians, then fewest nurses")
        << QList<Staff>{{3, 5, 4, 20000}, {2, 6, 4, 20000}, {2, 5, 5, 20000}} << Caps{}
        << StaffList{{2, 5, 5}, {2, 6, 4}, {3, 5, 4}};
    // 19999 is one below the target of 20000, so only the row at exactly 20000 is listed.
    QTest::newRow("the target exactly counts, one person short does not")
        << QList<Staff>{{2, 2, 2, 20000}, {1, 1, 1, 19999}} << Caps{} << StaffList{{2, 2, 2}};
    // With at most 3 physicians and 4 nurses, {1,9,2} fails on nurses and {4,4,4} on physicians.
    // {3,3,3} with 9 staff then ranks before {2,4,8} with 14.
    QTest::newRow("caps leave out cheaper staffings")
        << QList<Staff>{{1, 9, 2, 20000}, {4, 4, 4, 20000}, {2, 4, 8, 20000}, {3, 3, 3, 20000}}
        << Caps{3, 4, std::nullopt} << StaffList{{3, 3, 3}, {2, 4, 8}};
    // The cheaper {1,2,2}, with 5 staff, is dropped for its one physician. A cap of 0 is a real
    // limit, not the absence of one.
    QTest::newRow("a cap of 0 allows none of that staff")
        << QList<Staff>{{0, 6, 4, 20000}, {1, 2, 2, 20000}} << Caps{0, std::nullopt, std::nullopt}
        << StaffList{{0, 6, 4}};
}

void TestStaffingFinder::listsReachingScenariosCheapestFirst()
{
    QFETCH(QList<Staff>, rows);
    QFETCH(Caps, caps);
    QFETCH(StaffList, expected);

    // Whenever some staffing reaches the target, closest must stay empty.
    const StaffingFinder::Result result = Table(rows).find(20000, caps);
    QCOMPARE(staffOf(result.reaching), expected);
    QVERIFY(!result.closest);
}

void TestStaffingFinder::keepsOnlyTheTwentyCheapest()
{
    // 25 staffings of 25 totals, written dearest first.
    QList<Staff> rows;
    // Nurses run from 29 down to 5, so totals fall from 31 to 7. The cheapest 20 are those with 5
    // to 24 nurses.
    for (int nurses = 29; nurses >= 5; --nurses)
        rows.append({1, nurses, 1, 30000});
    const StaffingFinder::Result result = Table(rows).find(20000);

    // The list is cut at MaxListed. Front and back show that the 20 smallest totals are kept in
    // ascending order.
    QCOMPARE(result.reaching.size(), std::size_t(StaffingFinder::MaxListed));
    QCOMPARE(result.reaching.front().inputs.nurses, 5);
    QCOMPARE(result.reaching.back().inputs.nurses, 24);
}

void TestStaffingFinder::keepsThePlannersOtherInputs()
{
    // Cheaper rows that differ from the planner's scenario in a station, the room, the shifts
    // or a percentage are other clinics, not other staffings.
    const Table table(QByteArrayList{rowOf({1, 1, 1, 50000}).input(4, "N").line(),
                       rowOf({1, 1, 1, 50000}).input(12, "60").line(),
                       rowOf({1, 1, 1, 50000}).input(13, "3").line(),
                       rowOf({1, 1, 1, 50000}).input(17, "11").line(),
                       rowOf({5, 5, 5, 20000}).line()});
    // The four rows with 3 staff each change one input (fields 4, 12, 13 and 17). Only the
    // 15-staff row matches the planner, even though it treats less.
    QCOMPARE(staffOf(table.find(20000).reaching), (StaffList{{5, 5, 5}}));
}

void TestStaffingFinder::noneReachingGivesTheClosest()
{
    // Two rows treat the most; the cheaper of them is the closest.
    const Table table(QList<Staff>{{6, 6, 6, 15000}, {1, 2, 3, 9000}, {3, 4, 5, 15000}, {2, 2, 2, 14999}});
    // Nothing treats 20000. 15000 is the most, held by totals of 18 and 12, so the closest is the
    // 12-staff row: not the first in the file, and not the 14999 row.
    const StaffingFinder::Result result = table.find(20000);
    QVERIFY(!result.reached());
    QVERIFY(result.closest);
    QCOMPARE(staffOf({*result.closest}), (StaffList{{3, 4, 5}}));

    // A cap that leaves nothing to choose from leaves no closest either.
    const StaffingFinder::Result nothing = table.find(20000, Caps{0, std::nullopt, std::nullopt});
    // Every row has at least one physician, so a physician cap of 0 excludes them all.
    QVERIFY(!nothing.reached());
    QVERIFY(!nothing.closest);
}

void TestStaffingFinder::findsEachRequestAsAlone()
{
    // Two clinics of rooms 50 and 150, whose key byte is past 127, so that a search ordering
    // bytes as signed characters would lose the second; and two requests of one clinic.
    QByteArrayList lines;
    // Each room size gets a cheap row treating 100 and a dearer one treating 300.
    for (const QByteArray &room : {QByteArray("50"), QByteArray("150")}) {
        lines << rowOf({1, 2, 1, 100}).input(12, room).line() << rowOf({2, 4, 2, 300}).input(12, room).line();
    }
    QTemporaryDir dir;
    const QString path = DataFileWriter::write(dir, QStringLiteral("Rostrel.csv"), DataFileWriter::crlf(lines));
    const std::shared_ptr<ResultsTable> loaded = ResultsTable::load(path).table();
    // The large clinic differs from the planner's scenario only in its room size of 150.
    ScenarioInputs large = plannersInputs();
    large.roomSize = 150;
    // Request 0 is reached only by room 150's 300 row. Request 2's nurse cap of 3 drops the
    // 4-nurse row. Request 3's target of 1000 is reached by nothing, so it needs a closest.
    const std::vector<StaffingFinder::Request> requests{
        {large, 200, {}}, {plannersInputs(), 50, {}}, {plannersInputs(), 50, Caps{std::nullopt, 3, std::nullopt}},
        {large, 1000, {}}};
    const std::vector<StaffingFinder::Result> together = StaffingFinder::findEach(*loaded, requests);
    QCOMPARE(together.size(), requests.size());
    // Each batched result must equal the same request searched alone, both in its list and in
    // whether a closest exists.
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const StaffingFinder::Result alone = StaffingFinder::find(*loaded, requests[i]);
        QCOMPARE(staffOf(together[i].reaching), staffOf(alone.reaching));
        QCOMPARE(together[i].closest.has_value(), alone.closest.has_value());
        QVERIFY(alone.reached() || alone.closest);
    }
    QCOMPARE(staffOf(together[0].reaching), (StaffList{{2, 4, 2}}));
    QCOMPARE(staffOf(together[2].reaching), (StaffList{{1, 2, 1}}));
    // The closest for request 3 comes from the room-150 clinic, so the batch did not mix the two
    // clinics.
    QCOMPARE(together[3].closest->inputs.roomSize, 150);
}

void TestStaffingFinder::oneRowFile()
{
    const Table table(QList<Staff>{{3, 10, 5, 20000}});
    QCOMPARE(staffOf(table.find(20000).reaching), (StaffList{{3, 10, 5}}));
    // The target is one person over the only row's 20000, so nothing is listed and that row
    // becomes the closest.
    const StaffingFinder::Result short_ = table.find(20001);
    QVERIFY(short_.reaching.empty());
    QVERIFY(short_.closest);
    QCOMPARE(short_.closest->peopleTreated, 20000.0);
}

void TestStaffingFinder::describesEachStaffing()
{
    // Fields: people treated 18, staff used 19, placed from 20 and utilisation from 47, each a
    // block of nine stations per staff type (physicians, nurses, other staff).
    const Row row = rowOf({3, 10, 5, 24000})
                        .result(19, "15")
                        .result(20 + 9 + 4, "2")     // nurses at medical screening
                        .result(47 + 9 + 4, "87.5")
                        .result(20 + 6, "1")         // a physician at vaccination
                        .result(47 + 6, "92.3")
                        .result(47 + 18 + 7, "99");  // busier, but nobody is placed there
    // A single-row file searched at 20000, which the row's 24000 reaches.
    const StaffingFinder::Result result = Table(QByteArrayList{row.line()}).find(20000);
    QCOMPARE(result.reaching.size(), std::size_t(1));
    const StaffingFinder::Staffing &found = result.reaching.front();
    // The total is 3 + 10 + 5 = 18, and spare is 18 less the 15 staff used, giving 3.
    QCOMPARE(found.total(), 18);
    QCOMPARE(found.peopleTreated, 24000.0);
    QCOMPARE(found.staffUsed, 15.0);
    QCOMPARE(found.spare(), 3.0);
    // Only cells with someone placed count. The physician's 92.3 at station 6 beats the nurses'
    // 87.5, and the 99 with nobody placed is passed over.
    QCOMPARE(found.busiestStation, std::optional<Station>(Station::Vaccinator));
    QCOMPARE(found.busiestUtilisationPercent, 92.3);
}

void TestStaffingFinder::refusesADataFileChangedSinceLoading()
{
    // Same length, rows swapped: every indexed position now holds another scenario's row,
    // whose figures must not be passed off as this one's.
    const QByteArray cheap = rowOf({1, 1, 1, 20000}).line();
    const QByteArray dear = rowOf({2, 2, 2, 30000}).line();
    const Table table(QByteArrayList{cheap, dear});
    // The loaded table still points at the old positions. The finder must detect that the rows
    // there differ and throw DataFileError instead of reporting the dear row's figures.
    table.rewrite({dear, cheap});
    QVERIFY_THROWS_EXCEPTION(DataFileError, table.find(20000));
}

void TestStaffingFinder::readsTargetsAndCaps_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<int>>("target");
    QTest::addColumn<std::optional<int>>("cap");

    const std::optional<int> none;
    QTest::newRow("whole number") << QStringLiteral("20000") << std::optional<int>(20000) << std::optional<int>(20000);
    // Zero is refused as a target but kept as a cap, which allows none of that staff.
    QTest::newRow("zero: no target, but a cap") << QStringLiteral("0") << none << std::optional<int>(0);
    QTest::newRow("empty") << QString() << none << none;
    // From here on, only plain digits that fit an int are accepted. Signs, decimals, exponents,
    // spaces, grouping and overflow all give no value to either parser.
    QTest::newRow("negative") << QStringLiteral("-5") << none << none;
    QTest::newRow("plus sign") << QStringLiteral("+5") << none << none;
    QTest::newRow("decimal") << QStringLiteral("1.5") << none << none;
    QTest::newRow("exponent") << QStringLiteral("2e4") << none << none;
    QTest::newRow("blank around") << QStringLiteral(" 20 ") << none << none;
    QTest::newRow("grouped") << QStringLiteral("20,000") << none << none;
    QTest::newRow("beyond an int") << QStringLiteral("99999999999") << none << none;
}

void TestStaffingFinder::readsTargetsAndCaps()
{
    QFETCH(QString, text);
    QFETCH(std::optional<int>, target);
    QFETCH(std::optional<int>, cap);
    // The same text goes through both parsers. In these rows they differ only on zero.
    QCOMPARE(StaffingTarget::parseTarget(text), target);
    QCOMPARE(StaffingTarget::parseCap(text), cap);
}

QTEST_GUILESS_MAIN(TestStaffingFinder)
#include "tst_staffingfinder.moc"
