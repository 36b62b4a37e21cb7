/*
 * Builds the main window: menus, toolbar, status bar, and a central area of five pages under a tab
 * strip, all placed at twip positions designed from the top of the client area. It owns the
 * scenario, the entry and results pages, and the command objects for scenario files, printing and
 * help, and wires the shared actions to them. The session holds the results table; tool windows
 * and Find Staffing open only when it has one. Results output is switched off whenever a
 * selection, the scenario or the assumption set changes. The constructor's calls run in dependency
 * order: actions before menus and toolbar, and the central area before help and commands are
 * connected.
 */
#include "MainWindow.h"

#include "MainWindowActions.h"
#include "about/AboutDialog.h"
#include "assumptions/AssumptionCommands.h"
#include "campaign/CampaignWindow.h"
#include "clinicday/ClinicDayWindow.h"
#include "commands/ScenarioCommands.h"
#include "comparison/CompareScenariosDialog.h"
#include "dialogs/Dialogs.h"
#include "entry/EntryPages.h"
#include "finder/FindStaffingDialog.h"
#include "help/ContextHelp.h"
#include "help/HelpCollection.h"
#include "help/HelpFileSetting.h"
#include "help/QtHelpViewer.h"
#include "program/RuntimeFiles.h"
#include "report/PrintCommands.h"
#include "reportcontent/BriefingContent.h"
#include "reportcontent/ReportContent.h"
#include "results/ResultsPage.h"
#include "scenario/Scenario.h"
#include "table/ResultsTable.h"
#include "vocabulary/SpokenText.h"
#include "widgets/Colours.h"
#include "widgets/PageBuilder.h"
#include "widgets/StatusClock.h"
#include "widgets/TabStrip.h"
#include "widgets/Twips.h"
#include "widgets/UiFont.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

namespace {

// One tab's fixed texts: the caption shown, the key stored as tab data, and the tool tip, which
// may be empty.
struct PageTab
{
    const char *caption;
    const char *key;
    const char *toolTip;
};

// Index order is page order: entry i gives the tab and the accessible name of m_pages[i], so there
// is one entry per page.
constexpr std::array<PageTab, MainWindow::PageCount> PageTabs{{
    {"Enter Personnel", "page1", "Enter staff resources scenario"},
    {"Enter Activities", "page2", ""},
    {"Enter % of Families", "page3", "Enter percentage of families"},
    {"Scenario Summary", "page4", "Show total staff scenario entered"},
    {"See Results", "page5", "Display results"},
}};

// Reads the table's narrow literals as UTF-8.
QString str(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

MainWindow::MainWindow(Dialogs &dialogs, QSettings &settings, SystemInfoLauncher &systemInfo, QWidget *parent)
    : QMainWindow(parent)
    , m_dialogs(dialogs)
    , m_settings(settings)
    , m_systemInfo(systemInfo)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tarnell/Wexmoor Rostrel Vodozerezor"));
    setWindowIcon(QIcon(QStringLiteral(":/images/app-icon.svg")));
    setBackgroundRole(QPalette::Midlight);

    // Actions come first, because the menus, the toolbar and the command connections all take them
    // from m_actions.
    createActions();
    createMenus();
    createToolBar();
    createStatusBar();
    // This builds the Hint button that connectHelp connects and the command objects that
    // connectCommands uses, so it must run before both.
    createCentralArea();
    // Taken right after createCentralArea placed the two buttons at their design twips, before
    // restorePlacement and layoutToWindow run.
    m_designedButtonPlaces = {m_btnNext->pos(), m_btnHint->pos()};
    connectHelp();
    connectCommands();

    // Sized now, laid out when first shown: the bars take their heights then, and the resize
    // that showing sends fits the pages under them.
    restorePlacement();

    // Only the first page is left visible. m_currentPage records it, and the assumption callback
    // compares it with ResultsPageIndex.
    for (QFrame *page : m_pages)
        page->hide();
    m_currentPage = 0;
    m_pages[0]->show();
    m_resultsPage->showSelectedFrame();
    m_resultsPage->setupResultGrids();
    // Nothing has been computed yet, so results output starts off.
    setPrintEnabled(false);
    applyHelpContext(HelpContexts::ofEntryPage(m_currentPage));
    layoutToWindow();
}

MainWindow::~MainWindow() = default;

void MainWindow::createActions()
{
    // Holds the window's actions as named members for the menus, the toolbar and the connections.
    m_actions = std::make_unique<MainWindowActions>(*this);
}

void MainWindow::createMenus()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    // The same action objects also stand on the toolbar, so enabling or disabling one enables or
    // disables both places.
    file->addActions({m_actions->newScenario, m_actions->open});
    file->addSeparator();
    file->addActions({m_actions->save, m_actions->saveAs, m_actions->titleNotes});
    file->addSeparator();
    file->addActions({m_actions->printerSetup, m_actions->print, m_actions->exportPdf, m_actions->exportCsv,
                      m_actions->exportBriefing});
    file->addSeparator();
    file->addAction(m_actions->exit);

    QMenu *tools = menuBar()->addMenu(QStringLiteral("&Tools"));
    tools->setObjectName(QStringLiteral("mnuTools"));
    tools->addActions(
        {m_actions->findStaffing, m_actions->compareScenarios, m_actions->clinicDay, m_actions->planCampaign});
    // A new assumption set brings its own data: the lists are refilled and the scenario reset.
    new AssumptionCommands(m_dialogs, *tools, *statusBar(),
                           {[this] { return m_scenarioCommands->maySetAside(); },
                            [this](std::shared_ptr<ResultsTable> table) {
                                // This runs only when a set is loaded, well after
                                // m_scenarioCommands and m_contextHelp exist. setTable must come
                                // before init, which fills the entry lists from the session's
                                // table.
                                setTable(std::move(table));
                                init();
                                // What See Results shows must come from the set now in use.
                                if (m_currentPage == ResultsPageIndex)
                                    setPrintEnabled(showResults());
                            },
                            [this] { m_contextHelp->topicButton(HelpContexts::ClinicAssumptionsTopic); }},
                           this);

    // The Help menu stands at the right end of the menu bar.
    auto *rightBar = new QMenuBar(menuBar());
    QMenu *help = rightBar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    help->addActions({m_actions->helpContents, m_actions->helpSearch});
    help->addSeparator();
    help->addAction(m_actions->about);
    menuBar()->setCornerWidget(rightBar, Qt::TopRightCorner);
}

void MainWindow::createToolBar()
{
    m_toolBar = addToolBar(QStringLiteral("Toolbar"));
    m_toolBar->setObjectName(QStringLiteral("tbToolBar"));
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setIconSize(QSize(32, 32));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // 870 twips at 15 per pixel gives 58 pixels, the same 870 that createCentralArea subtracts
    // from its design positions.
    m_toolBar->setFixedHeight(Twips::toPixels(870));

    // Adds a fixed-width empty widget to the toolbar. It serves both as spacing between button
    // groups and as the holder for the logo.
    const auto placeholder = [this](double widthTwips) {
        auto *gap = new QWidget(m_toolBar);
        gap->setFixedWidth(Twips::toPixels(widthTwips));
        m_toolBar->addWidget(gap);
        return gap;
    };

    // 1800 twips make a 120-pixel holder. The logo inside is 97 by 53 pixels at (4, 2), with a 99
    // by 2 pixel rule under it at (2, 54).
    QWidget *logoHolder = placeholder(1800);
    auto *logo = new QLabel(logoHolder);
    logo->setObjectName(QStringLiteral("Picture3"));
    logo->setPixmap(QIcon(QStringLiteral(":/images/logo.svg")).pixmap(Twips::rect(0, 0, 1455, 795).size()));
    Twips::place(logo, 60, 30, 1455, 795);
    auto *rule = new QFrame(logoHolder);
    rule->setObjectName(QStringLiteral("Picture1"));
    rule->setFrameShape(QFrame::HLine);
    Twips::place(rule, 30, 810, 1485, 30);

    m_toolBar->addActions({m_actions->newScenario, m_actions->open, m_actions->save});
    placeholder(400);
    m_toolBar->addAction(m_actions->print);
    placeholder(400);
    m_toolBar->addAction(m_actions->findStaffing);
    placeholder(400);
    m_toolBar->addActions({m_actions->screenHelp, m_actions->contact});
    placeholder(400);
    m_toolBar->addAction(m_actions->versionInfo);
    placeholder(600);
    m_toolBar->addAction(m_actions->exit);
    // A reader speaks a button's tip as its description: the tip keeps its old spelling on
    // screen, the description says it right.
    for (QAction *action : m_toolBar->actions()) {
        // The spacer widgets carry no tip and are skipped, as are actions without a button.
        if (QWidget *button = m_toolBar->widgetForAction(action); button && !action->toolTip().isEmpty())
            button->setAccessibleDescription(SpokenText::of(action->toolTip()));
    }
}

void MainWindow::createStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("sbStatusBar"));
    bar->setSizeGripEnabled(false);
    // 270 twips make an 18-pixel bar, which has no size grip.
    bar->setFixedHeight(Twips::toPixels(270));
    m_statusText = new QLabel(QStringLiteral("Status"), bar);
    m_statusText->setObjectName(QStringLiteral("sbStatusBar_1"));
    m_statusText->setMinimumWidth(Twips::toPixels(1440));
    // Stretch 1 gives the status text all the spare width, which pushes the clock's permanent
    // panels to the right end.
    bar->addWidget(m_statusText, 1);
    auto *clock = new StatusClock(bar);
    bar->addPermanentWidget(clock->datePanel());
    bar->addPermanentWidget(clock->timePanel());
}

void MainWindow::createCentralArea()
{
    // Designed positions are measured from the top of the client area, where the toolbar
    // starts; the central widget begins under the toolbar.
    m_central = new QWidget(this);
    m_central->setObjectName(QStringLiteral("centralArea"));
    setCentralWidget(m_central);
    // Adding this to each design top turns Next Page's 5280 into 4410 twips, 294 pixels below the
    // toolbar.
    const double top = -870;

    PageBuilder on(m_central);
    // Shape_0 starts at (-2, -2) pixels and is 613 by 27, just over the central widget's top-left
    // corner.
    m_shapes[0] = on.band(QStringLiteral("Shape_0"), Colours::lightBlue(), -30, 840 + top, 9195, 405);
    m_shapes[0]->setFrameShape(QFrame::Box);
    // Shape_1 starts 36 pixels left of the central widget, so only its right part is seen.
    m_shapes[1] = on.band(QStringLiteral("Shape_1"), Colours::lightBlue(), -540, 900 + top, 1935, 6615);

    m_decorImage = new QLabel(m_central);
    m_decorImage->setObjectName(QStringLiteral("DecorImage"));
    m_decorImage->setPixmap(QIcon(QStringLiteral(":/images/decor.svg")).pixmap(Twips::rect(0, 0, 1365, 5595).size()));
    // The pixmap is rendered at the same 91 by 373 pixels as its label, so it is not scaled.
    Twips::place(m_decorImage, 0, 960 + top, 1365, 5595);

    m_tabs = new TabStrip(m_central);
    m_tabs->setObjectName(QStringLiteral("Tabs"));
    // The tabs have always been drawn at 9 points: the 9.75 of their design was rounded down.
    m_tabs->setFont(UiFont::sans(9));
    for (const PageTab &tab : PageTabs)
        m_tabs->addTab(str(tab.caption), str(tab.key), str(tab.toolTip));
    // Connected after the tabs are added, and addTab blocks the bar's signals anyway, so building
    // the row switches no page.
    connect(m_tabs, &TabStrip::tabSelected, this, &MainWindow::pageSwitch);

    for (int i = 0; i < PageCount; ++i) {
        m_pages[i] = new QFrame(m_central);
        m_pages[i]->setObjectName(QStringLiteral("Page_%1").arg(i));
        m_pages[i]->setFrameShape(QFrame::NoFrame);
        // A reader names the page the focus enters, as the tab strip does.
        m_pages[i]->setAccessibleName(str(PageTabs[i].caption));
    }
    m_scenario = std::make_unique<Scenario>();
    // The first four frames go to the entry pages, which work on m_scenario.
    m_entryPages = std::make_unique<EntryPages>(std::array<QFrame *, 4>{m_pages[0], m_pages[1], m_pages[2], m_pages[3]},
                                                *m_scenario);
    // Every selection belongs to the key of the row shown: after any change the results on
    // the page are another scenario's, and the report would pair them with the new inputs.
    connect(m_entryPages.get(), &EntryPages::selectionChanged, this, [this] { setPrintEnabled(false); });

    m_resultsPage = std::make_unique<ResultsPage>(*m_pages[ResultsPageIndex], m_dialogs);
    connect(m_resultsPage.get(), &ResultsPage::resultTabSelected, this, &MainWindow::resultTabSwitch);
    connect(m_resultsPage.get(), &ResultsPage::pinRequested, this, &MainWindow::pinForComparison);

    m_btnNext = new QToolButton(m_central);
    m_btnNext->setObjectName(QStringLiteral("btnNext"));
    m_btnNext->setIcon(QIcon(QStringLiteral(":/images/btn-next.svg")));
    m_btnNext->setIconSize(QSize(28, 28));
    m_btnNext->setText(QStringLiteral("Next Page"));
    m_btnNext->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The button is narrow: a smaller face keeps its caption whole.
    m_btnNext->setFont(UiFont::sans(7));
    // Placed at (548, 294) pixels, 49 by 59 in size.
    Twips::place(m_btnNext, 8220, 5280 + top, 735, 885);
    connect(m_btnNext, &QToolButton::clicked, this, &MainWindow::nextPage);

    m_btnHint = new QToolButton(m_central);
    m_btnHint->setObjectName(QStringLiteral("btnHint"));
    m_btnHint->setIcon(QIcon(QStringLiteral(":/images/btn-hint.svg")));
    m_btnHint->setIconSize(QSize(28, 28));
    m_btnHint->setToolTip(QStringLiteral("Click this button for additional hint"));
    // The button shows no text, so a reader needs this name.
    m_btnHint->setAccessibleName(QStringLiteral("Hint"));
    // Placed at (572, 102) pixels, 41 by 39 in size.
    Twips::place(m_btnHint, 8580, 2400 + top, 615, 585);

    m_scenarioCommands = std::make_unique<ScenarioCommands>(*m_scenario, m_dialogs, m_session, m_settings);
    // A new or opened scenario starts like a fresh window: version note, output off, first page
    // and first result tab.
    connect(m_scenarioCommands.get(), &ScenarioCommands::scenarioReplaced, this, [this] {
        showVersionNote();
        setPrintEnabled(false);
        selectFirstTabs();
    });
    // A change of path also brings the version note back to the status text.
    connect(m_scenario.get(), &Scenario::pathChanged, this, &MainWindow::showVersionNote);
    connect(m_scenarioCommands.get(), &ScenarioCommands::statusNote, this, [this](const QString &note) {
        if (note.isEmpty())
            showVersionNote();
        else
            m_statusText->setText(note);
    });

    // The callbacks build content from the session and the scenario at the moment of printing or
    // export, not when the commands are made; the briefing is dated the day it is made.
    m_printCommands = std::make_unique<PrintCommands>(
        m_dialogs, [this] { return m_session.reportContent(*m_scenario); },
        [this] { return m_session.briefingContent(*m_scenario, QDate::currentDate()); },
        [this] { return m_scenario->path(); });
    connect(m_printCommands.get(), &PrintCommands::exported, this, [this](const QString &path) {
        // The path is shown with the platform's separators.
        m_statusText->setText(QStringLiteral("Exported to %1").arg(QDir::toNativeSeparators(path)));
    });

    // Front to back: the buttons, the pages, the tab strip, the picture, the two bands.
    for (QFrame *shape : m_shapes)
        shape->lower();
    m_decorImage->raise();
    m_tabs->raise();
    for (QFrame *page : m_pages)
        page->raise();
    m_btnNext->raise();
    m_btnHint->raise();
    // Keyboard order follows the screen: the page, then the Hint button above Next Page.
    setTabOrder(m_btnHint, m_btnNext);
}

void MainWindow::connectHelp()
{
    const QString helpFolder =
        RuntimeFiles::folderOf(HelpCollection::fileName(), QCoreApplication::applicationDirPath());
    m_helpViewer = std::make_unique<QtHelpViewer>(this, helpFolder);
    // The context help is handed the viewer, so the viewer is made first.
    m_contextHelp =
        std::make_unique<ContextHelp>(this, m_dialogs, *m_helpViewer, HelpFileSetting::read(m_settings, helpFolder));
    connect(m_btnHint, &QToolButton::clicked, this,
            [this] { m_contextHelp->hintButton(m_helpContext); });
}

void MainWindow::connectCommands()
{
    connect(m_actions->exit, &QAction::triggered, this, &QWidget::close);
    connect(m_actions->nextPage, &QAction::triggered, this, [this] { turnPage(1); });
    connect(m_actions->previousPage, &QAction::triggered, this, [this] { turnPage(-1); });
    connect(m_actions->findStaffing, &QAction::triggered, this, &MainWindow::openFindStaffing);
    connect(m_actions->compareScenarios, &QAction::triggered, this, &MainWindow::showComparison);
    connect(m_actions->clinicDay, &QAction::triggered, this, &MainWindow::showClinicDay);
    connect(m_actions->planCampaign, &QAction::triggered, this, &MainWindow::showCampaign);

    ScenarioCommands *scenario = m_scenarioCommands.get();
    // File commands go straight to the ScenarioCommands object, which reports back through the
    // scenarioReplaced and statusNote connections made in createCentralArea.
    connect(m_actions->newScenario, &QAction::triggered, scenario, &ScenarioCommands::fileNew);
    connect(m_actions->open, &QAction::triggered, scenario, &ScenarioCommands::fileOpen);
    connect(m_actions->save, &QAction::triggered, scenario, &ScenarioCommands::fileSave);
    connect(m_actions->saveAs, &QAction::triggered, scenario, &ScenarioCommands::fileSaveAs);
    connect(m_actions->titleNotes, &QAction::triggered, scenario, &ScenarioCommands::editNotes);

    PrintCommands *printing = m_printCommands.get();
    connect(m_actions->printerSetup, &QAction::triggered, printing, &PrintCommands::printerSetup);
    connect(m_actions->print, &QAction::triggered, printing, &PrintCommands::print);
    connect(m_actions->exportPdf, &QAction::triggered, printing, &PrintCommands::exportPdf);
    connect(m_actions->exportCsv, &QAction::triggered, printing, &PrintCommands::exportCsv);
    connect(m_actions->exportBriefing, &QAction::triggered, printing, &PrintCommands::exportBriefing);

    connect(m_actions->helpContents, &QAction::triggered, this, [this] { m_contextHelp->contents(); });
    connect(m_actions->helpSearch, &QAction::triggered, this, [this] { m_contextHelp->search(); });
    connect(m_actions->screenHelp, &QAction::triggered, this, [this] { m_contextHelp->helpButton(m_helpContext); });
    connect(m_actions->contact, &QAction::triggered, this, [this] { m_contextHelp->contactButton(); });
    connect(m_actions->versionInfo, &QAction::triggered, this, [this] { m_contextHelp->versionButton(m_helpContext); });
    connect(m_actions->about, &QAction::triggered, this, [this] { AboutDialog::showCentred(this, m_systemInfo); });
}

int MainWindow::toolbarHeight() const
{
    // Read from the widget, so this is the laid-out height rather than the design value.
    return m_toolBar->height();
}

void MainWindow::setTable(std::shared_ptr<ResultsTable> table)
{
    m_session.useTable(std::move(table));
    // The argument was moved into the session, so the scenario commands get the session's own
    // pointer.
    m_scenarioCommands->setTable(m_session.table());
}

void MainWindow::init()
{
    // Uses the session's table without a check, so setTable must have installed one first.
    m_entryPages->fill(*m_session.table());
    // Order matters: the defaults are picked from the lists just filled, and only then are the
    // scenario commands reset.
    m_entryPages->selectDefaults();
    m_scenarioCommands->reset();
    showVersionNote();
    setPrintEnabled(false);
}

void MainWindow::showVersionNote()
{
    m_statusText->setText(QStringLiteral("Rostrel Vodozerezor (Please note: version 1.0 is still available)"));
}

void MainWindow::setPrintEnabled(bool enabled)
{
    // One call turns the results output actions on or off together.
    m_actions->setResultsOutputEnabled(enabled);
}

void MainWindow::selectFirstTabs()
{
    // select emits tabSelected even for the tab already chosen, so pageSwitch runs either way.
    m_tabs->select(0);
    m_resultsPage->selectTab(0);
}

bool MainWindow::showResults()
{
    if (!m_session.table())
        return false;
    // The result is false without a table. Otherwise it is whatever the results page reports, and
    // the assumption callback uses it to enable output.
    return m_resultsPage->showResults(m_session.table(), m_scenario->inputs(), m_session.assumptions());
}

void MainWindow::openFindStaffing()
{
    if (!m_session.table())
        return;
    // A new dialog is made each time and is deleted when closed.
    auto *dialog = new FindStaffingDialog(
        m_session.table(), *m_scenario, m_dialogs, [this] { m_contextHelp->topicButton(HelpContexts::FindStaffingTopic); }, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // select fires even when the results tab is already current, so pageSwitch runs again for the
    // staffing just used.
    connect(dialog, &FindStaffingDialog::staffingUsed, this, [this] { m_tabs->select(ResultsPageIndex); });
    dialog->open();
}

CompareScenariosDialog *MainWindow::showComparison()
{
    if (!m_session.table())
        return nullptr;
    // Made once and reused; later calls only show it and bring it forward.
    if (!m_comparison) {
        m_comparison = new CompareScenariosDialog(
            m_session, m_dialogs, [this] { m_contextHelp->topicButton(HelpContexts::CompareScenariosTopic); }, this);
    }
    m_comparison->show();
    m_comparison->raise();
    m_comparison->activateWindow();
    // Null without a table, which pinForComparison checks before adding.
    return m_comparison;
}

void MainWindow::showClinicDay()
{
    if (!m_session.table())
        return;
    if (!m_clinicDay) {
        m_clinicDay = new ClinicDayWindow(
            m_session, m_dialogs, m_settings,
            [this] {
                // A scenario changed since it was opened is no longer what its file holds.
                const bool asInFile = !m_scenario->path().isEmpty() && !m_scenario->isModified();
                // A scenario that is unsaved or changed is passed with an empty path and only its
                // inputs.
                return ClinicDayWindow::ScenarioShown{asInFile ? m_scenario->path() : QString(), m_scenario->inputs()};
            },
            [this] { m_contextHelp->topicButton(HelpContexts::ClinicDayTopic); }, this);
    }
    m_clinicDay->show();
    m_clinicDay->raise();
    m_clinicDay->activateWindow();
}

void MainWindow::showCampaign()
{
    if (!m_session.table())
        return;
    if (!m_campaign) {
        m_campaign = new CampaignWindow(m_session, m_dialogs,
                                        {[this](const ScenarioInputs &inputs) {
                                             // As Find Staffing does: the staffing becomes the scenario shown.
                                             m_scenario->setInputs(inputs);
                                             // pageSwitch runs even if the results tab was already
                                             // current, and then the main window comes in front of
                                             // the campaign window.
                                             m_tabs->select(ResultsPageIndex);
                                             raise();
                                             activateWindow();
                                         },
                                         [this] { m_contextHelp->topicButton(HelpContexts::CampaignTopic); }},
                                        this);
    }
    m_campaign->show();
    m_campaign->raise();
    m_campaign->activateWindow();
}

void MainWindow::pinForComparison()
{
    // A scenario changed since it was opened is no longer what its file holds.
    const bool asInFile = !m_scenario->path().isEmpty() && !m_scenario->isModified();
    if (CompareScenariosDialog *comparison = showComparison()) {
        // A saved, unchanged scenario at ".../north.scn" is labelled "north.scn" unless its notes
        // give a title; any other scenario falls back to "Current scenario".
        const QString unnamed = asInFile ? QFileInfo(m_scenario->path()).fileName() : QStringLiteral("Current scenario");
        comparison->addScenario(m_scenario->notes().titleOr(unnamed), m_scenario->inputs());
    }
}
