/*
 * Puts the campaign's pages on a paint device through a painting surface, and writes a PDF by
 * handing that same printing step to the shared PDF writer. Each failure comes back as one
 * sentence, and success as an empty string.
 */
#include "CampaignOutput.h"

#include "campaign/CampaignInputs.h"
#include "CampaignPrinter.h"
#include "report/PainterSurface.h"
#include "report/ReportOutput.h"

namespace CampaignOutput {

QString printOn(QPaintDevice &device, const CampaignInputs &inputs, const CampaignPlan &plan)
{
    PainterSurface surface(device);
    // The surface is checked before drawing and again after it, because an error raised while
    // pages are drawn shows only in its state afterwards.
    if (!surface.isOk())
        return QStringLiteral("The printer could not be started, so the campaign was not printed.");
    CampaignPrinter::print(surface, inputs, plan);
    if (!surface.isOk())
        return QStringLiteral("The printer reported an error; the campaign may not have been printed.");
    return {};
}

QString writePdf(const QString &path, const CampaignInputs &inputs, const CampaignPlan &plan)
{
    // The command has refused the campaign file itself as the output before planning.
    return ReportOutput::writePdfDocument(path, {QString(), QStringLiteral("Rostrel Vodozerezor campaign plan")},
                                          [&](QPaintDevice &device) { return printOn(device, inputs, plan); });
}

} // namespace CampaignOutput
