#pragma once

#include "GenerationControl.h"
#include "ParameterFile.h"

#include <cstdint>
#include <filesystem>

namespace rostrel::model {

// Writes the data file for `parameters` to `target.partial` beside it and renames it over the
// target only once every byte is on disk: a failed or cancelled run leaves the file that was
// there untouched, and a build never takes a partial file as up to date. Returns the number of
// rows; throws std::ios_base::failure or std::filesystem::filesystem_error when the file cannot
// be written, GenerationCancelled when `control` stops it.
std::int64_t writeDataFile(const ParameterSet &parameters, const std::filesystem::path &target, int threads,
                           const GenerationControl &control = {});

} // namespace rostrel::model
