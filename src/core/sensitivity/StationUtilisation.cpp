#include "StationUtilisation.h"

#include "resulttables/ResultTables.h"

StationUtilisation stationUtilisationOf(const ScenarioRecord &record)
{
    StationUtilisation bars;
    for (Station station : kAllStations) {
        for (StaffType type : kAllStaffTypes) {
            const ResultValue &utilisation = at(at(record.stations, station).staff, type).utilisationPercent;
            at(at(bars, station), type) = {utilisation.number, ResultTables::isHighUtilisation(utilisation)};
        }
    }
    return bars;
}
