#pragma once

#include "CampaignPlan.h"

#include <QByteArray>
#include <QString>

// The plan for a spreadsheet: one record a site, with the row it is staffed from.
namespace CampaignCsv {

QByteArray of(const CampaignPlan &plan);
// Empty on success, otherwise why the file was not written; the old file then stays.
QString write(const QString &path, const CampaignPlan &plan);

} // namespace CampaignCsv
