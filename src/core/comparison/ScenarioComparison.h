#pragma once

#include "ComparedScenario.h"
#include "ComparisonTable.h"

#include <QList>

// The scenarios a planner has set side by side, at most four: more columns would not fit a
// page or a screen with their figures still legible.
class ScenarioComparison
{
public:
    static constexpr int MaxScenarios = 4;

    const QList<ComparedScenario> &scenarios() const { return m_scenarios; }
    bool isFull() const { return m_scenarios.size() >= MaxScenarios; }

    // Adds the scenario as the last column; false, and nothing added, when the comparison is
    // full. A title already in use gets a number, so that every column can be told apart.
    bool add(ComparedScenario scenario);
    // Does nothing for a column there is not.
    void remove(int column);

    ComparisonTable table() const { return ComparisonTable::of(m_scenarios); }

private:
    bool hasTitle(const QString &title) const;

    QList<ComparedScenario> m_scenarios;
};
