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
    const Run *find(const char *name) const;
    void printLoadTargets() const;
    void printIndexTarget() const;
    void printLookupTarget() const;
    void printLine(const std::string &figure, double value, const char *unit, const std::string &target, bool met) const;

    std::map<std::string, Run> m_fastest; // per benchmark, its fastest repetition
};
