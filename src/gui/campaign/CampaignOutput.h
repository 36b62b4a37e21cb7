#pragma once

#include <QString>

class QPaintDevice;
struct CampaignInputs;
struct CampaignPlan;

// The campaign's pages on a device or in a PDF file, with nobody to ask: whatever fails is
// returned as one line for the caller to tell, an empty string when all went well.
namespace CampaignOutput {

QString printOn(QPaintDevice &device, const CampaignInputs &inputs, const CampaignPlan &plan);
// Whole or not at all; the caller refuses the campaign file itself as path.
QString writePdf(const QString &path, const CampaignInputs &inputs, const CampaignPlan &plan);

} // namespace CampaignOutput
