#include "SensitivityTable.h"

#include "numbers/Numbers.h"
#include "vocabulary/StaffTypeNames.h"

namespace SensitivityTable {

namespace {

constexpr Qt::Alignment Figure = Qt::AlignRight | Qt::AlignVCenter;

ResultCell heading(const QString &text)
{
    return {text, Qt::AlignCenter, true};
}

ResultRow rowOf(const StaffSeries &series, qsizetype point)
{
    const StaffPoint &at = series.points[point];
    // Rounded as the results page rounds the scenario's own figure.
    const QString people = at.peopleTreated ? Numbers::plainText(Numbers::roundHalfEven(*at.peopleTreated))
                                            : QStringLiteral("Not in data file");
    return {{StaffTypeNames::heading(kAllStaffTypes.at(series.staffType))},
            {QString::number(at.staffCount), Figure},
            {people, Figure},
            {series.current == point ? QStringLiteral("Yes") : QString()}};
}

} // namespace

QString title()
{
    return QStringLiteral("People treated in 24 hours as one staff type varies");
}

ResultTable of(const std::array<StaffSeries, StaffTypeCount> &staff)
{
    ResultTable table;
    table.title = title();
    table.header = {heading(QStringLiteral("Staff type")), heading(QStringLiteral("Staff of that type per shift")),
                    heading(QStringLiteral("People per 24 hours")), heading(QStringLiteral("This scenario"))};
    for (const StaffSeries &series : staff) {
        for (qsizetype point = 0; point < series.points.size(); ++point)
            table.rows.append(rowOf(series, point));
    }
    return table;
}

} // namespace SensitivityTable
