#include "PlanningSession.h"

#include "assumptions/AssumptionSet.h"
#include "explain/ModelParameters.h"
#include "reportcontent/BriefingContent.h"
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
