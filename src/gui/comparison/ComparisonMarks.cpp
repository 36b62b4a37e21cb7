#include "ComparisonMarks.h"

#include <QStringList>

namespace ComparisonMarks {

QString shown(const ComparisonCell &cell)
{
    return cell.better ? cell.text + QStringLiteral(" *") : cell.text;
}

QString spoken(const ComparisonCell &cell, const QString &firstTitle)
{
    QStringList marks;
    if (cell.differsFromFirst)
        marks << QStringLiteral("Differs from %1").arg(firstTitle);
    if (cell.better)
        marks << QStringLiteral("Better value");
    return marks.join(QStringLiteral(". "));
}

QString legend(const QString &differences, const QString &firstTitle)
{
    return QStringLiteral("%1: differs from %2.  * in bold: the better value (more people treated in 24 hrs, "
                          "less time at a station).")
        .arg(differences, firstTitle);
}

} // namespace ComparisonMarks
