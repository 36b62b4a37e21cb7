#pragma once

#include "scenario/ScenarioInputs.h"

#include <optional>
#include <vector>

class ResultsTable;

// Answers "what is the smallest staff that treats this many people in 24 hours?" from the
// data file alone: among the scenarios that share the planner's stations, room, shifts and
// percentages, those that reach the target, cheapest first.
namespace StaffingFinder {

inline constexpr int MaxListed = 20;

struct Caps
{
    std::optional<int> physicians;
    std::optional<int> nurses;
    std::optional<int> otherStaff;

    bool operator==(const Caps &) const = default;
};

struct Request
{
    // Only the stations, room size, shifts and percentages count; the staff is what is sought.
    ScenarioInputs like;
    // People treated in 24 hours.
    int target = 0;
    Caps caps;
};

struct Staffing
{
    // The scenario's inputs: the planner's own with this staffing.
    ScenarioInputs inputs;
    double peopleTreated = 0;
    double staffUsed = 0;
    // None when nobody is placed at any station.
    std::optional<Station> busiestStation;
    double busiestUtilisationPercent = 0;

    int total() const { return inputs.staffPerShift(); }
    double spare() const { return total() - staffUsed; }
};

struct Result
{
    // Cheapest first, at most MaxListed.
    std::vector<Staffing> reaching;
    // When nothing reaches the target: the scenario that treats the most people, if any row
    // shares the planner's other inputs.
    std::optional<Staffing> closest;

    bool reached() const { return !reaching.empty(); }
};

// Throws DataFileError when a row cannot be read back.
Result find(const ResultsTable &table, const Request &request);
// The same for each request, in one walk of the index however many there are: what planning
// many sites at once costs is then the rows read, not the walks.
std::vector<Result> findEach(const ResultsTable &table, const std::vector<Request> &requests);

} // namespace StaffingFinder
