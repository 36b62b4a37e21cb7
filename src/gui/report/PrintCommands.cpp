#include "PrintCommands.h"

#include "ReportOutput.h"
#include "ResultsCsv.h"
#include "WaitCursor.h"
#include "dialogs/Dialogs.h"
#include "table/DataFileError.h"

#include <QPageSize>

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
    tellFailure(output([this](const ReportContent &content) {
        // Printing to a file goes the way of an export, so that it keeps the same guards.
        if (m_printer.outputFormat() == QPrinter::PdfFormat)
            return ReportOutput::writePdf(m_printer.outputFileName(), content, m_report);
        return ReportOutput::printOn(m_printer, content, m_report);
    }));
}

void PrintCommands::exportPdf()
{
    const QString path = m_dialogs.getSaveFileName(
        {QStringLiteral("Export Report as PDF"), QStringLiteral("PDF Document (*.pdf)|*.pdf"), QStringLiteral("pdf")});
    if (path.isEmpty())
        return;
    tellFailure(output(
        [this, &path](const ReportContent &content) { return ReportOutput::writePdf(path, content, m_report); }));
}

void PrintCommands::exportCsv()
{
    const QString path = m_dialogs.getSaveFileName(
        {QStringLiteral("Export Results as CSV"), QStringLiteral("CSV File (*.csv)|*.csv"), QStringLiteral("csv")});
    if (path.isEmpty())
        return;
    tellFailure(output([&path](const ReportContent &content) { return ResultsCsv::write(path, content); }));
}

QString PrintCommands::output(const std::function<QString(const ReportContent &)> &write)
{
    const WaitCursor hourglass;
    try {
        return write(m_content());
    } catch (const DataFileError &error) {
        // The record is read again for the report; a data file changed since is told, not printed.
        return error.message();
    }
}

void PrintCommands::tellFailure(const QString &what)
{
    if (!what.isEmpty())
        m_dialogs.showMessage({what, QString(), Dialogs::Icon::Warning, Dialogs::Buttons::Ok});
}
