#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// The console report, followed by the figures the table is held to, each set against its
// target: loading within a small factor of a bare newline count, a compact index and fast
// lookups.
class TargetReporter final : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &reports) override;
    void Finalize() override;

private:
    struct Limit
    {
        double value;
        bool atMost; // otherwise at least
    };

    const Run *find(const char *name) const;
    void printLoadTargets() const;
    void printIndexTarget() const;
    void printLookupTarget() const;
    // A figure, and when it has a limit, the limit and whether the figure keeps it.
    void printLine(const char *figure, double value, const char *unit, const Limit *limit) const;

    std::map<std::string, Run> m_fastest; // per benchmark, its fastest repetition
};
