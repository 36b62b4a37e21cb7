#include "MainWindowActions.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QWidget>

namespace {

QString str(const char *text)
{
    return QString::fromUtf8(text);
}

QAction *command(QWidget &window, const char *name, const char *caption)
{
    auto *action = new QAction(str(caption), &window);
    action->setObjectName(str(name));
    return action;
}

// A command the toolbar shows as a picture; a menu showing the same command keeps to text.
QAction *pictured(QAction *action, const char *icon, const char *toolTip)
{
    action->setIcon(QIcon(QStringLiteral(":/images/%1.svg").arg(str(icon))));
    action->setIconVisibleInMenu(false);
    action->setToolTip(str(toolTip));
    return action;
}

// The platform's keys for the command, and the key the program has always had for it where the
// platform's differ, so that no user's habit stops working.
QAction *keyed(QAction *action, QKeySequence::StandardKey standard, const QKeySequence &established)
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    if (!keys.contains(established))
        keys.append(established);
    action->setShortcuts(keys);
    return action;
}

QAction *keyed(QAction *action, const QKeySequence &key)
{
    action->setShortcut(key);
    return action;
}

QAction *hidden(QAction *action)
{
    action->setVisible(false);
    return action;
}

QAction *withIconText(QAction *action, const char *iconText)
{
    action->setIconText(str(iconText));
    return action;
}

} // namespace

MainWindowActions::MainWindowActions(QWidget &window)
    : newScenario(pictured(keyed(command(window, "mnuFileNew", "&New"), QKeySequence::New, Qt::CTRL | Qt::Key_N),
                           "tb-new", "Enter a new scenario"))
    , open(pictured(keyed(command(window, "mnuFileOpen", "&Open..."), QKeySequence::Open, Qt::CTRL | Qt::Key_O),
                    "tb-open", ""))
    , save(pictured(keyed(command(window, "mnuFileSave", "&Save"), QKeySequence::Save, Qt::CTRL | Qt::Key_S),
                    "tb-save", "Save scenarion"))
    , saveAs(keyed(command(window, "mnuFileSaveAs", "Save &As..."), QKeySequence::SaveAs,
                   Qt::CTRL | Qt::SHIFT | Qt::Key_S))
    , titleNotes(command(window, "mnuFileTitleNotes", "Scenario T&itle and Notes..."))
    , printerSetup(command(window, "mnuFilePageSetup", "Prin&ter Setup"))
    , print(pictured(keyed(command(window, "mnuFilePrint", "&Print..."), QKeySequence::Print, Qt::CTRL | Qt::Key_P),
                     "tb-print", "Print results"))
    , exportPdf(command(window, "mnuFileExportPdf", "&Export Report as PDF..."))
    , exportCsv(command(window, "mnuFileExportCsv", "Export Results as &CSV..."))
    , exportBriefing(command(window, "mnuFileExportBriefing", "Export &Briefing as PDF..."))
    , exit(pictured(keyed(command(window, "mnuFileExit", "E&xit"), QKeySequence::Quit, Qt::CTRL | Qt::Key_Q),
                    "tb-exit", ""))
    , findStaffing(pictured(withIconText(command(window, "mnuToolsFindStaffing", "Find &Staffing..."), "Find"),
                            "tb-find", "Find the staffing that reaches a target"))
    , compareScenarios(command(window, "mnuToolsCompareScenarios", "&Compare Scenarios..."))
    , clinicDay(command(window, "mnuToolsClinicDay", "Clinic &Day..."))
    , planCampaign(command(window, "mnuToolsPlanCampaign", "Plan Ca&mpaign..."))
    // F1 asks for the help of the screen shown, as it always has; the help's contents are a
    // menu item away, so they have no key of their own.
    , helpContents(command(window, "mnuHelpContents", "&Contents"))
    , helpSearch(hidden(command(window, "mnuHelpSearchForHelpOn", "&Search For Help On...")))
    , about(command(window, "mnuHelpAbout", "&About "))
    , screenHelp(pictured(keyed(command(window, "tbToolBar_Help", "Help"), QKeySequence::HelpContents, Qt::Key_F1),
                          "tb-help", "Display help for this screen"))
    , contact(pictured(keyed(command(window, "tbToolBar_Contact", "Contact"), Qt::ALT | Qt::Key_C), "tb-contact",
                       "Display author's contact information"))
    , versionInfo(pictured(keyed(command(window, "tbToolBar_VersionInfo", "Version"), Qt::ALT | Qt::Key_V),
                           "tb-version", "Version information"))
    // The keys that turn pages in tabbed programs; taken by the window, before a focused list
    // could read Ctrl+PgDn as a new staff count.
    , nextPage(command(window, "actNextPage", "Next page"))
    , previousPage(command(window, "actPreviousPage", "Previous page"))
{
    nextPage->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)});
    previousPage->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)});
    window.addActions({nextPage, previousPage});
}

void MainWindowActions::setResultsOutputEnabled(bool enabled)
{
    for (QAction *output : {print, exportPdf, exportCsv, exportBriefing})
        output->setEnabled(enabled);
}
