#include "ScenarioComparison.h"

#include <algorithm>

bool ScenarioComparison::add(ComparedScenario scenario)
{
    if (isFull())
        return false;
    const QString title = scenario.title;
    for (int copy = 2; hasTitle(scenario.title); ++copy)
        scenario.title = QStringLiteral("%1 (%2)").arg(title).arg(copy);
    m_scenarios.append(std::move(scenario));
    return true;
}

void ScenarioComparison::remove(int column)
{
    if (column >= 0 && column < m_scenarios.size())
        m_scenarios.removeAt(column);
}

bool ScenarioComparison::hasTitle(const QString &title) const
{
    return std::any_of(m_scenarios.cbegin(), m_scenarios.cend(),
                       [&title](const ComparedScenario &scenario) { return scenario.title == title; });
}
