#pragma once

#include "help/HelpContext.h"

#include "session/PlanningSession.h"

#include <QMainWindow>

#include <array>
#include <memory>
#include <optional>

class ResultsTable;
class CampaignWindow;
class ClinicDayWindow;
class CompareScenariosDialog;
class Dialogs;
class MainWindowActions;
class QAction;
class QFrame;
class QLabel;
class QToolButton;
class QSettings;
class QToolBar;
class TabStrip;
class EntryPages;
class ResultsPage;
class Scenario;
class ScenarioCommands;
class SystemInfoLauncher;
class PrintCommands;
class ContextHelp;
class QtHelpViewer;

// The one working window: toolbar, menus, the five pages behind the tab strip, the Next Page
// and hint buttons, and the status bar. The pages' contents live in their own classes; this
// class switches between them and connects the pages and the file commands to the scenario.
class MainWindow final : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int PageCount = 5;
    static constexpr int ResultsPageIndex = 4;

    // Runs the window's load: the window is laid out but has no table and stays hidden.
    MainWindow(Dialogs &dialogs, QSettings &settings, SystemInfoLauncher &systemInfo, QWidget *parent = nullptr);
    ~MainWindow() override;

    void setTable(std::shared_ptr<ResultsTable> table);
    ResultsTable *table() const { return m_session.table().get(); }
    // Fills the entry lists from the table and resets the scenario.
    void init();

    Scenario &scenario() const { return *m_scenario; }
    // True when the page shows the results of the scenario selected.
    bool showResults();

    const PlanningSession &session() const { return m_session; }
    PrintCommands &printCommands() const { return *m_printCommands; }
    int currentPage() const { return m_currentPage; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createActions();
    // Every action to what it runs, once the pages and the commands exist.
    void connectCommands();
    void createMenus();
    void createToolBar();
    void createStatusBar();
    void createCentralArea();
    void connectHelp();
    void restorePlacement();
    // The first run's inner size: the whole designed client area.
    QSize designedSize() const;
    void storePlacement();
    void layoutToWindow();
    // The tab strip's place in a window of the given size.
    QRect tabsGeometry(QSize window) const;
    // Entry pages keep their designed size, centred in the room the tab strip gives them; the
    // results grow with it. Next Page and Hint float over the page where its design has them.
    void placePage(int page);
    void showVersionNote();
    void setPrintEnabled(bool enabled);
    // After New and Open: the first page, and the first result tab for when the results are shown.
    void selectFirstTabs();
    // Tools > Find Staffing: a window of its own beside this one, on the scenario shown.
    void openFindStaffing();
    // Tools > Compare Scenarios: one window beside this one, made the first time it is asked for.
    CompareScenariosDialog *showComparison();
    void showClinicDay();
    // Tools > Plan Campaign: one window beside this one, made the first time it is asked for.
    void showCampaign();
    // Pin for Comparison: the scenario as See Results shows it, as a new column.
    void pinForComparison();

    void pageSwitch(int selected);
    void resultTabSwitch(int selected);
    void nextPage();
    // Selects the page `step` tabs on, round from the last page to the first and back.
    void turnPage(int step);
    void applyHelpContext(HelpContext context);
    // Pixel offset of the form's client area (where the toolbar starts) to the central area.
    int toolbarHeight() const;

    Dialogs &m_dialogs;
    QSettings &m_settings;
    SystemInfoLauncher &m_systemInfo;
    PlanningSession m_session;
    HelpContext m_helpContext = HelpContext::EnterPersonnel;
    int m_currentPage = 0;

    QToolBar *m_toolBar = nullptr;
    QWidget *m_central = nullptr;
    TabStrip *m_tabs = nullptr;
    std::array<QFrame *, PageCount> m_pages{};
    QToolButton *m_btnNext = nullptr;
    QToolButton *m_btnHint = nullptr;
    // Next Page's and Hint's places in the window's designed layout.
    std::array<QPoint, 2> m_designedButtonPlaces{};
    QLabel *m_decorImage = nullptr;
    std::array<QFrame *, 2> m_shapes{};
    QLabel *m_statusText = nullptr;

    std::unique_ptr<MainWindowActions> m_actions;

    // The pages and the commands work on the scenario, so it outlives them.
    std::unique_ptr<Scenario> m_scenario;
    std::unique_ptr<EntryPages> m_entryPages;
    std::unique_ptr<ResultsPage> m_resultsPage;
    std::unique_ptr<ScenarioCommands> m_scenarioCommands;
    std::unique_ptr<PrintCommands> m_printCommands;
    // The viewer outlives the operations that use it.
    std::unique_ptr<QtHelpViewer> m_helpViewer;
    std::unique_ptr<ContextHelp> m_contextHelp;
    // Owned by this window as its child; kept when closed, so that its columns stay.
    CompareScenariosDialog *m_comparison = nullptr;
    ClinicDayWindow *m_clinicDay = nullptr;
    CampaignWindow *m_campaign = nullptr;
};
