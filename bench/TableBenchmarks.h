#pragma once

#include "DataFileGenerator.h"

#include <QString>

// The measurements of the results table over one generated data file.
namespace TableBenchmarks {

inline constexpr char IndexMemory[] = "IndexMemory";
inline constexpr char NewlineCount[] = "NewlineCount";
inline constexpr char Load[] = "Load";
inline constexpr char Lookup[] = "Lookup";

// Counters of IndexMemory, in bytes per indexed row.
inline constexpr char IndexBytesPerRow[] = "index_B/row";
inline constexpr char HeapBytesPerRow[] = "heap_B/row";
inline constexpr char ResidentBytesPerRow[] = "rss_B/row";

// The file must outlive the benchmark run.
void registerAll(const QString &path, const DataFileGenerator::Written &file);

} // namespace TableBenchmarks
