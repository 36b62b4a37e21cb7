#include "StaffingColumns.h"

#include "files/CsvField.h"
#include "vocabulary/StaffTypeNames.h"
#include "vocabulary/StationNames.h"

#include <QLocale>

namespace StaffingColumns {

namespace {

QString decimal(double value)
{
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QByteArray csvLine(const QStringList &fields)
{
    QByteArrayList encoded;
    for (const QString &field : fields)
        encoded << CsvField::encode(field);
    return encoded.join(',') + "\r\n";
}

} // namespace

QStringList headers()
{
    QStringList captions;
    for (StaffType type : kAllStaffTypes)
        captions << StaffTypeNames::heading(type);
    return captions
           << QStringList{QStringLiteral("Total staff"), QStringLiteral("People treated"), QStringLiteral("Staff used"),
                          QStringLiteral("Spare staff"), QStringLiteral("Busiest station"),
                          QStringLiteral("Utilization %")};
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

QByteArray csv(const std::vector<StaffingFinder::Staffing> &staffings, const QString &assumptionSet)
{
    QByteArray text = csvLine(headers() << QStringLiteral("Assumption set"));
    for (const StaffingFinder::Staffing &staffing : staffings)
        text += csvLine(cells(staffing) << assumptionSet);
    return text;
}

} // namespace StaffingColumns
