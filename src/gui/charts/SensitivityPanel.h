#pragma once

#include <QWidget>

class Dialogs;
class QChartView;
class QLabel;
class ResultsTable;
struct ScenarioInputs;

// The Sensitivity tab of the results page: how the people treated move as each staff type
// varies around the scenario, and how busy the scenario's staff are at each station. Both
// charts are copied or saved together, as they stand on the screen.
class SensitivityPanel final : public QWidget
{
    Q_OBJECT

public:
    SensitivityPanel(Dialogs &dialogs, QWidget *parent);

    // Looks the scenario and its neighbours up in the table afresh. A row that cannot be read
    // back leaves the charts empty and says why on the panel: the results page has already
    // told the user in a message.
    void showScenario(const ResultsTable &table, const ScenarioInputs &inputs);

private:
    void copyChart();
    void saveChart();

    Dialogs &m_dialogs;
    QWidget *m_charts = nullptr;
    QChartView *m_peopleTreated = nullptr;
    QChartView *m_utilisation = nullptr;
    QLabel *m_failure = nullptr;
};
