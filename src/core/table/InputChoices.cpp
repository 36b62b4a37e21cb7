#include "InputChoices.h"

#include "numbers/Numbers.h"
#include "ResultsTable.h"
#include "scenario/ScenarioKey.h"

namespace {

QList<NumberChoice> numbersOf(const ResultsTable &table, int field)
{
    QList<NumberChoice> choices;
    for (const QString &text : table.inputTexts(field)) {
        const double amount = Numbers::leading(text);
        choices.append({text, amount, int(Numbers::roundHalfEven(amount))});
    }
    return choices;
}

} // namespace

namespace InputChoices {

QList<bool> stationRuns(const ResultsTable &table, Station station)
{
    QList<bool> runs;
    for (const QString &flag : table.inputTexts(ScenarioKey::fieldOf(station)))
        runs.append(flag == QLatin1String("Y"));
    return runs;
}

QList<NumberChoice> count(const ResultsTable &table, int ScenarioInputs::*count)
{
    return numbersOf(table, ScenarioKey::fieldOf(count));
}

QList<NumberChoice> familyPercentage(const ResultsTable &table, int percentage)
{
    return numbersOf(table, ScenarioKey::familyPercentageField(percentage));
}

} // namespace InputChoices
