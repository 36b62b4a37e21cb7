#include "SampleRecords.h"

namespace SampleRecords {

ScenarioRecord recordOf(const DataFileWriter::Row &row)
{
    return ScenarioRecord::fromFields(row.line().split(','));
}

ScenarioInputs someInputs()
{
    ScenarioInputs inputs;
    inputs.stationRuns = {true, false, true, true, false, true, true, false, true};
    inputs.physicians = 12;
    inputs.nurses = 4;
    inputs.otherStaff = 0;
    inputs.roomSize = 150;
    inputs.shifts = 3;
    inputs.familyPercentages = {0, 15, 100, 5};
    return inputs;
}

} // namespace SampleRecords
