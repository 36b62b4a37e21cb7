#pragma once

#include "scenario/ScenarioInputs.h"

#include <QWidget>

#include <memory>

class Dialogs;
class QChartView;
class QLabel;
class ResultsTable;
class SensitivityFigures;

// The Sensitivity tab of the results page: how the people treated move as each staff type
// varies around the scenario, and how busy the scenario's staff are at each station. Both
// charts are copied or saved together, as they stand on the screen. Show as Table puts the
// people-treated chart's figures in their place, for a reader who cannot see the lines.
class SensitivityPanel final : public QWidget
{
    Q_OBJECT

public:
    SensitivityPanel(Dialogs &dialogs, QWidget *parent);

    // Looks the scenario and its neighbours up in the table afresh when the panel is next on
    // the screen, unless the charts already show this scenario of this table: the lookups and
    // both charts are wasted on a visit that never opens the tab, or that changed nothing.
    // A row that cannot be read back leaves the charts empty and says why on the panel: the
    // results page has already told the user in a message.
    // The assumption set's name, as the status bar shows it, goes into the caption of a
    // copied or saved picture.
    void showScenario(const std::shared_ptr<const ResultsTable> &table, const ScenarioInputs &inputs,
                      const QString &assumptions);
    // The table could not read its file back as it indexed it: the rows drawn may have
    // changed too, so the next showScenario looks them up again whatever it shows.
    void dataFileChanged();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void drawPendingScenario();
    // What the pictures say under the charts: the scenario, its assumptions and the day.
    QString caption() const;
    void copyChart();
    void saveChart();

    Dialogs &m_dialogs;
    // The scenario to draw once the panel is shown; no table once it is drawn.
    std::shared_ptr<const ResultsTable> m_pendingTable;
    ScenarioInputs m_pendingInputs;
    // What the charts show, drawn without a failure; weak, so that a data set no longer in
    // use is not kept open for the charts' sake.
    std::weak_ptr<const ResultsTable> m_drawnTable;
    ScenarioInputs m_drawnInputs;
    // The scenario last given, drawn or not: the caption names it even when it has no row.
    ScenarioInputs m_shownInputs;
    QString m_assumptions;
    QWidget *m_charts = nullptr;
    // Shown in the charts' place.
    SensitivityFigures *m_figures = nullptr;
    QChartView *m_peopleTreated = nullptr;
    QChartView *m_utilisation = nullptr;
    QLabel *m_failure = nullptr;
};
