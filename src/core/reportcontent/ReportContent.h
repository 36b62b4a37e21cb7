#pragma once

#include "resulttables/ResultTables.h"
#include "scenario/ScenarioInputs.h"
#include "scenario/ScenarioNotes.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class ModelParameters;
struct ScenarioRecord;

// What the printed report shows of a scenario, as texts and tables ready to print.
struct ReportContent
{
    QString scenarioPath;
    // The planner's title for the scenario; empty: the report goes by the file's path.
    QString title;
    // "shipped" or the name of the planner's set the figures come from; empty where no
    // parameters were read.
    QString assumptionSet;
    // The same as the page header says it: "Assumptions: shipped".
    QString assumptions;

    // The first page: the inputs as the entry pages show them.
    QString physicians;
    QString nurses;
    QString otherStaff;
    QString roomSize;
    // "Yes" or "No" for every station; the pages list them in the input order (kInputOrder).
    ByStation<QString> stationRuns;
    // "10%" and the like, in the order of the Families page.
    std::array<QString, ScenarioInputs::PercentageCount> percentages;
    QString totalStaffPerShift;
    QString totalStaffPer24Hours;

    // The results: without a record, the figures the results page shows then and the tables
    // under their headers only.
    QString maxPeople;
    QString staffUsed;
    std::array<ResultTable, ResultTables::Count> tables;
    // The figures of the Sensitivity tab's people-treated chart, where a data file was at hand
    // to look the neighbouring staffings up in; the printed report leaves them to the chart.
    std::optional<ResultTable> sensitivity;

    // What limits the clinic and the time door to door, printed under the figures; empty
    // without a record.
    QStringList explanation;

    static ReportContent of(const QString &scenarioPath, const ScenarioInputs &inputs,
                            const std::optional<ScenarioRecord> &record);
    // The same with the scenario's title and the explanation, whose time door to door needs
    // the model's parameters.
    static ReportContent explained(const QString &scenarioPath, const ScenarioNotes &notes,
                                   const ScenarioInputs &inputs, const std::optional<ScenarioRecord> &record,
                                   const ModelParameters &parameters);
};
