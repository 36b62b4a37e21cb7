#include "ReportOutput.h"

#include "BriefingPrinter.h"
#include "files/FileOutput.h"
#include "PainterSurface.h"
#include "program/Version.h"
#include "reportcontent/BriefingContent.h"
#include "reportcontent/ReportContent.h"
#include "ReportPrinter.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>

namespace ReportOutput {

namespace {
// The pages' positions are laid out for a page of this resolution.
constexpr int ReportDpi = 600;

QString printBriefingOn(QPaintDevice &device, const BriefingContent &content)
{
    PainterSurface surface(device);
    if (!surface.isOk())
        return QStringLiteral("The PDF writer could not be started, so the briefing was not written.");
    BriefingPrinter::print(surface, content);
    if (!surface.isOk())
        return QStringLiteral("The PDF writer reported an error; the briefing was not written.");
    return {};
}

} // namespace

QString writePdfDocument(const QString &path, const PdfDocument &document, const PrintPages &printPages)
{
    if (const QString refused = FileOutput::refusal(path, document.input); !refused.isEmpty())
        return refused;
    // The whole document is made in memory first: a document that fails half-way must not
    // have replaced anything.
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    QString failure;
    {
        QPdfWriter pdf(&bytes);
        pdf.setResolution(ReportDpi);
        pdf.setPageSize(QPageSize(QPageSize::Letter));
        pdf.setPageOrientation(document.orientation);
        pdf.setTitle(document.title);
        pdf.setCreator(QStringLiteral("Rostrel Vodozerezor ") + Version::majorMinor());
        failure = printPages(pdf);
    }
    if (!failure.isEmpty())
        return failure;
    return FileOutput::replaceOrSayWhy(path, bytes.data());
}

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
    return writePdfDocument(path, {content.scenarioPath, QStringLiteral("Rostrel Vodozerezor report")},
                            [&](QPaintDevice &device) { return printOn(device, content, report); });
}

QString writeBriefingPdf(const QString &path, const BriefingContent &content)
{
    return writePdfDocument(path, {content.scenarioPath, QStringLiteral("Rostrel Vodozerezor briefing")},
                            [&](QPaintDevice &device) { return printBriefingOn(device, content); });
}

} // namespace ReportOutput
