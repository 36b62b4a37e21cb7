#include "ShippedTableRun.h"

#include "table/ResultsTable.h"

#include <benchmark/benchmark.h>

#include <cstdio>

int runOverTable(int argc, char **argv, const QString &dataFile,
                 const std::function<void(const ResultsTable &)> &registerBenchmarks)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const TableLoadResult loaded = ResultsTable::load(dataFile);
    if (!loaded) {
        std::fprintf(stderr, "%s\n", qPrintable(loaded.error().description));
        return 1;
    }
    const ResultsTable &table = *loaded.table();
    std::printf("Data file: %lld rows\n", static_cast<long long>(table.keyIndex().size()));
    registerBenchmarks(table);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
