#pragma once

#include <QString>

#include <functional>

class ResultsTable;

// The main of a benchmark over a data file loaded once beforehand, as the program has it
// loaded before the planner asks: registers the benchmarks over the table and runs them.
// Returns the exit status; 1 when the options or the data file are refused.
int runOverTable(int argc, char **argv, const QString &dataFile,
                 const std::function<void(const ResultsTable &)> &registerBenchmarks);
