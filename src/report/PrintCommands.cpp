/*
 * Runs the report commands: printer setup, printing to a Letter-sized printer kept for the
 * session, and PDF export. Both printing paths go through printOn, which drives the report printer
 * on a painter surface. printOn turns a failed start or a failed page into a message. writePdf
 * adds path checks and builds the whole file in memory before it replaces anything at the path.
 */
#include "PrintCommands.h"

#include "PainterSurface.h"
#include "WaitCursor.h"
#include "app/Dialogs.h"
#include "app/Version.h"
#include "files/FileOutput.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>

namespace {
// The report's positions are laid out for a page of this resolution.
constexpr int ReportDpi = 600;
} // namespace

PrintCommands::PrintCommands(Dialogs &dialogs, ContentSource content, QObject *parent)
    : QObject(parent)
    , m_dialogs(dialogs)
    , m_content(std::move(content))
{
    m_printer.setPageSize(QPageSize(QPageSize::Letter));
}

bool PrintCommands::printerSetup()
{
    return m_dialogs.showPrintDialog(m_printer, QStringLiteral("Page Setup"));
}

void PrintCommands::print()
{
    // A cancelled dialog prints nothing and shows no message.
    if (!printerSetup())
        return;
    // Printing to a file goes the way of an export, so that it keeps the same guards.
    const QString failure = m_printer.outputFormat() == QPrinter::PdfFormat ? writePdf(m_printer.outputFileName())
                                                                              : printOn(m_printer, m_content());
    if (!failure.isEmpty())
        tellFailure(failure);
}

void PrintCommands::exportPdf()
{
    const QString path = m_dialogs.getSaveFileName(
        {QStringLiteral("Export Report as PDF"), QStringLiteral("PDF Document (*.pdf)|*.pdf"), QStringLiteral("pdf")});
    // An empty path means the save dialog was cancelled.
    if (path.isEmpty())
        return;
    const QString failure = writePdf(path);
    if (!failure.isEmpty())
        tellFailure(failure);
}

QString PrintCommands::writePdf(const QString &path)
{
    const ReportContent content = m_content();
    // The content is read once, so the refusal check and the printed pages see the same scenario
    // path.
    if (const QString refused = FileOutput::refusal(path, content.scenarioPath); !refused.isEmpty())
        return refused;
    // The whole document is made in memory first: a report that fails half-way must not
    // have replaced anything.
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    QString failure;
    {
        // The writer lives only in this block, so it is gone before the buffer's bytes are read
        // below.
        QPdfWriter pdf(&document);
        pdf.setResolution(ReportDpi);
        pdf.setPageSize(QPageSize(QPageSize::Letter));
        pdf.setTitle(QStringLiteral("Rostrel Vodozerezor report"));
        pdf.setCreator(QStringLiteral("Rostrel Vodozerezor ") + Version::majorMinor());
        failure = printOn(pdf, content);
    }
    if (!failure.isEmpty())
        return failure;
    if (const QString reason = FileOutput::replace(path, document.data()); !reason.isEmpty())
        return QStringLiteral("The file %1 could not be written: %2").arg(path, reason);
    return {};
}

QString PrintCommands::printOn(QPaintDevice &device, const ReportContent &content)
{
    // The wait cursor is held for the whole of printOn and released on every return.
    const WaitCursor hourglass;
    PainterSurface surface(device);
    if (!surface.isOk())
        return QStringLiteral("The printer could not be started, so the report was not printed.");
    m_report.printReport(surface, content);
    // The surface is checked again after printing, because a failure part-way leaves earlier pages
    // done; the message names the page the report had reached.
    if (!surface.isOk())
        return QStringLiteral("The printer reported an error while printing page %1; the report may be incomplete.")
            .arg(m_report.pageNumber());
    return {};
}

void PrintCommands::tellFailure(const QString &what)
{
    m_dialogs.showMessage({what, QString(), Dialogs::Icon::Warning, Dialogs::Buttons::Ok});
}
