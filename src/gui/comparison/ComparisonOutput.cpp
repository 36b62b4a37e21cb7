#include "ComparisonOutput.h"

#include "comparison/ComparisonTable.h"
#include "ComparisonPrinter.h"
#include "report/PainterSurface.h"
#include "report/ReportOutput.h"

#include <QImage>
#include <QPageSize>
#include <QPaintDevice>

namespace ComparisonOutput {

namespace {

// Texts are measured at this resolution to choose the orientation; the choice does not depend on it.
constexpr int ProbeDpi = 600;

} // namespace

QPageLayout::Orientation orientationFor(const ComparisonTable &table, const QPageSize &pageSize)
{
    QImage probe(1, 1, QImage::Format_RGB32);
    const int dotsPerMeter = qRound(ProbeDpi / 0.0254);
    probe.setDotsPerMeterX(dotsPerMeter);
    probe.setDotsPerMeterY(dotsPerMeter);
    PainterSurface surface(probe);
    return ComparisonPrinter::orientationFor(surface, table, QSizeF(pageSize.sizePixels(ProbeDpi)));
}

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
                                             orientationFor(table, QPageSize(QPageSize::Letter))};
    return ReportOutput::writePdfDocument(path, document, [&](QPaintDevice &device) { return printOn(device, table); });
}

} // namespace ComparisonOutput
