#pragma once

#include "ClinicParameters.h"
#include "DataSetRanges.h"

#include <filesystem>
#include <string_view>

namespace rostrel::model {

// Everything clinic-parameters.ini holds: the clinic's assumptions and the scenarios to cover.
struct ParameterSet
{
    ClinicParameters clinic;
    DataSetRanges dataSet; // each list ascending without repeats, Y before N
};

// Throw ParameterError naming `source` (or the file) and the line for anything missing,
// unknown, malformed or out of range, so that no row is ever built on a typing mistake.
ParameterSet parseParameters(std::string_view text, std::string_view source);
ParameterSet readParameterFile(const std::filesystem::path &path);

} // namespace rostrel::model
