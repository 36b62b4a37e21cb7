#include "PlanningSession.h"

#include "assumptions/AssumptionSet.h"
#include "explain/ModelParameters.h"
#include "reportcontent/BriefingContent.h"
#include "reportcontent/ReportContent.h"
#include "scenario/Scenario.h"
#include "sensitivity/SensitivityTable.h"
#include "sensitivity/StaffSeries.h"
#include "table/ResultsTable.h"

#include <utility>

PlanningSession::PlanningSession(QObject *parent)
    : QObject(parent)
{
}

PlanningSession::~PlanningSession() = default;

void PlanningSession::useTable(std::shared_ptr<ResultsTable> table)
{
    m_table = std::move(table);
    const QString setName = m_table ? Briefing::parametersBeside(m_table->filename()).assumptionSetName() : QString();
    m_assumptions = AssumptionSet::shownOrShipped(setName);
    Q_EMIT tableChanged();
}

std::optional<ScenarioRecord> PlanningSession::recordFor(const ScenarioInputs &inputs) const
{
    return m_table ? m_table->getResultsFor(inputs) : std::nullopt;
}

ModelParameters PlanningSession::modelParameters() const
{
    return Briefing::parametersBeside(m_table ? m_table->filename() : QString());
}

ReportContent PlanningSession::reportContent(const Scenario &scenario) const
{
    ReportContent content = ReportContent::explained(scenario.path(), scenario.notes(), scenario.inputs(),
                                                     recordFor(scenario.inputs()), modelParameters());
    if (m_table)
        content.sensitivity = SensitivityTable::of(StaffSeriesLookup::ofEveryStaffType(*m_table, scenario.inputs()));
    return content;
}

BriefingContent PlanningSession::briefingContent(const Scenario &scenario, QDate today) const
{
    return BriefingContent::of(scenario.path(), scenario.notes(), scenario.inputs(), recordFor(scenario.inputs()),
                               modelParameters(), Briefing::shippedParameters(), today);
}
