#pragma once

#include "Station.h"

// The clinic's stations and staff types as the program knows them. They come from the model,
// so that the program and the tool that writes its data file can never count or order them
// differently; a per-station value is reached by Station, never by a bare index.
using rostrel::model::at;
using rostrel::model::inputIndexOf;
using rostrel::model::kInputOrder;
using rostrel::model::kAllStaffTypes;
using rostrel::model::kAllStations;
using rostrel::model::ByStaffType;
using rostrel::model::ByStation;
using rostrel::model::resultsIndexOf;
using rostrel::model::StaffType;
using rostrel::model::Station;
using rostrel::model::stationAtInputIndex;
using rostrel::model::stationAtResultsIndex;

inline constexpr int StationCount = rostrel::model::kStationCount;
inline constexpr int StaffTypeCount = rostrel::model::kStaffTypeCount;
