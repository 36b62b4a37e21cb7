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

void TargetReporter::printLine(const std::string &figure, double value, const char *unit, const std::string &target,
                               bool met) const
{
    GetOutputStream() << "  " << std::left << std::setw(28) << figure << std::right << std::setw(10) << std::fixed
                      << std::setprecision(2) << value << ' ' << std::left << std::setw(6) << unit << std::setw(16)
                      << target << (met ? "met" : "MISSED") << '\n';
}

void TargetReporter::printLoadTargets() const
{
    const Run *load = find(TableBenchmarks::Load);
    const Run *scan = find(TableBenchmarks::NewlineCount);
    if (!load || !scan) {
        GetOutputStream() << "  load: not measured (needs both Load and NewlineCount)\n";
        return;
    }
    const double ratio = secondsPerIteration(*load) / secondsPerIteration(*scan);
    printLine("load time / newline count", ratio, "x", "at most 4", ratio <= MaxLoadToScanRatio);
    const double megabytesPerSecond = counter(*load, "bytes_per_second") / 1e6;
    printLine("load throughput", megabytesPerSecond, "MB/s", "at least 1000",
              megabytesPerSecond >= MinLoadMegabytesPerSecond);
}

void TargetReporter::printIndexTarget() const
{
    const Run *memory = find(TableBenchmarks::IndexMemory);
    if (!memory) {
        GetOutputStream() << "  index memory: not measured\n";
        return;
    }
    const double own = counter(*memory, TableBenchmarks::IndexBytesPerRow);
    const double heap = counter(*memory, TableBenchmarks::HeapBytesPerRow);
    printLine("index, as it counts itself", own, "B/row", "at most 48", own <= MaxIndexBytesPerRow);
    printLine("heap growth of a loaded table", heap, "B/row", "at most 48", heap <= MaxIndexBytesPerRow);
    printLine("resident growth (for reference)", counter(*memory, TableBenchmarks::ResidentBytesPerRow), "B/row", "-",
              true);
}

void TargetReporter::printLookupTarget() const
{
    const Run *lookup = find(TableBenchmarks::Lookup);
    if (!lookup) {
        GetOutputStream() << "  lookup: not measured\n";
        return;
    }
    const double microseconds = secondsPerIteration(*lookup) * 1e6;
    printLine("lookup of a random key", microseconds, "us", "under 50", microseconds < MaxLookupMicroseconds);
}
