#pragma once

#include <QPageLayout>
#include <QString>

#include <functional>

class QPaintDevice;
class ReportPrinter;
struct BriefingContent;
struct ReportContent;

// The report put on a device or into a PDF file, with nobody to ask: whatever fails is
// returned as one line for the caller to tell, an empty string when all went well.
namespace ReportOutput {

// Puts pages on the device; returns what failed, or an empty string.
using PrintPages = std::function<QString(QPaintDevice &)>;

struct PdfDocument
{
    // A file the document must never replace, such as the scenario it is made from; may be empty.
    QString input;
    QString title;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

// Letter pages of 600 dpi, written as the report is: whole or not at all, with the same guards.
QString writePdfDocument(const QString &path, const PdfDocument &document, const PrintPages &printPages);

QString printOn(QPaintDevice &device, const ReportContent &content, ReportPrinter &report);

// When this fails, whatever was at path is left as it was. Refuses a path that is not a
// regular file or is the scenario's own file.
QString writePdf(const QString &path, const ReportContent &content, ReportPrinter &report);
// The one-page briefing, with the same guards as the report.
QString writeBriefingPdf(const QString &path, const BriefingContent &content);

} // namespace ReportOutput
