#pragma once

#include "AssumptionSetsDialog.h"
#include "assumptions/AssumptionStore.h"

#include <QObject>

#include <functional>
#include <memory>

class Dialogs;
class QAction;
class QLabel;
class QMenu;
class QStatusBar;
class QWidget;
class ResultsTable;

// The assumption set in use, as the planner meets it: Tools > Clinic Assumptions, Assumption
// Sets and Restore Shipped Assumptions, and its name in the status bar. After a change it loads the data file
// of the set now in use, with the splash window's progress, and hands it to the window.
class AssumptionCommands final : public QObject
{
    Q_OBJECT

public:
    // What the window does around a change of assumptions.
    struct WindowHooks
    {
        // Asked before the data in use changes, since the new data resets the scenario: false
        // when the planner would rather keep the scenario's unsaved changes.
        std::function<bool()> maySetAsideScenario;
        std::function<void(std::shared_ptr<ResultsTable>)> useTable;
        std::function<void()> showHelp;
    };

    AssumptionCommands(Dialogs &dialogs, QMenu &tools, QStatusBar &statusBar, WindowHooks hooks, QWidget *window);

    // "Assumptions: shipped" or "Assumptions: " and the set's name.
    QString inUseText() const;

private:
    // On the set in use, or on `set` when given (a documented set to compute).
    void openEditor(const std::optional<AssumptionSet> &set = std::nullopt);
    void openSets();
    void use(const AssumptionSetsDialog::Entry &entry);
    void restoreShipped();
    // Loads the data file of the set in use; the window keeps its table when it cannot be read.
    void reload();
    // The status bar's name of the set in use, and Restore only where there is one to leave.
    void showSetInUse();

    Dialogs &m_dialogs;
    AssumptionStore m_store;
    WindowHooks m_hooks;
    QWidget *m_window;
    QLabel *m_inUse;
    QAction *m_restoreShipped = nullptr;
};
