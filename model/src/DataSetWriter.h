#pragma once

#include "ClinicModel.h"
#include "DataSetRanges.h"
#include "GenerationControl.h"

#include <cstdint>
#include <ostream>

namespace rostrel::model {

// Writes the data file: one line for every scenario the ranges describe, in scenarioAt's
// order, worked out on `threads` threads; the bytes are the same whatever their number. Returns
// the number of lines; throws std::ios_base::failure when writing fails and GenerationCancelled
// when `control` asks it to stop, with some of the lines already written.
std::int64_t writeDataSet(const ClinicModel &model, const DataSetRanges &ranges, std::ostream &out, int threads = 1,
                          const GenerationControl &control = {});

// One thread per core: the generation's default.
int threadsOfThisMachine();

} // namespace rostrel::model
