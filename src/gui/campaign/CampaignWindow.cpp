/*
 * Runs the campaign planning window. The form sits on the left; on the right are the outcome text,
 * a per-site table and a chart; buttons open, save and plan a campaign and export the plan. plan()
 * reads the form, resolves the sites against the session's results table, runs the planner, and
 * keeps the inputs together with the plan in m_planned. showPlan() fills the display and enables
 * the output buttons, and forgetPlan() clears them all. Any edit to the form forgets the plan, and
 * a change of the session's table plans again. Failures reach the user through tell(), which stays
 * silent on an empty string.
 */
#include "CampaignWindow.h"

#include "CampaignChart.h"
#include "CampaignForm.h"
#include "CampaignOutput.h"
#include "campaign/CampaignCsv.h"
#include "campaign/CampaignFile.h"
#include "campaign/CampaignPlanner.h"
#include "campaign/CampaignSites.h"
#include "campaign/CampaignSummary.h"
#include "files/FileOutput.h"
#include "numbers/Numbers.h"
#include "session/PlanningSession.h"
#include "table/DataFileError.h"
#include "table/ResultsTable.h"
#include "vocabulary/StaffTypeNames.h"
#include "vocabulary/StationNames.h"
#include "widgets/DialogButton.h"
#include "widgets/WindowPlacement.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString kTitle = QStringLiteral("Plan Campaign");
// Holds a title, a filter written as "description|pattern", and a default suffix. Open and Save
// share it, so both dialogs offer the same file type.
const Dialogs::FileChoice kCampaignFiles{QStringLiteral("Campaign"),
                                         QStringLiteral("Campaign files (*.rcampaign)|*.rcampaign"),
                                         QStringLiteral("rcampaign")};

// The result cells are not editable, because they are figures from the planner. The table takes
// ownership of the item once setItem receives it.
QTableWidgetItem *readOnly(const QString &text, bool number = false)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    if (number)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

CampaignWindow::CampaignWindow(const PlanningSession &session, Dialogs &dialogs, Hooks hooks, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_session(session)
    , m_dialogs(dialogs)
    , m_hooks(std::move(hooks))
    , m_form(new CampaignForm(dialogs, this))
    , m_outcome(new QLabel(this))
    , m_planTable(new QTableWidget(0, 6, this))
    , m_chart(new CampaignChart(this))
{
    setObjectName(QStringLiteral("frmPlanCampaign"));
    setWindowTitle(kTitle);
    resize(WindowPlacement::fittingSize({1100, 720}, parent));

    m_outcome->setObjectName(QStringLiteral("lblCampaignOutcome"));
    m_outcome->setWordWrap(true);
    // The outcome text can be selected and takes keyboard focus, so its sentences can be reached
    // without a mouse and copied.
    m_outcome->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_outcome->setFocusPolicy(Qt::StrongFocus);
    m_outcome->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    m_planTable->setObjectName(QStringLiteral("grdCampaignPlan"));
    m_planTable->setAccessibleName(QStringLiteral("Plan by site"));
    m_planTable->setHorizontalHeaderLabels(
        {QStringLiteral("Site"), StaffTypeNames::heading(StaffType::Physician), StaffTypeNames::heading(StaffType::Nurse),
         StaffTypeNames::heading(StaffType::Other), QStringLiteral("People per 24 hours"),
         QStringLiteral("Busiest station")});
    m_planTable->horizontalHeader()->setStretchLastSection(true);
    m_planTable->verticalHeader()->hide();
    // With Tab navigation off, Tab moves focus out of the table instead of from cell to cell.
    m_planTable->setTabKeyNavigation(false);
    m_planTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_planTable->setSelectionMode(QAbstractItemView::SingleSelection);

    auto *results = new QWidget(this);
    auto *resultsLayout = new QVBoxLayout(results);
    resultsLayout->setContentsMargins(0, 0, 0, 0);
    resultsLayout->addWidget(m_outcome);
    resultsLayout->addWidget(m_planTable, 1);
    resultsLayout->addWidget(m_chart, 2);

    auto *split = new QSplitter(this);
    split->addWidget(m_form);
    split->addWidget(results);
    split->setStretchFactor(1, 1);

    QPushButton *open = dialogButton(QStringLiteral("&Open..."), QStringLiteral("cmdOpenCampaign"), this);
    QPushButton *save = dialogButton(QStringLiteral("Sa&ve..."), QStringLiteral("cmdSaveCampaign"), this);
    QPushButton *planButton = dialogButton(QStringLiteral("P&lan"), QStringLiteral("cmdPlanCampaign"), this);
    // The order matters. Indices 0 to 3 are connected to export, print, PDF and show-site below,
    // and all four are enabled or disabled together.
    m_outputs = {dialogButton(QStringLiteral("&Export CSV..."), QStringLiteral("cmdExportCsv"), this),
                 dialogButton(QStringLiteral("&Print..."), QStringLiteral("cmdPrint"), this),
                 dialogButton(QStringLiteral("&Save as PDF..."), QStringLiteral("cmdSavePdf"), this),
                 dialogButton(QStringLiteral("Show Site in &Main Window"), QStringLiteral("cmdOpenSite"), this)};
    QPushButton *help = dialogButton(QStringLiteral("&Help"), QStringLiteral("cmdHelp"), this);
    QPushButton *close = dialogButton(QStringLiteral("Close"), QStringLiteral("cmdClose"), this);
    // Pressing Enter in the window plans.
    planButton->setDefault(true);
    // Two rows, so that the window still fits a small screen: the campaign, then its plan.
    auto *campaignButtons = new QHBoxLayout;
    for (QPushButton *each : {open, save, planButton})
        campaignButtons->addWidget(each);
    campaignButtons->addStretch();
    campaignButtons->addWidget(help);
    campaignButtons->addWidget(close);
    auto *planButtons = new QHBoxLayout;
    for (QPushButton *each : m_outputs)
        planButtons->addWidget(each);
    planButtons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(split, 1);
    // The plan's output row sits above the campaign row, so Help and Close end up in the bottom
    // row.
    layout->addLayout(planButtons);
    layout->addLayout(campaignButtons);

    connect(open, &QPushButton::clicked, this, &CampaignWindow::openCampaign);
    connect(save, &QPushButton::clicked, this, &CampaignWindow::saveCampaign);
    connect(planButton, &QPushButton::clicked, this, &CampaignWindow::plan);
    connect(m_outputs[0], &QPushButton::clicked, this, &CampaignWindow::exportCsv);
    connect(m_outputs[1], &QPushButton::clicked, this, &CampaignWindow::print);
    connect(m_outputs[2], &QPushButton::clicked, this, &CampaignWindow::savePdf);
    connect(m_outputs[3], &QPushButton::clicked, this, &CampaignWindow::openSiteScenario);
    connect(help, &QPushButton::clicked, this, [this] { m_hooks.showHelp(); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // Any edit invalidates the shown plan, so the outputs never act on figures that differ from
    // the form.
    connect(m_form, &CampaignForm::edited, this, &CampaignWindow::forgetPlan);
    // A plan on screen always comes from the data set in use.
    connect(&m_session, &PlanningSession::tableChanged, this, [this] {
        // Plans again only when a plan is on screen; a window still waiting for Plan stays as it
        // is.
        if (m_planned)
            plan();
    });
    // Starts with the prompt text and with the output buttons disabled.
    forgetPlan();
}

void CampaignWindow::plan()
{
    const auto inputs = m_form->inputs();
    if (const QString *problem = std::get_if<QString>(&inputs)) {
        // A form that does not read as a value also clears the previous plan, so its outputs are
        // no longer offered.
        forgetPlan();
        tell(*problem);
        return;
    }
    const CampaignInputs &campaign = std::get<CampaignInputs>(inputs);
    const std::shared_ptr<ResultsTable> &table = m_session.table();
    // Without a table there is nothing to plan against, and the window is left as it was.
    if (!table)
        return;
    try {
        // Gives either the resolved sites or one line naming the site problem. Resolving and
        // planning can both throw DataFileError, which the catch below turns into a cleared plan
        // and a message.
        const auto sites = CampaignSites::resolve(*table, m_campaignFile, campaign);
        if (const QString *problem = std::get_if<QString>(&sites)) {
            forgetPlan();
            tell(*problem);
            return;
        }
        m_planned = Planned{campaign, CampaignPlanner::plan(*table, campaign, std::get<std::vector<ResolvedSite>>(sites))};
        // The assumption set is stored with the plan, so the outputs can name the set its figures
        // came from.
        m_planned->plan.assumptions = m_session.assumptions();
    } catch (const DataFileError &error) {
        forgetPlan();
        tell(error.message());
        return;
    }
    showPlan();
}

void CampaignWindow::showPlan()
{
    const CampaignPlan &plan = m_planned->plan;
    // The limit sentence comes first in bold. The label is given markup, so every line is escaped.
    QStringList lines{QStringLiteral("<b>%1</b>").arg(plan.limit.toHtmlEscaped())};
    for (const QString &line : CampaignSummary::totalLines(m_planned->inputs, plan)
                                   + CampaignSummary::alternativeLines(m_planned->inputs, plan)) {
        // The limit heads the lines already.
        if (line != plan.limit)
            lines << line.toHtmlEscaped();
    }
    m_outcome->setText(lines.join(QStringLiteral("<br>")));

    // The table is rebuilt from nothing each time, so its rows follow plan.sites one for one.
    // openSiteScenario relies on that.
    m_planTable->setRowCount(0);
    for (const SitePlan &site : plan.sites) {
        const int row = m_planTable->rowCount();
        m_planTable->insertRow(row);
        m_planTable->setItem(row, 0, readOnly(site.name));
        // A site that does not open fills only two cells, and the loop moves on before staffing is
        // read.
        if (!site.opens()) {
            m_planTable->setItem(row, 1, readOnly(QStringLiteral("Does not open")));
            continue;
        }
        const ScenarioInputs &staffed = site.staffing->inputs;
        m_planTable->setItem(row, 1, readOnly(QString::number(staffed.physicians), true));
        m_planTable->setItem(row, 2, readOnly(QString::number(staffed.nurses), true));
        m_planTable->setItem(row, 3, readOnly(QString::number(staffed.otherStaff), true));
        m_planTable->setItem(
            row, 4, readOnly(Numbers::plainText(Numbers::roundHalfEven(site.staffing->peopleTreated)), true));
        m_planTable->setItem(row, 5, readOnly(site.staffing->busiestStation
                                                  ? StationNames::activity(*site.staffing->busiestStation)
                                                  : QString()));
    }
    m_planTable->resizeColumnsToContents();
    // The chart is given the campaign's people and doses as well as the plan.
    m_chart->show(plan, m_planned->inputs.people, m_planned->inputs.doses);
    for (QPushButton *output : m_outputs)
        output->setEnabled(true);
}

void CampaignWindow::forgetPlan()
{
    // Dropping m_planned makes every output handler return early, even if one of them is somehow
    // triggered.
    m_planned.reset();
    m_outcome->setText(QStringLiteral("Describe the campaign and its sites, then press Plan."));
    m_planTable->setRowCount(0);
    m_chart->clear();
    for (QPushButton *output : m_outputs)
        output->setEnabled(false);
}

void CampaignWindow::openCampaign()
{
    const QString path = m_dialogs.getOpenFileName(kCampaignFiles);
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    CampaignFile::Reading read = CampaignFile::read(path);
    if (const QString *problem = std::get_if<QString>(&read)) {
        tell(*problem);
        return;
    }
    CampaignInputs inputs = std::get<CampaignInputs>(std::move(read));
    // On screen every site names its scenario file in full.
    for (CampaignSite &site : inputs.sites)
        site.scenario = CampaignFile::scenarioPath(path, site);
    // The campaign file is remembered only after a successful read, so a failed open keeps the
    // earlier file.
    m_campaignFile = path;
    m_form->show(inputs);
    // An opened campaign is planned straight away.
    plan();
}

void CampaignWindow::saveCampaign()
{
    const auto inputs = m_form->inputs();
    // The form is checked before the save dialog, so no file is chosen for inputs that cannot be
    // saved.
    if (const QString *problem = std::get_if<QString>(&inputs)) {
        tell(*problem);
        return;
    }
    const QString path = m_dialogs.getSaveFileName(kCampaignFiles);
    if (path.isEmpty())
        return;
    // Kept relative to the campaign file, so that a folder of plans can move as a whole.
    CampaignInputs saved = std::get<CampaignInputs>(inputs);
    const QDir folder = QFileInfo(path).absoluteDir();
    // relativeFilePath gives the path from the campaign file's folder. With the folder /plans, the
    // scenario /plans/sites/north becomes sites/north, and /other/south becomes ../other/south.
    for (CampaignSite &site : saved.sites)
        site.scenario = folder.relativeFilePath(site.scenario);
    const QString failure = CampaignFile::write(path, saved);
    // The campaign file changes only when the write succeeded. On success tell receives an empty
    // string and shows nothing.
    if (failure.isEmpty())
        m_campaignFile = path;
    tell(failure);
}

void CampaignWindow::exportCsv()
{
    // Returns when no plan is held, which forgetPlan also marks by disabling the button.
    if (!m_planned)
        return;
    const QString path =
        m_dialogs.getSaveFileName({QStringLiteral("Export CSV"), QStringLiteral("CSV file (*.csv)|*.csv"), QStringLiteral("csv")});
    if (!path.isEmpty())
        writeOutput(path, [&] { return CampaignCsv::write(path, m_planned->plan); });
}

void CampaignWindow::print()
{
    // Returns without a plan or when the print dialog is cancelled.
    if (!m_planned || !m_dialogs.showPrintDialog(m_printer, QStringLiteral("Print Campaign Plan")))
        return;
    // Printing to a file goes the way of Save as PDF, so that it keeps the same guards.
    if (m_printer.outputFormat() == QPrinter::PdfFormat) {
        const QString path = m_printer.outputFileName();
        writeOutput(path, [&] { return CampaignOutput::writePdf(path, m_planned->inputs, m_planned->plan); });
    } else {
        // printOn returns an empty string on success, so only a failure produces a message.
        tell(CampaignOutput::printOn(m_printer, m_planned->inputs, m_planned->plan));
    }
}

void CampaignWindow::savePdf()
{
    if (!m_planned)
        return;
    const QString path =
        m_dialogs.getSaveFileName({QStringLiteral("Save as PDF"), QStringLiteral("PDF file (*.pdf)|*.pdf"), QStringLiteral("pdf")});
    if (!path.isEmpty())
        writeOutput(path, [&] { return CampaignOutput::writePdf(path, m_planned->inputs, m_planned->plan); });
}

void CampaignWindow::openSiteScenario()
{
    if (!m_planned)
        return;
    // currentRow is -1 when no row is selected. Rows match plan.sites index for index because
    // showPlan adds one row per site in order.
    const int row = m_planTable->currentRow();
    const std::vector<SitePlan> &sites = m_planned->plan.sites;
    if (row < 0 || std::size_t(row) >= sites.size() || !sites[std::size_t(row)].opens()) {
        tell(QStringLiteral("Choose a site that opens in the plan's table first."));
        return;
    }
    // Hands the site's staffing to the main window through the hook the owner supplied.
    m_hooks.openScenario(sites[std::size_t(row)].staffing->inputs);
}

void CampaignWindow::writeOutput(const QString &path, const std::function<QString()> &write)
{
    // FileOutput::refusal gives a reason when the path must not be written, for example the
    // campaign file itself. Otherwise the write runs and its result is shown.
    if (const QString refused = FileOutput::refusal(path, m_campaignFile); !refused.isEmpty()) {
        tell(refused);
        return;
    }
    tell(write());
}

void CampaignWindow::tell(const QString &failure)
{
    // An empty string stands for success and shows nothing; any other text appears as a warning
    // with an OK button.
    if (!failure.isEmpty())
        m_dialogs.showMessage({failure, kTitle, Dialogs::Icon::Warning, Dialogs::Buttons::Ok});
}
