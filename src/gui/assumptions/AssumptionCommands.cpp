/*
 * Puts the three assumption commands on the Tools menu and a permanent label in the status bar,
 * all acting on this user's AssumptionStore. Every path that changes the set in use ends in
 * reload: the editor's computed signal, the sets dialog's Use and its rename of the set in use,
 * and Restore Shipped. reload refreshes the label and Restore's enabled state, reads the data file
 * of the set now in use under a splash window and passes the table on through
 * WindowHooks::useTable. Dialogs are created on the heap, opened with open() and deleted when they
 * close.
 */
#include "AssumptionCommands.h"

#include "AssumptionsDialog.h"
#include "assumptions/ClinicAssumptions.h"
#include "assumptions/ParameterFileText.h"
#include "dialogs/Dialogs.h"
#include "program/RuntimeFiles.h"
#include "table/ResultsTable.h"
#include "widgets/SplashWindow.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>

namespace {

const QString kTitle = QStringLiteral("Clinic Assumptions");

} // namespace

AssumptionCommands::AssumptionCommands(Dialogs &dialogs, QMenu &tools, QStatusBar &statusBar, WindowHooks hooks,
                                       QWidget *window)
    : QObject(window)
    , m_dialogs(dialogs)
    , m_store(AssumptionStore::ofThisUser())
    , m_hooks(std::move(hooks))
    , m_window(window)
    , m_inUse(new QLabel(&statusBar))
{
    QAction *edit = tools.addAction(QStringLiteral("Clinic &Assumptions..."));
    edit->setObjectName(QStringLiteral("mnuToolsClinicAssumptions"));
    connect(edit, &QAction::triggered, this, [this] { openEditor(); });
    QAction *sets = tools.addAction(QStringLiteral("Assumption &Sets..."));
    sets->setObjectName(QStringLiteral("mnuToolsAssumptionSets"));
    connect(sets, &QAction::triggered, this, &AssumptionCommands::openSets);
    // m_restoreShipped must exist before the showSetInUse call below, which sets its enabled
    // state.
    m_restoreShipped = tools.addAction(QStringLiteral("&Restore Shipped Assumptions"));
    m_restoreShipped->setObjectName(QStringLiteral("mnuToolsRestoreShippedAssumptions"));
    connect(m_restoreShipped, &QAction::triggered, this, &AssumptionCommands::restoreShipped);

    m_inUse->setObjectName(QStringLiteral("sbAssumptions"));
    statusBar.addPermanentWidget(m_inUse);
    showSetInUse();
}

QString AssumptionCommands::inUseText() const
{
    // A set that cannot be read is passed over at start-up: the shipped one is in use then.
    const std::optional<AssumptionSet> set = m_store.unusableBecause().isEmpty() ? m_store.inUse() : std::nullopt;
    return QStringLiteral("Assumptions: ") + (set ? AssumptionSet::shown(set->name) : QStringLiteral("shipped"));
}

void AssumptionCommands::showSetInUse()
{
    m_inUse->setText(inUseText());
    // Enabled whenever the store records a set of the planner's own, even one that inUseText
    // reports as shipped because the store passes it over as unusable.
    m_restoreShipped->setEnabled(m_store.inUse().has_value());
}

void AssumptionCommands::openEditor(const std::optional<AssumptionSet> &set)
{
    const ParameterFileText::ReadResult shipped =
        ParameterFileText::read(QDir(RuntimeFiles::shippedFolder()).filePath(RuntimeFiles::parameterFileName()));
    // The editor always receives shippedText, so an unreadable shipped file or layout stops here
    // with an error and no dialog opens.
    if (!shipped.text) {
        const QString problem = QStringLiteral("The shipped clinic parameters are unavailable: %1");
        m_dialogs.showMessage({problem.arg(shipped.problem), kTitle, Dialogs::Icon::Critical, Dialogs::Buttons::Ok});
        return;
    }
    const QByteArray &shippedText = *shipped.text;
    if (!ClinicAssumptions(shippedText).hasUsableLayout()) {
        m_dialogs.showMessage({QStringLiteral("The shipped clinic parameters cannot be read."), kTitle,
                               Dialogs::Icon::Critical, Dialogs::Buttons::Ok});
        return;
    }
    // A set file spoilt outside the program is no start for the editor; the shipped one is.
    const std::optional<AssumptionSet> inUse = m_store.inUse();
    const bool inUseReadable = inUse && ClinicAssumptions(inUse->parameterText).hasUsableLayout();
    // Chosen in order: the given set, else the set in use if its layout is readable, else an
    // unnamed set holding the shipped text; e.g. an in-use set failing hasUsableLayout yields the
    // unnamed shipped one.
    const AssumptionSet current = set             ? *set
                                  : inUseReadable ? *inUse
                                                  : AssumptionSet{QString(), shippedText};
    auto *dialog = new AssumptionsDialog(current, shippedText, m_store, m_dialogs,
                                         {m_hooks.maySetAsideScenario, m_hooks.showHelp}, m_window);
    // open() returns at once, so the heap dialog outlives this call and is deleted when it is
    // closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &AssumptionsDialog::computed, this, &AssumptionCommands::reload);
    dialog->open();
}

void AssumptionCommands::openSets()
{
    auto *dialog = new AssumptionSetsDialog(m_store, m_dialogs, m_window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &AssumptionSetsDialog::useRequested, this, &AssumptionCommands::use);
    connect(dialog, &AssumptionSetsDialog::inUseRenamed, this, &AssumptionCommands::reload);
    connect(dialog, &AssumptionSetsDialog::helpRequested, this, m_hooks.showHelp);
    dialog->open();
}

void AssumptionCommands::use(const AssumptionSetsDialog::Entry &entry)
{
    using Kind = AssumptionSetsDialog::Entry::Kind;
    // A documented set is not switched to here: it opens in the editor, and reload runs only once
    // the editor emits computed.
    if (entry.kind == Kind::Documented) {
        openEditor(entry.kept.set);
        return;
    }
    // Choosing the set already in use does nothing; any other choice replaces the data, so the
    // window may refuse it first.
    if (entry.kind == Kind::InUse || !m_hooks.maySetAsideScenario())
        return;
    // Both store calls return empty text on success, otherwise the problem to show.
    const QString problem = entry.kind == Kind::Shipped ? m_store.restoreShipped() : m_store.useKept(entry.kept);
    if (!problem.isEmpty()) {
        m_dialogs.showMessage({problem, kTitle, Dialogs::Icon::Critical, Dialogs::Buttons::Ok});
        return;
    }
    reload();
}

void AssumptionCommands::restoreShipped()
{
    const std::optional<AssumptionSet> set = m_store.inUse();
    if (!set)
        return;
    const QString question = QStringLiteral("Go back to the shipped assumptions?\r\nYour set \"%1\" is kept with the data "
                                            "computed from it: Tools > Assumption Sets puts it back in use.")
                                 .arg(AssumptionSet::shown(set->name));
    // Two gates in order: the planner's Yes, then the window's consent to set the scenario aside;
    // either refusal leaves the store untouched.
    if (m_dialogs.showMessage({question, kTitle, Dialogs::Icon::Question, Dialogs::Buttons::YesNo}) != Dialogs::Answer::Yes
        || !m_hooks.maySetAsideScenario())
        return;
    const QString problem = m_store.restoreShipped();
    if (!problem.isEmpty()) {
        m_dialogs.showMessage({problem, kTitle, Dialogs::Icon::Critical, Dialogs::Buttons::Ok});
        return;
    }
    reload();
}

void AssumptionCommands::reload()
{
    showSetInUse();
    SplashWindow splash;
    const TableLoadResult loaded =
        splash.loadTable(QDir(m_store.dataFolder(RuntimeFiles::shippedFolder())).filePath(RuntimeFiles::dataFileName()));
    splash.close();
    // The label was refreshed before loading, so on failure it already names the new set while the
    // window keeps its old table.
    if (!loaded) {
        m_dialogs.showMessage({loaded.error().description, kTitle, Dialogs::Icon::Critical, Dialogs::Buttons::Ok});
        return;
    }
    m_hooks.useTable(loaded.table());
}
