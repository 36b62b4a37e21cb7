#pragma once

#include "records/ScenarioRecord.h"

#include <QDate>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

struct BriefingContent;
class ModelParameters;
class ResultsTable;
class Scenario;
struct ReportContent;
struct ScenarioInputs;

// The data set in use, held once for the whole program: the table and the name of the
// assumption set its data file was computed from. Every window that shows figures reads the
// table here when it looks something up and follows tableChanged(), so that none keeps
// figures from a set no longer in use.
class PlanningSession final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlanningSession)

public:
    explicit PlanningSession(QObject *parent = nullptr);
    ~PlanningSession() override;

    // Null until the first table is in use.
    const std::shared_ptr<ResultsTable> &table() const { return m_table; }
    // "shipped", or the name of the planner's own set.
    const QString &assumptions() const { return m_assumptions; }

    void useTable(std::shared_ptr<ResultsTable> table);

    // The set's results for the inputs; none without a table or where it has no such row.
    std::optional<ScenarioRecord> recordFor(const ScenarioInputs &inputs) const;
    // The parameters the data file was worked out from, read afresh at every call, so that a
    // print always names the set as it is now.
    ModelParameters modelParameters() const;
    // What the report, the CSV and the briefing show of the scenario under the set in use.
    ReportContent reportContent(const Scenario &scenario) const;
    BriefingContent briefingContent(const Scenario &scenario, QDate today) const;

Q_SIGNALS:
    void tableChanged();

private:
    std::shared_ptr<ResultsTable> m_table;
    QString m_assumptions;
};
