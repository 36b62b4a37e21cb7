#pragma once

#include "campaign/CampaignInputs.h"
#include "campaign/CampaignPlan.h"
#include "dialogs/Dialogs.h"
#include "scenario/ScenarioInputs.h"

#include <QPrinter>
#include <QWidget>

#include <functional>
#include <optional>

class CampaignChart;
class CampaignForm;
class PlanningSession;
class QLabel;
class QPushButton;
class QTableWidget;

// Tools > Plan Campaign: from a population, doses and a deadline to the sites to open, the
// staff of each and the day the campaign is done, every figure from the data set in use. It
// stays open beside the main window and plans again when the assumption set changes.
class CampaignWindow final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CampaignWindow)

public:
    struct Hooks
    {
        // Shows a site's staffing on the main window, as a scenario of its own.
        std::function<void(const ScenarioInputs &)> openScenario;
        std::function<void()> showHelp;
    };

    CampaignWindow(const PlanningSession &session, Dialogs &dialogs, Hooks hooks, QWidget *parent = nullptr);

private:
    struct Planned
    {
        CampaignInputs inputs;
        CampaignPlan plan;
    };

    void plan();
    void showPlan();
    void forgetPlan();
    void openCampaign();
    void saveCampaign();
    void exportCsv();
    void print();
    void savePdf();
    void openSiteScenario();
    // Writes an output unless path is the campaign file the plan came from, which Open reads.
    void writeOutput(const QString &path, const std::function<QString()> &write);
    void tell(const QString &failure);

    const PlanningSession &m_session;
    Dialogs &m_dialogs;
    Hooks m_hooks;
    QString m_campaignFile;
    std::optional<Planned> m_planned;
    QPrinter m_printer{QPrinter::HighResolution};

    CampaignForm *m_form;
    QLabel *m_outcome;
    QTableWidget *m_planTable;
    CampaignChart *m_chart;
    QList<QPushButton *> m_outputs;
};
