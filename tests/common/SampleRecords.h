#pragma once

#include "DataFileWriter.h"
#include "records/ScenarioRecord.h"
#include "scenario/ScenarioInputs.h"

// Records and inputs for the core's tests, made without a data file.
namespace SampleRecords {

// The record the program reads from this data row.
ScenarioRecord recordOf(const DataFileWriter::Row &row);

// A scenario with a mix of stations, percentages and staff, one type of which is none.
ScenarioInputs someInputs();

} // namespace SampleRecords
