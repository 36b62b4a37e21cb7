#include "ComparisonOutput.h"

#include "comparison/ComparisonTable.h"
#include "ComparisonPrinter.h"
#include "report/PainterSurface.h"
#include "report/ReportOutput.h"

#include <QPaintDevice>

namespace ComparisonOutput {

QString printOn(QPaintDevice &device, const ComparisonTable &table)
{
    PainterSurface surface(device);
    if (!surface.isOk())
        return QStringLiteral("The printer could not be started, so the comparison was not printed.");
    ComparisonPrinter::print(surface, table, QSizeF(device.width(), device.height()));
    if (!surface.isOk())
        return QStringLiteral("The printer reported an error; the comparison may be incomplete.");
    return {};
}

QString writePdf(const QString &path, const ComparisonTable &table)
{
    const ReportOutput::PdfDocument document{QString(), QStringLiteral("Rostrel Vodozerezor scenario comparison"),
                                             ComparisonPrinter::orientationFor(table)};
    return ReportOutput::writePdfDocument(path, document, [&](QPaintDevice &device) { return printOn(device, table); });
}

} // namespace ComparisonOutput
