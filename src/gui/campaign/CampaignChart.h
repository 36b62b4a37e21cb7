#pragma once

#include "campaign/CampaignPlan.h"

#include <QChartView>

// People vaccinated by day of the campaign: first doses and full courses given so far, against
// the target, so that the planner sees when each dose group is finished.
class CampaignChart final : public QChartView
{
    Q_OBJECT

public:
    explicit CampaignChart(QWidget *parent = nullptr);

    void show(const CampaignPlan &plan, qint64 target, int doses);
    void clear();
};
