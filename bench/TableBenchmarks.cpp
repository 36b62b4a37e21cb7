#include "TableBenchmarks.h"

#include "MemoryUse.h"
#include "NewlineCount.h"
#include "table/ResultsTable.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace TableBenchmarks {

namespace {

bool loadedEveryRow(benchmark::State &state, const TableLoadResult &loaded, int rows)
{
    if (loaded && loaded.table()->keyIndex().size() == rows)
        return true;
    state.SkipWithError("the table did not index every row of the generated file");
    return false;
}

// Runs first and once, while the heap is still untouched by earlier loads.
void indexMemory(benchmark::State &state, const QString &path, int rows)
{
    for (auto _ : state) {
        const double heapBefore = double(MemoryUse::heapInUse());
        const double residentBefore = double(MemoryUse::resident());
        const TableLoadResult loaded = ResultsTable::load(path);
        const double heapGrowth = double(MemoryUse::heapInUse()) - heapBefore;
        const double residentGrowth = double(MemoryUse::resident()) - residentBefore;
        if (!loadedEveryRow(state, loaded, rows))
            return;
        state.counters[IndexBytesPerRow] = double(loaded.table()->keyIndex().memoryBytes()) / rows;
        state.counters[HeapBytesPerRow] = heapGrowth / rows;
        state.counters[ResidentBytesPerRow] = residentGrowth / rows;
    }
}

void newlineCount(benchmark::State &state, const QString &path, const DataFileGenerator::Written &file)
{
    for (auto _ : state) {
        const qint64 lines = countNewlines(path);
        if (lines != file.rows) {
            state.SkipWithError("the newline count does not match the rows written");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * file.bytes);
}

void load(benchmark::State &state, const QString &path, const DataFileGenerator::Written &file)
{
    for (auto _ : state) {
        const TableLoadResult loaded = ResultsTable::load(path);
        if (!loadedEveryRow(state, loaded, file.rows))
            return;
    }
    state.SetBytesProcessed(state.iterations() * file.bytes);
}

void lookup(benchmark::State &state, const QString &path, int rows)
{
    const TableLoadResult loaded = ResultsTable::load(path);
    if (!loadedEveryRow(state, loaded, rows))
        return;
    const ResultsTable &table = *loaded.table();
    std::vector<QByteArray> keys;
    keys.reserve(std::size_t(rows));
    table.keyIndex().forEachKey([&keys](QByteArrayView key) { keys.push_back(key.toByteArray()); });
    // Random order, so that consecutive lookups touch unrelated parts of the file and index.
    std::shuffle(keys.begin(), keys.end(), std::mt19937(20240611));

    std::size_t next = 0;
    for (auto _ : state) {
        if (!table.getResultsForIndexedKey(keys[next])) {
            state.SkipWithError("a key taken from the index was not found");
            return;
        }
        next = (next + 1) % keys.size();
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

void registerAll(const QString &path, const DataFileGenerator::Written &file)
{
    benchmark::RegisterBenchmark(IndexMemory, [path, file](benchmark::State &state) {
        indexMemory(state, path, file.rows);
    })->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(NewlineCount, [path, file](benchmark::State &state) {
        newlineCount(state, path, file);
    })->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark(Load, [path, file](benchmark::State &state) {
        load(state, path, file);
    })->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark(Lookup, [path, file](benchmark::State &state) {
        lookup(state, path, file.rows);
    })->Unit(benchmark::kMicrosecond)->UseRealTime();
}

} // namespace TableBenchmarks
