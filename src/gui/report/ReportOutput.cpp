#include "ReportOutput.h"

#include "PainterSurface.h"
#include "reportcontent/ReportContent.h"
#include "ReportPrinter.h"
#include "program/Version.h"
#include "files/FileOutput.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>

namespace ReportOutput {

namespace {
// The report's positions are laid out for a page of this resolution.
constexpr int ReportDpi = 600;
} // namespace

QString printOn(QPaintDevice &device, const ReportContent &content, ReportPrinter &report)
{
    PainterSurface surface(device);
    if (!surface.isOk())
        return QStringLiteral("The printer could not be started, so the report was not printed.");
    report.printReport(surface, content);
    if (!surface.isOk())
        return QStringLiteral("The printer reported an error while printing page %1; the report may be incomplete.")
            .arg(report.pageNumber());
    return {};
}

QString writePdf(const QString &path, const ReportContent &content, ReportPrinter &report)
{
    if (const QString refused = FileOutput::refusal(path, content.scenarioPath); !refused.isEmpty())
        return refused;
    // The whole document is made in memory first: a report that fails half-way must not
    // have replaced anything.
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    QString failure;
    {
        QPdfWriter pdf(&document);
        pdf.setResolution(ReportDpi);
        pdf.setPageSize(QPageSize(QPageSize::Letter));
        pdf.setTitle(QStringLiteral("Rostrel Vodozerezor report"));
        pdf.setCreator(QStringLiteral("Rostrel Vodozerezor ") + Version::majorMinor());
        failure = printOn(pdf, content, report);
    }
    if (!failure.isEmpty())
        return failure;
    if (const QString reason = FileOutput::replace(path, document.data()); !reason.isEmpty())
        return QStringLiteral("The file %1 could not be written: %2").arg(path, reason);
    return {};
}

} // namespace ReportOutput
