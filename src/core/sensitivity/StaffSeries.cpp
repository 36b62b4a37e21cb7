#include "StaffSeries.h"

#include "scenario/ScenarioInputs.h"
#include "scenario/ScenarioKey.h"
#include "table/ResultsTable.h"

#include <algorithm>

namespace StaffSeriesLookup {

namespace {

// The counts the data file offers for the staff type, fewest first. Its catalogue numbers the
// input fields from 1; the staff counts follow the stations.
QList<int> offeredCounts(const ResultsTable &table, int staffType)
{
    QList<int> counts;
    if (const QStringList *texts = table.getInputValues(ScenarioKey::StationCount + staffType + 1)) {
        for (const QString &text : *texts) {
            bool isNumber = false;
            const int count = text.toInt(&isNumber);
            if (isNumber)
                counts.append(count);
        }
    }
    std::sort(counts.begin(), counts.end());
    // "05" and "5" are one staffing to the key.
    counts.erase(std::unique(counts.begin(), counts.end()), counts.end());
    return counts;
}

} // namespace

StaffSeries of(const ResultsTable &table, const ScenarioInputs &held, int staffType)
{
    StaffSeries series;
    series.staffType = staffType;
    int ScenarioInputs::*const varied = ScenarioInputs::staffField(kAllStaffTypes.at(staffType));
    for (const int count : offeredCounts(table, staffType)) {
        ScenarioInputs inputs = held;
        inputs.*varied = count;
        const std::optional<ScenarioRecord> record = table.getResultsFor(inputs);
        const StaffPoint point{count, record ? record->peopleTreated.number : std::nullopt};
        if (count == held.*varied && point.peopleTreated)
            series.current = series.points.size();
        series.points.append(point);
    }
    return series;
}

std::array<StaffSeries, StaffTypeCount> ofEveryStaffType(const ResultsTable &table, const ScenarioInputs &held)
{
    std::array<StaffSeries, StaffTypeCount> all;
    for (int type = 0; type < StaffTypeCount; ++type)
        all[type] = of(table, held, type);
    return all;
}

} // namespace StaffSeriesLookup
