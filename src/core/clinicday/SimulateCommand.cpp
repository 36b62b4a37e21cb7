#include "SimulateCommand.h"

#include "ClinicDayCsv.h"
#include "ClinicDayInputs.h"
#include "ClinicDayScenario.h"
#include "ClinicDaySimulation.h"
#include "ClinicDayWords.h"
#include "DataSetWriter.h"
#include "DayClock.h"
#include "DayPlanOptions.h"
#include "explain/ModelParameters.h"
#include "files/FileOutput.h"
#include "reportcontent/BriefingContent.h"
#include "reportcontent/ScenarioOnFile.h"

#include <QStringList>

#include <variant>

namespace SimulateCommand {

namespace {

using namespace rostrel::model;

Outcome failure(const QString &message)
{
    return {Failed, QByteArray(), message};
}

QByteArray figuresText(const ClinicDayReport &report)
{
    const ClinicDayResult &result = report.result;
    QStringList lines{ClinicDayWords::peopleVaccinated(result.peopleVaccinated)};
    const auto waitLine = [](const QString &name, const WaitFigures &wait) {
        return QStringLiteral("%1%2%3%4")
            .arg(name, -24)
            .arg(ClinicDayWords::minutes(wait.mean), 8)
            .arg(ClinicDayWords::minutes(wait.median), 8)
            .arg(ClinicDayWords::minutes(wait.p90), 8);
    };
    lines << QStringLiteral("%1%2%3%4")
                 .arg(QStringLiteral("Wait in minutes"), -24)
                 .arg(QStringLiteral("mean"), 8)
                 .arg(QStringLiteral("median"), 8)
                 .arg(QStringLiteral("p90"), 8);
    for (Station station : kAllStations) {
        if (const StationDay &day = at(result.stations, station); day.visited)
            lines << waitLine(ClinicDayWords::stationName(station), day.wait);
    }
    lines << waitLine(QStringLiteral("Door to door"), result.doorToDoorMinutes);
    lines << ClinicDayWords::lastFamily(report.plan, result);
    lines << QStringLiteral("Observation chairs needed: %1").arg(result.observationChairsNeeded);
    lines << ClinicDayWords::worstHour(result);
    return lines.join(QLatin1Char('\n')).toUtf8() + '\n';
}

// Why an output may not be written, before an hour's simulation is spent on it.
QString refusedOutput(const SimulationOptions &arguments)
{
    for (const QString &output : {arguments.csvFile, arguments.pdfFile}) {
        if (output.isEmpty())
            continue;
        if (const QString refused = FileOutput::refusal(output, arguments.scenarioFile); !refused.isEmpty())
            return refused;
    }
    return {};
}

} // namespace

Outcome run(const SimulationOptions &arguments, const QString &programFolder, const PagePrinter &printPage)
{
    const std::variant<ClinicDayInputs, QString> inputs = DayPlanOptions::inputsOf(arguments);
    if (const QString *problem = std::get_if<QString>(&inputs))
        return failure(*problem);
    if (const QString refused = refusedOutput(arguments); !refused.isEmpty())
        return failure(refused);

    const std::variant<ScenarioOnFile, QString> read = ScenarioOnFile::read(arguments.scenarioFile, programFolder);
    if (const QString *problem = std::get_if<QString>(&read))
        return failure(problem->section(QLatin1String("\r\n"), 0, 0));
    const ScenarioOnFile &scenario = std::get<ScenarioOnFile>(read);
    const ModelParameters parameters = Briefing::parametersBeside(scenario.dataFile);
    const std::variant<ClinicDayScenario, QString> clinic = ClinicDayScenario::of(scenario.inputs, scenario.record, parameters);
    if (const QString *problem = std::get_if<QString>(&clinic))
        return failure(*problem);

    const ClinicDayScenario &day = std::get<ClinicDayScenario>(clinic);
    ClinicDayReport report{scenario.path, parameters.assumptionSetName(),
                           std::get<ClinicDayInputs>(inputs).planFor(day.plannedFamiliesPerHour), {}};
    if (const std::vector<DayPlanProblem> problems = problemsWith(report.plan); !problems.empty())
        return failure(DayPlanOptions::describe(problems.front()));
    report.result = simulateClinicDay(day.clinic, report.plan, {}, threadsOfThisMachine());

    Outcome outcome{Simulated, figuresText(report), QString()};
    QStringList failures;
    if (!arguments.csvFile.isEmpty()) {
        if (const QString failed = ClinicDayCsv::write(arguments.csvFile, report); !failed.isEmpty())
            failures << QStringLiteral("CSV not written: ") + failed;
    }
    if (!arguments.pdfFile.isEmpty()) {
        if (const QString failed = printPage(arguments.pdfFile, report); !failed.isEmpty())
            failures << QStringLiteral("PDF not written: ") + failed;
    }
    if (!failures.isEmpty())
        outcome = {Failed, outcome.text, failures.join(QLatin1Char(' '))};
    return outcome;
}

} // namespace SimulateCommand
