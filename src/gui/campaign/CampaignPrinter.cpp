/*
 * Lays out the campaign plan on a print surface in device pixels. The first page has a title, a
 * line saying whether the target is met, and the summary's totals and alternatives wrapped between
 * the margins. The sites' table follows on a new page. The helpers share the surface's currentX
 * and currentY cursor, so each section sets the cursor back to the margin before it draws.
 */
#include "CampaignPrinter.h"

#include "campaign/CampaignInputs.h"
#include "campaign/CampaignPlan.h"
#include "campaign/CampaignSummary.h"
#include "report/BriefingPrinter.h"
#include "report/PrintedText.h"
#include "report/PrintSurface.h"

#include <QLocale>
#include <QStringList>

#include <array>

namespace CampaignPrinter {

namespace {

using Ending = PrintSurface::Ending;
using PrintedText::setFont;

// Text stays between Margin and Right across the page and between Margin and Bottom down it.
// siteTable starts a new page at Bottom.
constexpr double Margin = BriefingPrinter::Margin;
constexpr double Right = BriefingPrinter::PageWidth - Margin;
constexpr double Bottom = BriefingPrinter::PageHeight - Margin;
constexpr double SectionGap = 90;
// Site, physicians, nurses, other staff, people per 24 hours, share per day, status.
constexpr std::array<double, 7> ColumnX{0, 1400, 1950, 2450, 2950, 3600, 4100};

void paragraph(PrintSurface &printer, const QString &text)
{
    printer.printWrapped(text, Margin, Right);
}

void row(PrintSurface &printer, const QStringList &cells)
{
    PrintedText::row(printer, Margin, ColumnX, cells);
}

void tableHeader(PrintSurface &printer)
{
    setFont(printer, 9, true);
    row(printer, {QStringLiteral("Site"), QStringLiteral("Physicians"), QStringLiteral("Nurses"), QStringLiteral("Other"),
                  QStringLiteral("People / 24 h"), QStringLiteral("Share"), QStringLiteral("Runs")});
    setFont(printer, 9, false);
}

// A site that does not open keeps its name and share but leaves the four staffing cells blank.
// People treated is printed with one decimal, so 412.36 prints as 412.4, while the share uses the
// locale's default form.
QStringList cellsOf(const SitePlan &site)
{
    const QLocale english(QLocale::English);
    // staffing is read only after this check, so it is only dereferenced for a site that opens.
    if (!site.opens())
        return {site.name, QString(), QString(), QString(), QString(), english.toString(site.share), QStringLiteral("not opened")};
    const ScenarioInputs &staff = site.staffing->inputs;
    return {site.name,
            QString::number(staff.physicians),
            QString::number(staff.nurses),
            QString::number(staff.otherStaff),
            english.toString(site.staffing->peopleTreated, 'f', 1),
            english.toString(site.share),
            site.atItsMost ? QStringLiteral("at its most") : QStringLiteral("its share")};
}

void siteTable(PrintSurface &printer, const CampaignPlan &plan)
{
    tableHeader(printer);
    for (const SitePlan &site : plan.sites) {
        // Checks before each row whether one more line would cross Bottom. If it would, the row
        // goes on a fresh page, and the header is repeated so that every page's columns are
        // labelled.
        if (printer.currentY + printer.lineSpacing() > Bottom) {
            printer.newPage();
            printer.currentY = Margin;
            tableHeader(printer);
        }
        row(printer, cellsOf(site));
    }
}

} // namespace

void print(PrintSurface &printer, const CampaignInputs &inputs, const CampaignPlan &plan)
{
    // Starts at the top-left margin wherever the surface was left.
    printer.currentY = Margin;
    printer.currentX = Margin;
    setFont(printer, 16, true);
    printer.print(inputs.name.isEmpty() ? QStringLiteral("Campaign plan") : QStringLiteral("Campaign: ") + inputs.name,
                  Ending::EndLine);
    setFont(printer, 14, true);
    printer.currentX = Margin;
    printer.print(plan.met() ? QStringLiteral("The target is met.") : QStringLiteral("The target cannot be met."),
                  Ending::EndLine);
    setFont(printer, 10, false);
    printer.currentY += 40;
    // Each summary line is wrapped on its own between the side margins, so a long sentence does
    // not run past Right.
    for (const QString &line : CampaignSummary::totalLines(inputs, plan) + CampaignSummary::alternativeLines(inputs, plan))
        paragraph(printer, line);

    // The sites' table always begins on its own page, after the summary page.
    printer.newPage();
    printer.currentY = Margin;
    printer.currentX = Margin;
    setFont(printer, 12, true);
    printer.print(QStringLiteral("Sites: each site's staffing per shift, from its scenario's row of the data file"),
                  Ending::EndLine);
    printer.currentY += SectionGap;
    siteTable(printer, plan);
    // The document is ended here. The caller then checks the surface state to find out whether
    // printing worked.
    printer.endDoc();
}

} // namespace CampaignPrinter
