#include "Sensitivity.h"

#include "table/ResultsTable.h"

Sensitivity Sensitivity::of(const ResultsTable &table, const ScenarioInputs &inputs)
{
    Sensitivity sensitivity;
    sensitivity.staff = StaffSeriesLookup::ofEveryStaffType(table, inputs);
    if (const std::optional<ScenarioRecord> record = table.getResultsFor(inputs))
        sensitivity.utilisation = stationUtilisationOf(*record);
    return sensitivity;
}
