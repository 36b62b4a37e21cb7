/*
 * Builds the six result tables from a scenario record, or their empty forms, along with their
 * titles, headers and unit notes. Every table takes its header row from headers through headerRow.
 * staffTable builds the four station-by-staff-type tables from a pointer to the StaffResults
 * member they show, and placementTable adds a total row to one of them. The minutes and
 * other-personnel tables are built on their own. The array that of returns, like Titles, is
 * ordered by the Table enum.
 */
#include "ResultTables.h"

#include "numbers/Numbers.h"
#include "records/ScenarioRecord.h"
#include "vocabulary/StaffTypeNames.h"
#include "vocabulary/StationNames.h"

namespace ResultTables {

namespace {


// Indexed by the Table enum, so this order has to match it.
constexpr std::array<const char *, Count> Titles{
    "Optimal staff placement by station per shift",
    "Staff utilization (% of time busy) per shift",
    "Impact on the number of people treated by removing one staff per station per shift",
    "Impact on the number of people treated by adding one staff per station per shift",
    "Average time families spent at each station per shift",
    "Breakdown of other clinic personnel per shift",
};

struct OtherPosition
{
    const char *position;
    // The text shown in the Number per shift column; it can carry words, so the total is taken
    // from count instead.
    const char *number;
    // What the number adds to the total; the translators are counted one per language.
    int count;
};
// Fixed rows, the same for every scenario; their counts add up to 61 for the total row.
constexpr std::array<OtherPosition, 13> OtherPositions{{
    {"Form distribution", "9", 9},
    {"Vaccine preparation", "2", 2},
    {"Medical records data entry", "10", 10},
    {"Clinic manager", "2", 2},
    {"Supply manager", "2", 2},
    {"Clinic QA reviewer", "4", 4},
    {"Security", "20", 20},
    {"Traffic flow", "2", 2},
    {"Translator", "1 (per major language)", 1},
    {"Float staff", "3", 3},
    {"Contact evaluation", "4", 4},
    {"EMT", "1", 1},
    {"IT support", "1", 1},
}};

constexpr Qt::Alignment Centred = Qt::AlignHCenter | Qt::AlignVCenter;

// Name cells keep ResultCell's defaults: left aligned, not bold, not highlighted.
ResultCell nameCell(const QString &name)
{
    return {name};
}

ResultCell numberCell(const QString &text, bool highlighted = false)
{
    return {text, Centred, false, highlighted};
}

// The first header takes a name cell's left alignment and the rest are centred like the figures
// under them; all of them are bold.
ResultRow headerRow(int table)
{
    ResultRow row;
    for (const QString &text : headers(table)) {
        ResultCell cell = row.isEmpty() ? nameCell(text) : numberCell(text);
        cell.bold = true;
        row.append(cell);
    }
    return row;
}

ResultRow totalRow(const QList<double> &sums)
{
    // The Total label is right aligned and bold; one centred cell per sum follows, in the order
    // the sums are given.
    ResultRow row{{QStringLiteral("Total"), Qt::AlignRight | Qt::AlignVCenter, true}};
    for (double sum : sums)
        row.append(numberCell(Numbers::plainText(sum)));
    return row;
}

enum class Highlight { None, HighUtilisation };

// One row per station, one column per staff type.
ResultTable staffTable(Table table, const ScenarioRecord &record, ResultValue StaffResults::*figure,
                       QString (*stationName)(Station), Highlight highlight = Highlight::None)
{
    // Rows follow kAllStations. Within a row, the cells are the record's staff entries in their
    // stored order, under headers listed in kAllStaffTypes order.
    ResultTable result{title(table), headerRow(table), {}};
    for (Station station : kAllStations) {
        ResultRow row{nameCell(stationName(station))};
        for (const StaffResults &staff : at(record.stations, station).staff) {
            const ResultValue &value = staff.*figure;
            // Only the utilisation table asks for highlighting; the other staff tables pass
            // Highlight::None.
            row.append(numberCell(value.text, highlight == Highlight::HighUtilisation && isHighUtilisation(value)));
        }
        result.rows.append(row);
    }
    return result;
}

ResultTable placementTable(const ScenarioRecord &record)
{
    ResultTable result = staffTable(Placement, record, &StaffResults::placed, StationNames::position);
    // One sum per staff type, indexed by indexOf; a placement with no number adds 0, so only
    // numeric cells count toward the total.
    QList<double> sums(StaffTypeCount, 0.0);
    for (const StationResults &station : record.stations) {
        for (StaffType type : kAllStaffTypes)
            sums[rostrel::model::indexOf(type)] += at(station.staff, type).placed.number.value_or(0.0);
    }
    result.rows.append(totalRow(sums));
    return result;
}

ResultTable minutesTable(const ScenarioRecord &record)
{
    ResultTable result{title(Minutes), headerRow(Minutes), {}};
    for (Station station : kAllStations)
        result.rows.append(
            {nameCell(StationNames::activity(station)), numberCell(at(record.stations, station).minutes.text)});
    return result;
}

ResultTable otherPersonnelTable()
{
    ResultTable result{title(OtherPersonnel), headerRow(OtherPersonnel), {}};
    double total = 0;
    for (const OtherPosition &other : OtherPositions) {
        result.rows.append({nameCell(QString::fromLatin1(other.position)), numberCell(QString::fromLatin1(other.number))});
        total += other.count;
    }
    // The total comes from the counts, so the translator row, shown as text, adds 1 and the total
    // is 61.
    result.rows.append(totalRow({total}));
    return result;
}

} // namespace

QString title(int table)
{
    // std::array::at throws std::out_of_range for an index outside 0 to 5.
    return QString::fromLatin1(Titles.at(table));
}

QStringList headers(int table)
{
    if (table == Minutes)
        return {QStringLiteral("Station description"), QStringLiteral("Average time")};
    if (table == OtherPersonnel)
        return {QStringLiteral("Position"), QStringLiteral("Number per shift")};
    // All four staff tables share these headers: the station column, then one heading per staff
    // type.
    QStringList staffHeaders{QStringLiteral("Station description")};
    for (StaffType type : kAllStaffTypes)
        staffHeaders << StaffTypeNames::heading(type);
    return staffHeaders;
}

QString unitNote(int table)
{
    // Placement and utilisation get no note and return empty, as does other personnel.
    if (table == RemovingOne || table == AddingOne)
        return QStringLiteral("NOTE: figures are people per 24 hours.");
    if (table == Minutes)
        return QStringLiteral("NOTE: times are in minutes per family.");
    return {};
}

QString notApplicableNote()
{
    return QStringLiteral("NOTE: NA means not applicable: that type of staff may not work at the station or none "
                          "of it is placed there, or the station is not run or serves no one.");
}

// A value with no number is never high; otherwise its rounded value is compared, so a figure just
// under 80 that rounds up to 80 counts as high.
bool isHighUtilisation(const ResultValue &utilisationPercent)
{
    return utilisationPercent.number && Numbers::roundHalfEven(*utilisationPercent.number) >= HighUtilisationPercent;
}

std::array<ResultTable, Count> of(const ScenarioRecord &record)
{
    // In Table enum order. Placement and utilisation name their rows by staff position, the two
    // impact tables by activity. Only utilisation highlights.
    return {
        placementTable(record),
        staffTable(Utilisation, record, &StaffResults::utilisationPercent, StationNames::position,
                   Highlight::HighUtilisation),
        staffTable(RemovingOne, record, &StaffResults::impactOfRemovingOne, StationNames::activity),
        staffTable(AddingOne, record, &StaffResults::impactOfAddingOne, StationNames::activity),
        minutesTable(record),
        otherPersonnelTable(),
    };
}

std::array<ResultTable, Count> empty()
{
    std::array<ResultTable, Count> tables;
    // Headers come from the same headerRow, so they match the filled tables cell for cell.
    for (int table = 0; table < Count; ++table)
        tables[table] = {title(table), headerRow(table), {}};
    return tables;
}

} // namespace ResultTables
