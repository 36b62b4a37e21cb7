#include "PrintCommands.h"

#include "PainterSurface.h"
#include "WaitCursor.h"
#include "app/Dialogs.h"

#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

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
    if (!printerSetup())
        return;
    if (m_printer.outputFormat() == QPrinter::PdfFormat)
        m_printer.setResolution(ReportDpi);
    const QString failure = printOn(m_printer);
    if (!failure.isEmpty())
        tellFailure(failure);
}

void PrintCommands::exportPdf()
{
    const QString path = m_dialogs.getSaveFileName(QStringLiteral("Export Report as PDF"),
                                                   QStringLiteral("PDF Document (*.pdf)|*.pdf"));
    if (path.isEmpty())
        return;
    const QString failure = writePdf(path);
    if (!failure.isEmpty())
        tellFailure(failure);
}

QString PrintCommands::writePdf(const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("The file %1 could not be written: %2").arg(path, file.errorString());
    QString failure;
    {
        QPdfWriter pdf(&file);
        pdf.setResolution(ReportDpi);
        pdf.setPageSize(QPageSize(QPageSize::Letter));
        pdf.setTitle(QStringLiteral("Rostrel Vodozerezor report"));
        pdf.setCreator(QStringLiteral("Rostrel Vodozerezor 2.0"));
        failure = printOn(pdf);
    }
    if (!failure.isEmpty()) {
        file.cancelWriting();
        return failure;
    }
    if (!file.commit())
        return QStringLiteral("The file %1 could not be written: %2").arg(path, file.errorString());
    return {};
}

QString PrintCommands::printOn(QPaintDevice &device)
{
    const WaitCursor hourglass;
    PainterSurface surface(device);
    if (!surface.isOk())
        return QStringLiteral("The printer could not be started, so the report was not printed.");
    m_report.printReport(surface, m_content());
    if (!surface.isOk())
        return QStringLiteral("The printer reported an error while printing page %1; the report may be incomplete.")
            .arg(m_report.pageNumber());
    return {};
}

void PrintCommands::tellFailure(const QString &what)
{
    m_dialogs.showMessage({what, QString(), Dialogs::Icon::Warning, Dialogs::Buttons::Ok});
}
