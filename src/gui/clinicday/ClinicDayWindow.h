#pragma once

#include "clinicday/ClinicDayReport.h"
#include "clinicday/ClinicDayRun.h"
#include "dialogs/Dialogs.h"
#include "scenario/ScenarioInputs.h"

#include <QPrinter>
#include <QWidget>

#include <functional>
#include <optional>

class ClinicDayForm;
class ClinicDayResultsView;
class PlanningSession;
class QLabel;
class QProgressBar;
class QPushButton;
class QSettings;

// Tools > Clinic Day: one day of the scenario on the main window simulated with the opening
// hours, arrivals and observation area the planner sets, and what the day comes to. It stays
// open beside the main window; the simulation runs off the window's thread and can be
// cancelled. Its figures always come from the assumption set in use, which it names.
class ClinicDayWindow final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClinicDayWindow)

public:
    struct ScenarioShown
    {
        QString path; // empty for a scenario not saved as it stands
        ScenarioInputs inputs;
    };

    // scenario gives the scenario on the main window when Run is pressed; showHelp opens the
    // help topic of this tool. The window opens where it was last closed, kept in settings.
    ClinicDayWindow(const PlanningSession &session, Dialogs &dialogs, QSettings &settings,
                    std::function<ScenarioShown()> scenario, std::function<void()> showHelp, QWidget *parent = nullptr);
    ~ClinicDayWindow() override;

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void restorePlacement();
    void storePlacement();
    void run();
    void finished(ClinicDayRun::Outcome outcome);
    void assumptionsChanged();
    void openDay();
    void saveDay();
    void exportCsv();
    void print();
    void savePdf();
    void tell(const QString &failure);
    void setRunning(bool running);
    QString sourceText() const;

    const PlanningSession &m_session;
    Dialogs &m_dialogs;
    QSettings &m_settings;
    std::function<ScenarioShown()> m_scenario;
    ClinicDayRun m_run;
    // What the running or last simulation was for; the result joins it when it comes.
    ClinicDayReport m_pending;
    std::optional<ClinicDayReport> m_report;
    QPrinter m_printer{QPrinter::HighResolution};

    QLabel *m_source = nullptr;
    QLabel *m_status = nullptr;
    ClinicDayForm *m_form = nullptr;
    ClinicDayResultsView *m_results = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_runButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QList<QPushButton *> m_outputs;
};
