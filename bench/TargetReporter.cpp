#include "TargetReporter.h"

#include "TableBenchmarks.h"

#include <iomanip>

namespace {

constexpr double MaxLoadToScanRatio = 4.0;
constexpr double MinLoadMegabytesPerSecond = 1000.0;
constexpr double MaxIndexBytesPerRow = 48.0;
constexpr double MaxLookupMicroseconds = 50.0;

double secondsPerIteration(const benchmark::BenchmarkReporter::Run &run)
{
    return run.real_accumulated_time / double(run.iterations);
}

double counter(const benchmark::BenchmarkReporter::Run &run, const char *name)
{
    const auto it = run.counters.find(name);
    return it == run.counters.end() ? 0.0 : double(it->second);
}

} // namespace

void TargetReporter::ReportRuns(const std::vector<Run> &reports)
{
    ConsoleReporter::ReportRuns(reports);
    for (const Run &run : reports) {
        if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0)
            continue;
        const std::string name = run.run_name.function_name;
        const auto known = m_fastest.find(name);
        if (known == m_fastest.end() || secondsPerIteration(run) < secondsPerIteration(known->second))
            m_fastest[name] = run;
    }
}

const benchmark::BenchmarkReporter::Run *TargetReporter::find(const char *name) const
{
    const auto it = m_fastest.find(name);
    return it == m_fastest.end() ? nullptr : &it->second;
}

void TargetReporter::Finalize()
{
    GetOutputStream() << "\nTargets\n";
    printLoadTargets();
    printIndexTarget();
    printLookupTarget();
    ConsoleReporter::Finalize();
}

void TargetReporter::printLine(const char *figure, double value, const char *unit, const Limit *limit) const
{
    std::ostream &out = GetOutputStream();
    out << "  " << std::left << std::setw(34) << figure << std::right << std::setw(10) << std::fixed
        << std::setprecision(2) << value << ' ' << std::left << std::setw(6) << unit;
    if (limit) {
        const bool met = limit->atMost ? value <= limit->value : value >= limit->value;
        out << (limit->atMost ? "at most  " : "at least ") << std::setw(8) << std::setprecision(0) << limit->value
            << (met ? "met" : "MISSED");
    }
    out << '\n';
}

void TargetReporter::printLoadTargets() const
{
    const Run *load = find(TableBenchmarks::Load);
    const Run *scan = find(TableBenchmarks::NewlineCount);
    if (!load || !scan) {
        GetOutputStream() << "  load: not measured (needs both Load and NewlineCount)\n";
        return;
    }
    const Limit ratio{MaxLoadToScanRatio, true};
    printLine("load time / newline count", secondsPerIteration(*load) / secondsPerIteration(*scan), "x", &ratio);
    const Limit throughput{MinLoadMegabytesPerSecond, false};
    printLine("load throughput", counter(*load, "bytes_per_second") / 1e6, "MB/s", &throughput);
}

void TargetReporter::printIndexTarget() const
{
    const Run *memory = find(TableBenchmarks::IndexMemory);
    if (!memory) {
        GetOutputStream() << "  index memory: not measured\n";
        return;
    }
    const Limit perRow{MaxIndexBytesPerRow, true};
    printLine("index, as it counts itself", counter(*memory, TableBenchmarks::IndexBytesPerRow), "B/row", &perRow);
    printLine("heap growth of a loaded table", counter(*memory, TableBenchmarks::HeapBytesPerRow), "B/row", &perRow);
    printLine("resident growth, for reference", counter(*memory, TableBenchmarks::ResidentBytesPerRow), "B/row",
              nullptr);
}

void TargetReporter::printLookupTarget() const
{
    const Run *lookup = find(TableBenchmarks::Lookup);
    if (!lookup) {
        GetOutputStream() << "  lookup: not measured\n";
        return;
    }
    const Limit time{MaxLookupMicroseconds, true};
    printLine("lookup of a random key", secondsPerIteration(*lookup) * 1e6, "us", &time);
}
