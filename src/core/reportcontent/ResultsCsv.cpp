/*
 * Turns a ReportContent into CSV bytes: a Scenario block of name and value pairs, then one block
 * per result table and, if present, the sensitivity table. scenarioPairs fixes the order of the
 * first block's lines. addTable writes each later block behind a blank line. write checks the path
 * before it replaces the file with the bytes that of produces.
 */
#include "ResultsCsv.h"

#include "CsvDocument.h"
#include "files/FileOutput.h"
#include "ReportContent.h"
#include "vocabulary/StationNames.h"

#include <array>
#include <utility>
#include <vector>

namespace ResultsCsv {

namespace {

using Pair = std::pair<QString, QString>;

// Named as on the printed report, in the order of the Families page.
constexpr std::array<const char *, ScenarioInputs::PercentageCount> PercentageLabels{
    "Percentage of families turned away at triage",
    "Percentage of families that need to be treated elsewhere",
    "Percentage of families sent to medical screener",
    "Percentage of families to see physician evaluator",
};

// This order is the order of the first block: the file and the assumption set, the staff counts
// and totals, the room size, the four percentages, each station's Yes or No in input order, then
// the two result figures.
std::vector<Pair> scenarioPairs(const ReportContent &content)
{
    std::vector<Pair> pairs{
        {QStringLiteral("Scenario file"), content.scenarioPath},
        {QStringLiteral("Assumption set"), content.assumptionSet},
        {QStringLiteral("Number of physicians per shift"), content.physicians},
        {QStringLiteral("Number of nurses per shift"), content.nurses},
        {QStringLiteral("Number of other medical staff per shift"), content.otherStaff},
        {QStringLiteral("Total staff per shift"), content.totalStaffPerShift},
        {QStringLiteral("Total staff in 24 hrs"), content.totalStaffPer24Hours},
        {QStringLiteral("Orientation room size"), content.roomSize},
    };
    for (int i = 0; i < ScenarioInputs::PercentageCount; ++i)
        pairs.emplace_back(QString::fromLatin1(PercentageLabels[i]), content.percentages[i]);
    for (Station station : kInputOrder)
        pairs.emplace_back(StationNames::report(station), at(content.stationRuns, station));
    pairs.emplace_back(QStringLiteral("Maximum number of people that can be treated in a 24-hour period"),
                       content.maxPeople);
    pairs.emplace_back(QStringLiteral("Actual number of staff used per shift"), content.staffUsed);
    return pairs;
}

// Only the cell texts reach the file; alignment, bold and highlighting are dropped.
QStringList textsOf(const ResultRow &row)
{
    QStringList texts;
    for (const ResultCell &cell : row)
        texts.append(cell.text);
    return texts;
}

void addTable(CsvDocument &document, const ResultTable &table)
{
    // The blank line comes before the title, so the Scenario block, written first, has none above
    // it, and every table is set off from the block before it.
    document.addBlankLine();
    document.addRecord({table.title});
    document.addRecord(textsOf(table.header));
    for (const ResultRow &row : table.rows)
        document.addRecord(textsOf(row));
}

} // namespace

QByteArray of(const ReportContent &content)
{
    CsvDocument document;
    document.addRecord({QStringLiteral("Scenario")});
    document.addRecord({QStringLiteral("Input"), QStringLiteral("Value")});
    for (const auto &[name, value] : scenarioPairs(content))
        document.addRecord({name, value});
    for (const ResultTable &table : content.tables)
        addTable(document, table);
    if (content.sensitivity)
        addTable(document, *content.sensitivity);
    return document.bytes();
}

QString write(const QString &path, const ReportContent &content)
{
    // The refusal is checked first, so a refused path is never written to; the refusal's text is
    // returned as the reason.
    if (const QString refused = FileOutput::refusal(path, content.scenarioPath); !refused.isEmpty())
        return refused;
    return FileOutput::replaceOrSayWhy(path, of(content));
}

} // namespace ResultsCsv
