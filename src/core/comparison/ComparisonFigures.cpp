#include "ComparisonFigures.h"

#include "numbers/Numbers.h"
#include "scenario/InputNames.h"
#include "vocabulary/StaffTypeNames.h"
#include "vocabulary/StationNames.h"

#include <algorithm>
#include <array>
#include <functional>

// Which figures get a better value marked. Only two figures are better one way whatever else
// the plans do: more people treated in 24 hours is the clinic's purpose, and less time at a
// station is a shorter visit for every family that passes it. The others have no such
// direction, so nothing is marked there:
// - staff used is the cost of what a plan treats: fewer is only better at the same number of
//   people, and the people-treated row already compares that;
// - spare staff are waste in one plan and relief for the busy posts in another;
// - a higher utilisation uses the staff better until it reaches the 80% at which staff need
//   frequent breaks, so neither higher nor lower holds across the range.
// The inputs are the planner's choices, not results, and are never marked either.
namespace ComparisonFigures {

namespace {

using Of = const ComparedScenario &;
using Figure = std::function<ResultValue(Of)>;

ResultValue number(double value, const QString &suffix = QString())
{
    return {Numbers::plainText(value) + suffix, value};
}

ResultValue yesNo(bool yes)
{
    return {yes ? QStringLiteral("Yes") : QStringLiteral("No"), std::nullopt};
}

int available(const ScenarioInputs &inputs, StaffType type)
{
    return inputs.staffOf(type);
}

double used(const ScenarioRecord &record, StaffType type)
{
    double placed = 0;
    for (const StationResults &station : record.stations)
        placed += at(station.staff, type).placed.number.value_or(0);
    return placed;
}

class Rows
{
public:
    explicit Rows(const QList<ComparedScenario> &scenarios)
        : m_scenarios(scenarios)
    {
    }

    void section(const QString &name) { m_section = name; }

    void add(const QString &label, const Figure &figure, BetterWhen better = BetterWhen::NoDirection)
    {
        FigureRow row{m_section, label, better, {}};
        for (const ComparedScenario &scenario : m_scenarios)
            row.values.append(figure(scenario));
        m_rows.append(row);
    }

    // A staff type that can work at a station in none of the plans would only add rows of NA.
    void addUnlessNowhere(const QString &label, const Figure &figure)
    {
        add(label, figure);
        const QList<ResultValue> &values = m_rows.last().values;
        if (std::none_of(values.cbegin(), values.cend(), [](const ResultValue &value) { return value.number; }))
            m_rows.removeLast();
    }

    QList<FigureRow> rows() const { return m_rows; }

private:
    const QList<ComparedScenario> &m_scenarios;
    QString m_section;
    QList<FigureRow> m_rows;
};

void addInputs(Rows &rows)
{
    rows.section(QStringLiteral("Inputs"));
    // Columns from different sets may stand side by side: their figures are not alike.
    rows.add(QStringLiteral("Assumptions"), [](Of s) { return ResultValue{s.assumptions, std::nullopt}; });
    for (Station station : kInputOrder)
        rows.add(StationNames::input(station), [station](Of s) { return yesNo(s.inputs.runs(station)); });
    rows.add(QStringLiteral("Orientation room size"), [](Of s) { return number(s.inputs.roomSize); });
    rows.add(QStringLiteral("Shifts per 24 hrs"), [](Of s) { return number(s.inputs.shifts); });
    for (int i = 0; i < ScenarioInputs::PercentageCount; ++i) {
        rows.add(InputNames::percentage(i),
                 [i](Of s) { return number(s.inputs.familyPercentages[i], QStringLiteral("%")); });
    }
}

void addPeopleTreated(Rows &rows)
{
    rows.section(QStringLiteral("Results"));
    // Rounded as the results page shows it, so that the mark agrees with what is read.
    rows.add(
        QStringLiteral("People treated in 24 hrs"),
        [](Of s) {
            const ResultValue &treated = s.record.peopleTreated;
            return treated.number ? number(Numbers::roundHalfEven(*treated.number)) : treated;
        },
        BetterWhen::Higher);
}

void addStaff(Rows &rows)
{
    rows.section(QStringLiteral("Staff per shift"));
    for (StaffType type : kAllStaffTypes) {
        const QString name = StaffTypeNames::heading(type);
        rows.add(name + QStringLiteral(" available"), [type](Of s) { return number(available(s.inputs, type)); });
        rows.add(name + QStringLiteral(" used"), [type](Of s) { return number(used(s.record, type)); });
        rows.add(name + QStringLiteral(" spare"),
                 [type](Of s) { return number(available(s.inputs, type) - used(s.record, type)); });
    }
    rows.add(QStringLiteral("All staff available"), [](Of s) { return number(s.inputs.staffPerShift()); });
    rows.add(QStringLiteral("All staff used"), [](Of s) { return s.record.staffUsed; });
    rows.add(QStringLiteral("All staff spare"), [](Of s) {
        const std::optional<double> &staffUsed = s.record.staffUsed.number;
        return staffUsed ? number(s.inputs.staffPerShift() - *staffUsed) : s.record.staffUsed;
    });
}

void addPerStation(Rows &rows, const QString &section, ResultValue StaffResults::*figure)
{
    rows.section(section);
    for (Station station : kAllStations) {
        for (StaffType type : kAllStaffTypes) {
            const QString label = StationNames::position(station) + QStringLiteral(": ")
                                  + StaffTypeNames::heading(type).toLower();
            rows.addUnlessNowhere(label, [=](Of s) { return at(at(s.record.stations, station).staff, type).*figure; });
        }
    }
}

void addMinutes(Rows &rows)
{
    rows.section(QStringLiteral("Average time at each station (minutes)"));
    for (Station station : kAllStations) {
        rows.add(StationNames::activity(station), [station](Of s) { return at(s.record.stations, station).minutes; },
                 BetterWhen::Lower);
    }
}

} // namespace

QList<FigureRow> of(const QList<ComparedScenario> &scenarios)
{
    Rows rows(scenarios);
    addInputs(rows);
    addPeopleTreated(rows);
    addStaff(rows);
    addPerStation(rows, QStringLiteral("Staff placement per shift"), &StaffResults::placed);
    addPerStation(rows, QStringLiteral("Staff utilization (% of time busy)"), &StaffResults::utilisationPercent);
    addMinutes(rows);
    return rows.rows();
}

} // namespace ComparisonFigures
