#pragma once

#include "campaign/CampaignInputs.h"
#include "campaign/CampaignPlan.h"

#include <QString>
#include <QStringList>

class QPaintDevice;

// The plan on paper: a summary a director reads in a minute (the target, the answer, what
// limits it, the totals and what can be done instead), then the table of sites with the row
// of the data file each is staffed from.
struct CampaignPrintout
{
    CampaignInputs inputs;
    CampaignPlan plan;
    QString assumptions; // the set the figures come from
    QString campaignFile; // may be empty

    // The totals and what can be done instead, below the sentence on what limits the campaign.
    QStringList detailLines() const;
    QString html() const;
    // Returns what failed, or an empty string.
    QString printOn(QPaintDevice &device) const;
    QString writePdf(const QString &path) const;
};
