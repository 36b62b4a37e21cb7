#include "StaffingColumns.h"

#include "resulttables/StationNames.h"

#include <QLocale>

namespace StaffingColumns {

namespace {

QString decimal(double value)
{
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QString csvField(const QString &text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QByteArray csvLine(const QStringList &fields)
{
    QStringList quoted;
    for (const QString &field : fields)
        quoted << csvField(field);
    return quoted.join(QLatin1Char(',')).toUtf8() + "\r\n";
}

} // namespace

QStringList headers()
{
    return {QStringLiteral("Physicians"),     QStringLiteral("Nurses"),          QStringLiteral("Other staff"),
            QStringLiteral("Total staff"),    QStringLiteral("People treated"),  QStringLiteral("Staff used"),
            QStringLiteral("Spare staff"),    QStringLiteral("Busiest station"), QStringLiteral("Utilisation %")};
}

QStringList cells(const StaffingFinder::Staffing &staffing)
{
    const ScenarioInputs &inputs = staffing.inputs;
    const bool anyoneBusy = staffing.busiestStation.has_value();
    return {QString::number(inputs.physicians),
            QString::number(inputs.nurses),
            QString::number(inputs.otherStaff),
            QString::number(staffing.total()),
            decimal(staffing.peopleTreated),
            decimal(staffing.staffUsed),
            decimal(staffing.spare()),
            anyoneBusy ? StationNames::activity(*staffing.busiestStation) : QString(),
            anyoneBusy ? decimal(staffing.busiestUtilisationPercent) : QString()};
}

QByteArray csv(const std::vector<StaffingFinder::Staffing> &staffings)
{
    QByteArray text = csvLine(headers());
    for (const StaffingFinder::Staffing &staffing : staffings)
        text += csvLine(cells(staffing));
    return text;
}

} // namespace StaffingColumns
