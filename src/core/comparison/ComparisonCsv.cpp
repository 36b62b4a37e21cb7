#include "ComparisonCsv.h"

#include "ComparisonTable.h"
#include "files/FileOutput.h"
#include "reportcontent/CsvDocument.h"

namespace ComparisonCsv {

QByteArray of(const ComparisonTable &table)
{
    CsvDocument document;
    document.addRecord(QStringList{QStringLiteral("Section"), QStringLiteral("Item")} + table.titles
                       + QStringList{QStringLiteral("Better")});
    for (const ComparisonRow &row : table.rows) {
        QStringList fields{row.section, row.label};
        QStringList better;
        for (int column = 0; column < row.cells.size(); ++column) {
            fields.append(row.cells[column].text);
            if (row.cells[column].better)
                better.append(table.titles.value(column));
        }
        fields.append(better.join(QStringLiteral("; ")));
        document.addRecord(fields);
    }
    return document.bytes();
}

QString write(const QString &path, const ComparisonTable &table)
{
    if (const QString refused = FileOutput::refusal(path); !refused.isEmpty())
        return refused;
    if (const QString reason = FileOutput::replace(path, of(table)); !reason.isEmpty())
        return QStringLiteral("The file %1 could not be written: %2").arg(path, reason);
    return {};
}

} // namespace ComparisonCsv
