#include "PrintCommands.h"

#include "dialogs/Dialogs.h"
#include "reportcontent/ResultsCsv.h"
#include "ReportOutput.h"
#include "table/DataFileError.h"
#include "WaitCursor.h"

#include <QFileInfo>
#include <QPageSize>

namespace {

Dialogs::FileChoice pdfChoice(const QString &title, const QString &suggestedName)
{
    return {title, QStringLiteral("PDF Document (*.pdf)|*.pdf"), QStringLiteral("pdf"), suggestedName};
}

} // namespace

PrintCommands::PrintCommands(Dialogs &dialogs, ContentSource content, BriefingSource briefing,
                             ScenarioPathSource scenarioPath, QObject *parent)
    : QObject(parent)
    , m_dialogs(dialogs)
    , m_content(std::move(content))
    , m_briefing(std::move(briefing))
    , m_scenarioPath(std::move(scenarioPath))
{
    m_printer.setPageSize(QPageSize(QPageSize::Letter));
}

bool PrintCommands::printerSetup()
{
    return m_dialogs.showPrintDialog(m_printer, QStringLiteral("Page Setup"));
}

void PrintCommands::print()
{
    // Confirming this dialog prints, and its title says so; Printer Setup only chooses the printer.
    if (!m_dialogs.showPrintDialog(m_printer, QStringLiteral("Print")))
        return;
    tellFailure(output([this] {
        const ReportContent content = m_content();
        // Printing to a file goes the way of an export, so that it keeps the same guards.
        if (m_printer.outputFormat() == QPrinter::PdfFormat)
            return ReportOutput::writePdf(m_printer.outputFileName(), content, m_report);
        return ReportOutput::printOn(m_printer, content, m_report);
    }));
}

void PrintCommands::exportPdf()
{
    exportAs(pdfChoice(QStringLiteral("Export Report as PDF"), suggestedName(QStringLiteral(".pdf"))),
             [this](const QString &path) { return ReportOutput::writePdf(path, m_content(), m_report); });
}

void PrintCommands::exportCsv()
{
    exportAs({QStringLiteral("Export Results as CSV"), QStringLiteral("CSV File (*.csv)|*.csv"), QStringLiteral("csv"),
              suggestedName(QStringLiteral(".csv"))},
             [this](const QString &path) { return ResultsCsv::write(path, m_content()); });
}

void PrintCommands::exportBriefing()
{
    exportAs(pdfChoice(QStringLiteral("Export Briefing as PDF"), suggestedName(QStringLiteral(" briefing.pdf"))),
             [this](const QString &path) { return ReportOutput::writeBriefingPdf(path, m_briefing()); });
}

void PrintCommands::exportAs(const Dialogs::FileChoice &choice, const std::function<QString(const QString &)> &write)
{
    const QString path = m_dialogs.getSaveFileName(choice);
    if (path.isEmpty())
        return;
    const QString failure = output([&] { return write(path); });
    if (failure.isEmpty())
        Q_EMIT exported(path);
    tellFailure(failure);
}

QString PrintCommands::suggestedName(const QString &ending) const
{
    const QString scenarioPath = m_scenarioPath();
    return (scenarioPath.isEmpty() ? QStringLiteral("Scenario") : QFileInfo(scenarioPath).completeBaseName()) + ending;
}

QString PrintCommands::output(const std::function<QString()> &write)
{
    const WaitCursor hourglass;
    try {
        return write();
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
