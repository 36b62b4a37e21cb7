#pragma once

#include "CampaignInputs.h"
#include "CampaignPlan.h"

#include <QString>
#include <QStringList>

// The plan as a director reads it, shared by the standard output and the printed page: a line
// a site, then the totals, the days, what limits the campaign and, when the target cannot be
// met, what can be done instead.
namespace CampaignSummary {

QStringList siteLines(const CampaignPlan &plan);
QStringList totalLines(const CampaignInputs &inputs, const CampaignPlan &plan);
// What can be done instead; empty when the target is met.
QStringList alternativeLines(const CampaignInputs &inputs, const CampaignPlan &plan);

// All of the above, one line each, ending with a line feed.
QString text(const CampaignInputs &inputs, const CampaignPlan &plan);

} // namespace CampaignSummary
