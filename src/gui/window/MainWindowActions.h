#pragma once

#include <QtGlobal>

class QAction;
class QWidget;

// Every command of the main window, made once: the menus and the toolbar show the same
// actions, so a command's keys, and whether it can run now, are set in one place.
class MainWindowActions final
{
public:
    // The actions are the window's children and go with it.
    explicit MainWindowActions(QWidget &window);
    Q_DISABLE_COPY_MOVE(MainWindowActions)

    // Print and the exports stand for the results the page has shown for the scenario as it
    // stands; they cannot run before that.
    void setResultsOutputEnabled(bool enabled);

    QAction *const newScenario;
    QAction *const open;
    QAction *const save;
    QAction *const saveAs;
    QAction *const titleNotes;
    QAction *const printerSetup;
    QAction *const print;
    QAction *const exportPdf;
    QAction *const exportCsv;
    QAction *const exportBriefing;
    QAction *const exit;

    QAction *const findStaffing;
    QAction *const compareScenarios;
    QAction *const clinicDay;
    QAction *const planCampaign;

    QAction *const helpContents;
    QAction *const helpSearch;
    QAction *const about;
    QAction *const screenHelp;
    QAction *const contact;
    QAction *const versionInfo;

    QAction *const nextPage;
    QAction *const previousPage;
};
