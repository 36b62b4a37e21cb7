#include "DataFileWriter.h"
#include "resulttables/ResultTables.h"
#include "scenario/ScenarioInputs.h"
#include "sensitivity/Sensitivity.h"
#include "sensitivity/SensitivityTable.h"
#include "table/ResultsTable.h"

#include <QTemporaryDir>
#include <QTest>

using DataFileWriter::Row;

namespace {

constexpr int Physicians = 0;
constexpr int Nurses = 1;
constexpr int OtherStaff = 2;

// A row of the planner's clinic (the default row's stations, room, shifts and percentages).
Row staffed(int physicians, int nurses, int other, const QByteArray &peopleTreated)
{
    return Row().staff(physicians, nurses, other).result(18, peopleTreated);
}

ScenarioInputs plannersClinic(int physicians, int nurses, int other)
{
    ScenarioInputs inputs;
    inputs.stationRuns.fill(true);
    inputs.physicians = physicians;
    inputs.nurses = nurses;
    inputs.otherStaff = other;
    inputs.roomSize = 50;
    inputs.shifts = 2;
    inputs.familyPercentages = {5, 2, 20, 10};
    return inputs;
}

// "count people", "count gap", with " current" on the planner's own point.
QStringList described(const StaffSeries &series)
{
    QStringList points;
    for (qsizetype i = 0; i < series.points.size(); ++i) {
        const StaffPoint &point = series.points[i];
        QString text = QString::number(point.staffCount) + QLatin1Char(' ')
            + (point.peopleTreated ? QString::number(*point.peopleTreated) : QStringLiteral("gap"));
        if (series.current == i)
            text += QStringLiteral(" current");
        points << text;
    }
    return points;
}

class Table
{
public:
    explicit Table(const QList<Row> &rows)
    {
        QByteArrayList lines;
        for (const Row &row : rows)
            lines << row.line();
        const TableLoadResult loaded =
            ResultsTable::load(DataFileWriter::write(m_dir, QStringLiteral("Rostrel.csv"), DataFileWriter::crlf(lines)));
        if (!loaded)
            qFatal("the fixture did not load");
        m_table = loaded.table();
    }

    Sensitivity of(const ScenarioInputs &inputs) const { return Sensitivity::of(*m_table, inputs); }

private:
    QTemporaryDir m_dir;
    std::shared_ptr<ResultsTable> m_table;
};

// Around the planner's 3 physicians, 10 nurses and 5 other staff, written out of order so that
// the file's order cannot pass for the series'. Every count that only another clinic, or
// another count of a held staff type, has a row for is offered but must be a gap.
const QList<Row> &neighbourhood()
{
    static const QList<Row> rows{
        staffed(6, 10, 5, "6000"),
        staffed(3, 10, 5, "3000"),
        staffed(2, 10, 5, "2000"),
        staffed(1, 10, 5, "111").input(12, "60"),  // another room size
        staffed(5, 10, 5, "555").input(13, "3"),   // other shifts
        staffed(4, 12, 5, "444"),                  // other nurses as well
        staffed(3, 8, 5, "800"),
        staffed(3, 10, 7, "777").input(4, "N"),    // a station that does not run
        staffed(3, 10, 9, "999").input(17, "11"),  // another percentage
        staffed(3, 10, 0, "na"),                   // a row without a figure
    };
    return rows;
}

} // namespace

class TestSensitivity : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachStaffTypeVariesWithTheOthersHeld_data();
    void eachStaffTypeVariesWithTheOthersHeld();
    void aScenarioWithoutARowIsMarkedNowhere();
    void oneRowFile();
    void utilisationIsRedWhereTheGridIs();
    void tableListsEveryPointOfTheChart();
};

void TestSensitivity::eachStaffTypeVariesWithTheOthersHeld_data()
{
    QTest::addColumn<int>("staffType");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("physicians") << Physicians
                                << QStringList{"1 gap", "2 2000", "3 3000 current", "4 gap", "5 gap", "6 6000"};
    QTest::newRow("nurses") << Nurses << QStringList{"8 800", "10 3000 current", "12 gap"};
    QTest::newRow("other staff") << OtherStaff << QStringList{"0 gap", "5 3000 current", "7 gap", "9 gap"};
}

void TestSensitivity::eachStaffTypeVariesWithTheOthersHeld()
{
    QFETCH(int, staffType);
    QFETCH(QStringList, expected);

    const Sensitivity sensitivity = Table(neighbourhood()).of(plannersClinic(3, 10, 5));
    const StaffSeries &series = sensitivity.staff[staffType];
    QCOMPARE(series.staffType, staffType);
    QCOMPARE(described(series), expected);
}

void TestSensitivity::aScenarioWithoutARowIsMarkedNowhere()
{
    // Four physicians with ten nurses: the file has the neighbours, not the scenario.
    const Sensitivity sensitivity = Table(neighbourhood()).of(plannersClinic(4, 10, 5));
    QCOMPARE(described(sensitivity.staff[Physicians]),
             (QStringList{"1 gap", "2 2000", "3 3000", "4 gap", "5 gap", "6 6000"}));
    QCOMPARE(described(sensitivity.staff[Nurses]), (QStringList{"8 gap", "10 gap", "12 444"}));
    QVERIFY(!sensitivity.utilisation);
}

void TestSensitivity::oneRowFile()
{
    const Sensitivity sensitivity = Table({staffed(3, 10, 5, "3000").result(47, "91")}).of(plannersClinic(3, 10, 5));
    QCOMPARE(described(sensitivity.staff[Physicians]), QStringList{"3 3000 current"});
    QCOMPARE(described(sensitivity.staff[Nurses]), QStringList{"10 3000 current"});
    QCOMPARE(described(sensitivity.staff[OtherStaff]), QStringList{"5 3000 current"});
    QVERIFY(sensitivity.utilisation);
    QCOMPARE((*sensitivity.utilisation)[0][Physicians], (UtilisationBar{91.0, true}));
}

void TestSensitivity::utilisationIsRedWhereTheGridIs()
{
    // Physicians' utilisation at the nine stations, around the threshold; the nurses' and other
    // staff's fields hold texts that are no numbers.
    const QByteArrayList physicians{"80", "79.5", "79.4", "78.5", "na", "NA", "x", "100", "0"};
    Row row = staffed(3, 10, 5, "3000");
    for (int station = 0; station < StationCount; ++station)
        row.result(47 + station, physicians[station]);
    row.result(47 + 9 + 6, "85");

    const Sensitivity sensitivity = Table({row}).of(plannersClinic(3, 10, 5));
    QVERIFY(sensitivity.utilisation);
    const StationUtilisation &bars = *sensitivity.utilisation;

    const QList<UtilisationBar> expected{{80.0, true}, {79.5, true}, {79.4, false}, {78.5, false},
                                         {std::nullopt, false}, {std::nullopt, false}, {0.0, false},
                                         {100.0, true}, {0.0, false}};
    for (int station = 0; station < StationCount; ++station)
        QCOMPARE(bars[station][Physicians], expected[station]);
    QCOMPARE(bars[6][Nurses], (UtilisationBar{85.0, true}));

    const ScenarioRecord record = ScenarioRecord::fromFields(row.line().split(','));
    const ResultTable grid = ResultTables::of(record)[1];
    for (int station = 0; station < StationCount; ++station) {
        for (int type = 0; type < StaffTypeCount; ++type)
            QCOMPARE(bars[station][type].high, grid.rows[station][type + 1].highlighted);
    }
}

void TestSensitivity::tableListsEveryPointOfTheChart()
{
    // A fraction the model left, rounded as the results page rounds it, and a count with no row.
    std::array<StaffSeries, StaffTypeCount> staff;
    staff[Physicians] = {Physicians, {{2, 2250.5}, {3, 3000.0}, {4, std::nullopt}}, 1};
    staff[Nurses] = {Nurses, {{10, 3000.0}}, 0};
    staff[OtherStaff] = {OtherStaff, {{5, 3001.5}}, std::nullopt};

    const ResultTable table = SensitivityTable::of(staff);
    QStringList rows;
    for (const ResultRow &row : table.rows) {
        QStringList cells;
        for (const ResultCell &cell : row)
            cells << cell.text;
        rows << cells.join(QLatin1Char('|'));
    }
    QCOMPARE(rows,
             (QStringList{
                 "Physicians|2|2250|",
                 "Physicians|3|3000|Yes",
                 "Physicians|4|Not in data file|",
                 "Nurses|10|3000|Yes",
                 "Other staff|5|3002|",
             }));
}

QTEST_GUILESS_MAIN(TestSensitivity)
#include "tst_sensitivity.moc"
