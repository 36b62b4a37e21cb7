/*
 * Builds the campaign printout as HTML and prints it through a QTextDocument, which breaks it into
 * pages itself. A PDF is written by handing that printing step to the shared PDF writer together
 * with the campaign file. The HTML has, in order: a title, a line with the inputs and assumptions,
 * the limiting sentence as a heading, the summary lines, and one table row per site. Every piece
 * of user text is escaped before it goes into the markup.
 */
#include "CampaignPrintout.h"

#include "campaign/CampaignSummary.h"
#include "numbers/Numbers.h"
#include "report/ReportOutput.h"
#include "resulttables/StationNames.h"

#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QTextDocument>

namespace {

// The text is escaped, so a site or file name containing "<" or "&" shows as typed. Numeric cells
// are right-aligned.
QString cell(const QString &text, bool number = false)
{
    return QStringLiteral("<td%1>%2</td>").arg(number ? QStringLiteral(" align=\"right\"") : QString(), text.toHtmlEscaped());
}

// Each line becomes its own escaped paragraph; an empty list gives an empty string.
QString paragraphs(const QStringList &lines)
{
    QString html;
    for (const QString &line : lines)
        html += QStringLiteral("<p>%1</p>").arg(line.toHtmlEscaped());
    return html;
}

} // namespace

QStringList CampaignPrintout::detailLines() const
{
    QStringList lines = CampaignSummary::totalLines(inputs, plan) + CampaignSummary::alternativeLines(inputs, plan);
    // The limit heads the lines already.
    lines.removeAll(plan.limit);
    return lines;
}

QString CampaignPrintout::html() const
{
    const QString title = inputs.name.isEmpty() ? QStringLiteral("Vaccination campaign") : inputs.name;
    QString html = QStringLiteral("<h2>%1</h2>").arg(title.toHtmlEscaped());
    // With one dose the third placeholder is empty and the text reads "1 dose". With 2 doses 28
    // days apart it reads "2 doses, 28 days apart". The file part shows only the campaign file's
    // name, and it is empty when there is no file.
    html += QStringLiteral("<p><i>%1 people, %2 dose%3, from %4 for %5 days. Assumptions: %6.%7</i></p>")
                .arg(Numbers::plainText(double(inputs.people)))
                .arg(inputs.doses)
                .arg(inputs.doses == 1 ? QString() : QStringLiteral("s, %1 days apart").arg(inputs.daysBetweenDoses))
                .arg(inputs.firstDay.toString(Qt::ISODate))
                .arg(inputs.days)
                .arg(assumptions.toHtmlEscaped(),
                     campaignFile.isEmpty() ? QString()
                                            : QStringLiteral(" File: %1.").arg(QFileInfo(campaignFile).fileName().toHtmlEscaped()));
    html += QStringLiteral("<h3>%1</h3>").arg(plan.limit.toHtmlEscaped());
    html += paragraphs(detailLines());

    html += QStringLiteral("<h3>Sites</h3><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\"><tr>"
                           "<th>Site</th><th>Scenario file</th><th>Physicians</th><th>Nurses</th><th>Other staff</th>"
                           "<th>People per 24 hours</th><th>Busiest station</th></tr>");
    for (const SitePlan &site : plan.sites) {
        // Only the scenario file's name is shown, not its folder.
        html += QStringLiteral("<tr>") + cell(site.name) + cell(QFileInfo(site.scenarioFile).fileName());
        if (site.opens()) {
            const ScenarioInputs &row = site.staffing->inputs;
            html += cell(QString::number(row.physicians), true) + cell(QString::number(row.nurses), true)
                    + cell(QString::number(row.otherStaff), true)
                    + cell(Numbers::plainText(Numbers::roundHalfEven(site.staffing->peopleTreated)), true)
                    + cell(site.staffing->busiestStation ? StationNames::activity(*site.staffing->busiestStation)
                                                         : QString());
        } else {
            // The colspan of 5 covers the three staff columns, people per 24 hours and the busiest
            // station, so the row keeps the header's seven columns.
            html += QStringLiteral("<td colspan=\"5\">Does not open</td>");
        }
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table><p><small>Staff per shift. Each site's staffing is a row of the data file: "
                           "its scenario file's stations, room, shifts and percentages with the staff shown. "
                           "People per 24 hours assume the clinic runs around the clock with steady arrivals.</small></p>");
    return html;
}

QString CampaignPrintout::printOn(QPaintDevice &device) const
{
    // QTextDocument::print needs a paged device, so a plain paint device is refused with a message
    // instead of being printed on.
    auto *paged = dynamic_cast<QPagedPaintDevice *>(&device);
    if (!paged)
        return QStringLiteral("The campaign plan can only be printed on pages.");
    QTextDocument document;
    document.setHtml(html());
    document.print(paged);
    return {};
}

QString CampaignPrintout::writePdf(const QString &path) const
{
    // Unlike the direct printer path, this passes the campaign file to the PDF writer along with
    // the document title.
    return ReportOutput::writePdfDocument(path, {campaignFile, QStringLiteral("Rostrel Vodozerezor campaign plan")},
                                          [this](QPaintDevice &device) { return printOn(device); });
}
