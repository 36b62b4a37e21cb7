#include "ClinicDayResultsView.h"

#include "charts/ChartBasics.h"
#include "ClinicDayCharts.h"
#include "clinicday/ClinicDayCurves.h"
#include "clinicday/ClinicDayReport.h"
#include "clinicday/ClinicDayWords.h"
#include "explain/WholeNumbers.h"

#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using namespace rostrel::model;

const QStringList StationColumns{QStringLiteral("Station"), QStringLiteral("Servers"), QStringLiteral("Mean wait"),
                                 QStringLiteral("Median"), QStringLiteral("90th pct."), QStringLiteral("Longest queue"),
                                 QStringLiteral("at"), QStringLiteral("Busy %")};

QChart *addChart(QLayout &layout, const QString &name, QWidget *parent)
{
    auto *chart = new QChart;
    auto *view = new QChartView(chart, parent);
    view->setObjectName(name);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(220);
    layout.addWidget(view);
    return chart;
}

void addRow(QTableWidget &table, const QStringList &cells)
{
    const int row = table.rowCount();
    table.insertRow(row);
    for (int column = 0; column < cells.size(); ++column) {
        auto *item = new QTableWidgetItem(cells[column]);
        if (column > 0)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table.setItem(row, column, item);
    }
}

} // namespace

ClinicDayResultsView::ClinicDayResultsView(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    m_headline = new QLabel(this);
    m_headline->setObjectName(QStringLiteral("lblPeopleVaccinated"));
    QFont big = m_headline->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    m_headline->setFont(big);
    layout->addWidget(m_headline);
    m_sentences = new QLabel(this);
    m_sentences->setObjectName(QStringLiteral("lblClinicDaySentences"));
    m_sentences->setWordWrap(true);
    layout->addWidget(m_sentences);

    m_stations = new QTableWidget(0, int(StationColumns.size()), this);
    m_stations->setObjectName(QStringLiteral("grdClinicDayStations"));
    m_stations->setAccessibleName(QStringLiteral("Waits and queues by station"));
    m_stations->setHorizontalHeaderLabels(StationColumns);
    m_stations->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_stations->verticalHeader()->hide();
    m_stations->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(m_stations, 1);

    auto *charts = new QHBoxLayout;
    m_queues = addChart(*charts, QStringLiteral("chtClinicDayQueues"), this);
    m_onSite = addChart(*charts, QStringLiteral("chtClinicDayOnSite"), this);
    layout->addLayout(charts, 1);
    clear(QStringLiteral("Set the day and press Run."));
}

void ClinicDayResultsView::show(const ClinicDayReport &report)
{
    const ClinicDayResult &result = report.result;
    m_headline->setText(ClinicDayWords::peopleVaccinated(result.peopleVaccinated));
    QStringList sentences{ClinicDayWords::lastFamily(report.plan, result),
                          QStringLiteral("Observation chairs needed: %1 (95% of the time at most that many are in use).")
                              .arg(result.observationChairsNeeded)};
    if (result.mostStanding.high > 0)
        sentences << QStringLiteral("The %1 chairs run out: up to %2 people stand on the worst of the days.")
                         .arg(report.plan.observationChairs)
                         .arg(WholeNumbers::withSeparators(result.mostStanding.high));
    sentences << ClinicDayWords::worstHour(result);
    m_sentences->setText(sentences.join(QLatin1Char('\n')));

    m_stations->setRowCount(0);
    for (Station station : kAllStations) {
        const StationDay &day = at(result.stations, station);
        if (!day.visited)
            continue;
        addRow(*m_stations, {ClinicDayWords::stationName(station), QString::number(day.servers),
                             ClinicDayWords::minutes(day.wait.mean), ClinicDayWords::minutes(day.wait.median),
                             ClinicDayWords::minutes(day.wait.p90), QString::number(day.longestQueue),
                             ClinicDayWords::timeOfDay(day.longestQueueAtMinute),
                             QString::number(day.utilisationPercent, 'f', 0)});
    }
    const WaitFigures &doorToDoor = result.doorToDoorMinutes;
    addRow(*m_stations, {QStringLiteral("Door to door"), QString(), ClinicDayWords::minutes(doorToDoor.mean),
                         ClinicDayWords::minutes(doorToDoor.median), ClinicDayWords::minutes(doorToDoor.p90)});
    ClinicDayCharts::show(*m_queues, ClinicDayCurves::queues(result));
    ClinicDayCharts::show(*m_onSite, ClinicDayCurves::peopleOnSite(result));
}

void ClinicDayResultsView::clear(const QString &why)
{
    m_headline->setText(why);
    m_sentences->clear();
    m_stations->setRowCount(0);
    ChartBasics::prepare(*m_queues, QString());
    ChartBasics::prepare(*m_onSite, QString());
}
