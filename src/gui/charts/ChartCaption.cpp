/*
 * Builds the one-line caption placed under a copied or saved picture of the charts, from the
 * scenario's staff per shift, the assumption set's name and a date.
 */
#include "ChartCaption.h"

#include "scenario/ScenarioInputs.h"

#include <QDate>
#include <QLocale>

namespace ChartCaption {

QString text(const ScenarioInputs &inputs, const QString &assumptions, const QDate &date)
{
    // The program speaks US English whatever the system's language.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // For 1, 3 and 5 staff it begins "Scenario 1/3/5". The date is written as the English month
    // name, the day and the year.
    return QStringLiteral("Scenario %1/%2/%3 (physicians/nurses/other per shift)   |   Assumptions: %4   |   %5")
        .arg(inputs.physicians)
        .arg(inputs.nurses)
        .arg(inputs.otherStaff)
        .arg(assumptions, english.toString(date, QStringLiteral("MMMM d, yyyy")));
}

} // namespace ChartCaption
