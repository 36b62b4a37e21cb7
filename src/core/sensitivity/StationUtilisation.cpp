#include "StationUtilisation.h"

#include "resulttables/ResultTables.h"

StationUtilisation stationUtilisationOf(const ScenarioRecord &record)
{
    StationUtilisation bars;
    for (int station = 0; station < StationCount; ++station) {
        for (int type = 0; type < StaffTypeCount; ++type) {
            const ResultValue &utilisation = record.stations[station].staff[type].utilisationPercent;
            bars[station][type] = {utilisation.number, ResultTables::isHighUtilisation(utilisation)};
        }
    }
    return bars;
}
