/*
 * Draws a campaign plan as running totals of doses per open day against a flat target line. show
 * starts from clear and adds a day axis and a people axis. It then adds a series for first doses,
 * a series for full courses only when doses is 2, and a dashed target series.
 */
#include "CampaignChart.h"

#include "charts/ChartBasics.h"

#include <QChart>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>

CampaignChart::CampaignChart(QWidget *parent)
    : QChartView(new QChart, parent)
{
    setObjectName(QStringLiteral("campaignChart"));
    setAccessibleName(QStringLiteral("Chart of people vaccinated by day of the campaign"));
    setRenderHint(QPainter::Antialiasing);
    setMinimumHeight(220);
    clear();
}

void CampaignChart::clear()
{
    ChartBasics::prepare(*chart(), QStringLiteral("People vaccinated by day"));
}

void CampaignChart::show(const CampaignPlan &plan, qint64 target, int doses)
{
    clear();
    QChart &chart = *this->chart();
    auto *days = new QValueAxis;
    days->setTitleText(QStringLiteral("Open day of the campaign"));
    days->setLabelFormat(QStringLiteral("%d"));
    auto *people = new QValueAxis;
    people->setTitleText(QStringLiteral("People"));
    people->setLabelFormat(QStringLiteral("%.0f"));
    ChartBasics::addAxis(chart, days, Qt::AlignBottom);
    ChartBasics::addAxis(chart, people, Qt::AlignLeft);

    auto *first = new QLineSeries;
    first->setName(doses == 2 ? QStringLiteral("First dose given") : QStringLiteral("Vaccinated"));
    first->setColor(ChartBasics::staffColour(1));
    // A one-dose campaign has no second line to draw.
    QLineSeries *full = doses == 2 ? new QLineSeries : nullptr;
    if (full) {
        full->setName(QStringLiteral("Both doses given"));
        full->setColor(ChartBasics::staffColour(0));
    }
    auto *goal = new QLineSeries;
    goal->setName(QStringLiteral("Target"));
    QPen dashed(Qt::darkGray);
    dashed.setStyle(Qt::DashLine);
    goal->setPen(dashed);

    qint64 firstSoFar = 0;
    qint64 secondSoFar = 0;
    const int dayCount = int(plan.schedule.days.size());
    // Each line starts at day 0 with nobody vaccinated, and schedule day i is plotted at i + 1 as
    // a running sum; first doses of 100 and 150 give the points (0,0), (1,100), (2,250).
    first->append(0, 0);
    if (full)
        full->append(0, 0);
    for (int day = 0; day < dayCount; ++day) {
        firstSoFar += plan.schedule.days[std::size_t(day)].firstDoses;
        secondSoFar += plan.schedule.days[std::size_t(day)].secondDoses;
        first->append(day + 1, double(firstSoFar));
        if (full)
            full->append(day + 1, double(secondSoFar));
    }
    goal->append(0, double(target));
    // With an empty schedule, the target line and the day axis still span 0 to 1.
    goal->append(std::max(dayCount, 1), double(target));
    days->setRange(0, std::max(dayCount, 1));
    // The people axis reaches 5 percent above the larger of the target and the first doses given;
    // a target of 10,000 with 9,000 given tops it at 10,500 before applyNiceNumbers rounds it.
    people->setRange(0, double(std::max(target, firstSoFar)) * 1.05);
    people->applyNiceNumbers();

    ChartBasics::addSeries(chart, first, days, people);
    if (full)
        ChartBasics::addSeries(chart, full, days, people);
    ChartBasics::addSeries(chart, goal, days, people);
}
