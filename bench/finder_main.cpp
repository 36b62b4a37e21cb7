// The search for the smallest staff over the shipped data file, the table loaded once
// beforehand as the program has it loaded before the planner asks.
#include "ShippedTableRun.h"
#include "planning/StaffingFinder.h"
#include "scenario/ScenarioKey.h"
#include "table/ResultsTable.h"

#include <benchmark/benchmark.h>

#include <limits>

namespace {

// The scenario of the table's first row by key order: any real clinic of the file will do,
// since every one of them has the same staffings to choose from.
ScenarioInputs someScenarioOf(const ResultsTable &table)
{
    std::optional<ScenarioInputs> first;
    table.keyIndex().forEachKey([&first](QByteArrayView key) {
        if (!first)
            if (const std::optional<ScenarioKey> parsed = ScenarioKey::fromBytes(key))
                first = parsed->inputs();
    });
    return first.value_or(ScenarioInputs{});
}

void find(benchmark::State &state, const ResultsTable &table, int target)
{
    const StaffingFinder::Request request{someScenarioOf(table), target, {}};
    for (auto _ : state) {
        const StaffingFinder::Result result = StaffingFinder::find(table, request);
        if (!result.reached() && !result.closest) {
            state.SkipWithError("no scenario shares the inputs of the table's own row");
            return;
        }
        benchmark::DoNotOptimize(result);
    }
}

} // namespace

int main(int argc, char **argv)
{
    return runOverTable(argc, argv, QStringLiteral(ROSTREL_SHIPPED_DATA_FILE), [](const ResultsTable &table) {
        // Unreachable: every staffing's row is read in the search for the closest, the worst case.
        benchmark::RegisterBenchmark("FindStaffing/Unreachable", find, std::cref(table), std::numeric_limits<int>::max())
            ->Unit(benchmark::kMillisecond);
        // Reached at once: the 20 cheapest rows are read and the walk of the index dominates.
        benchmark::RegisterBenchmark("FindStaffing/Reachable", find, std::cref(table), 1)->Unit(benchmark::kMillisecond);
    });
}
