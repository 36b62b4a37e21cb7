#include "ClinicDayWindow.h"

#include "ClinicDayForm.h"
#include "ClinicDayOutput.h"
#include "ClinicDayResultsView.h"
#include "clinicday/ClinicDayCsv.h"
#include "clinicday/ClinicDayFile.h"
#include "clinicday/ClinicDayScenario.h"
#include "explain/ModelParameters.h"
#include "report/WaitCursor.h"
#include "session/PlanningSession.h"
#include "table/DataFileError.h"
#include "table/ResultsTable.h"
#include "widgets/PlacementSettings.h"
#include "widgets/WindowPlacement.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <variant>

namespace {

QPushButton *button(const QString &name, const QString &caption, QWidget *parent)
{
    auto *created = new QPushButton(caption, parent);
    created->setObjectName(name);
    return created;
}

const QString PlacementName = QStringLiteral("ClinicDay");
// Room for every input and the figures of a day without scrolling on a 1280 x 1024 screen,
// with a task bar and the window's title bar.
constexpr QSize DesignedSize(1240, 900);

const Dialogs::FileChoice DayFileChoice{QStringLiteral("Clinic Day"), QStringLiteral("Clinic day (*.json)|*.json"),
                                        QStringLiteral("json")};

} // namespace

ClinicDayWindow::ClinicDayWindow(const PlanningSession &session, Dialogs &dialogs, QSettings &settings,
                                 std::function<ScenarioShown()> scenario, std::function<void()> showHelp,
                                 QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_session(session)
    , m_dialogs(dialogs)
    , m_settings(settings)
    , m_scenario(std::move(scenario))
{
    setObjectName(QStringLiteral("ClinicDayWindow"));
    setWindowTitle(QStringLiteral("Clinic Day"));
    m_printer.setPageSize(QPageSize(QPageSize::Letter));

    auto *layout = new QVBoxLayout(this);
    m_source = new QLabel(this);
    m_source->setObjectName(QStringLiteral("lblClinicDaySource"));
    m_source->setWordWrap(true);
    layout->addWidget(m_source);

    auto *columns = new QHBoxLayout;
    auto *inputs = new QVBoxLayout;
    m_form = new ClinicDayForm(this);
    auto *scroll = new QScrollArea(this);
    scroll->setWidget(m_form);
    scroll->setWidgetResizable(true);
    inputs->addWidget(scroll, 1);
    auto *dayFile = new QHBoxLayout;
    QPushButton *open = button(QStringLiteral("cmdOpenDay"), QStringLiteral("&Open Day..."), this);
    QPushButton *save = button(QStringLiteral("cmdSaveDay"), QStringLiteral("Sa&ve Day..."), this);
    dayFile->addWidget(open);
    dayFile->addWidget(save);
    inputs->addLayout(dayFile);
    auto *running = new QHBoxLayout;
    m_runButton = button(QStringLiteral("cmdRunDay"), QStringLiteral("&Run"), this);
    m_runButton->setDefault(true);
    m_cancelButton = button(QStringLiteral("cmdCancelDay"), QStringLiteral("Cancel"), this);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("prgClinicDay"));
    running->addWidget(m_runButton);
    running->addWidget(m_cancelButton);
    running->addWidget(m_progress, 1);
    inputs->addLayout(running);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblClinicDayStatus"));
    m_status->setWordWrap(true);
    inputs->addWidget(m_status);
    columns->addLayout(inputs, 2);
    m_results = new ClinicDayResultsView(this);
    columns->addWidget(m_results, 5);
    layout->addLayout(columns, 1);

    auto *outputs = new QHBoxLayout;
    QPushButton *help = button(QStringLiteral("cmdClinicDayHelp"), QStringLiteral("&Help"), this);
    outputs->addWidget(help);
    outputs->addStretch();
    m_outputs = {button(QStringLiteral("cmdExportCsv"), QStringLiteral("E&xport CSV..."), this),
                 button(QStringLiteral("cmdPrint"), QStringLiteral("&Print..."), this),
                 button(QStringLiteral("cmdSavePdf"), QStringLiteral("&Save as PDF..."), this)};
    for (QPushButton *output : m_outputs) {
        output->setEnabled(false);
        outputs->addWidget(output);
    }
    layout->addLayout(outputs);

    connect(m_runButton, &QPushButton::clicked, this, &ClinicDayWindow::run);
    connect(m_cancelButton, &QPushButton::clicked, &m_run, &ClinicDayRun::cancel);
    connect(open, &QPushButton::clicked, this, &ClinicDayWindow::openDay);
    connect(save, &QPushButton::clicked, this, &ClinicDayWindow::saveDay);
    connect(help, &QPushButton::clicked, this, std::move(showHelp));
    connect(m_outputs[0], &QPushButton::clicked, this, &ClinicDayWindow::exportCsv);
    connect(m_outputs[1], &QPushButton::clicked, this, &ClinicDayWindow::print);
    connect(m_outputs[2], &QPushButton::clicked, this, &ClinicDayWindow::savePdf);
    connect(&m_run, &ClinicDayRun::progressed, this, [this](qint64 done, qint64 total) {
        m_progress->setRange(0, int(total));
        m_progress->setValue(int(done));
    });
    connect(&m_run, &ClinicDayRun::finished, this, &ClinicDayWindow::finished);
    connect(&m_session, &PlanningSession::tableChanged, this, &ClinicDayWindow::assumptionsChanged);
    m_source->setText(sourceText());
    setRunning(false);
    restorePlacement();
}

ClinicDayWindow::~ClinicDayWindow()
{
    // Still open when the program ends, the window is destroyed without being hidden first.
    if (isVisible())
        storePlacement();
}

void ClinicDayWindow::restorePlacement()
{
    // The first time, over the window it was opened from, on the screen that one stands on.
    const QWidget *opener = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen *primary = QGuiApplication::primaryScreen();
    const QRect primaryArea = primary ? primary->availableGeometry() : QRect(QPoint(), DesignedSize);
    const QPoint centre = opener ? opener->frameGeometry().center() : primaryArea.center();
    const QScreen *screen = QGuiApplication::screenAt(centre);
    const QRect area = screen ? screen->availableGeometry() : primaryArea;
    const QRect placement = WindowPlacement::restored(PlacementSettings(m_settings, PlacementName).load(),
                                                      WindowPlacement::centredOn(DesignedSize, centre, area));
    move(placement.topLeft());
    resize(placement.size());
}

void ClinicDayWindow::storePlacement()
{
    PlacementSettings(m_settings, PlacementName).store(frameGeometry());
}

void ClinicDayWindow::hideEvent(QHideEvent *event)
{
    storePlacement();
    QWidget::hideEvent(event);
}

QString ClinicDayWindow::sourceText() const
{
    const ScenarioShown scenario = m_scenario();
    const QString name = scenario.path.isEmpty() ? QStringLiteral("the scenario on the main window")
                                                 : QFileInfo(scenario.path).fileName();
    const QString set = m_session.assumptions() == QLatin1String("shipped")
        ? QStringLiteral("the shipped assumptions")
        : QStringLiteral("the assumption set \"%1\"").arg(m_session.assumptions());
    return QStringLiteral("A day of %1, with figures from %2.").arg(name, set);
}

void ClinicDayWindow::run()
{
    m_status->clear();
    m_source->setText(sourceText());
    const std::optional<ClinicDayInputs> inputs = m_form->inputs();
    if (!inputs || !m_session.table())
        return;
    const ScenarioShown scenario = m_scenario();
    std::optional<ScenarioRecord> record;
    try {
        record = m_session.table()->getResultsFor(scenario.inputs);
    } catch (const DataFileError &error) {
        return tell(error.message());
    }
    if (!record)
        return m_status->setText(QStringLiteral("The data file holds no results for this scenario."));
    const ModelParameters parameters = m_session.modelParameters();
    const std::variant<ClinicDayScenario, QString> clinic = ClinicDayScenario::of(scenario.inputs, *record, parameters);
    if (const QString *problem = std::get_if<QString>(&clinic))
        return m_status->setText(*problem);

    const ClinicDayScenario &day = std::get<ClinicDayScenario>(clinic);
    m_form->setPlannedFamiliesPerHour(day.plannedFamiliesPerHour);
    m_pending = {scenario.path, parameters.assumptionSetName(), inputs->planFor(day.plannedFamiliesPerHour), {}};
    const std::vector<rostrel::model::DayPlanProblem> problems = rostrel::model::problemsWith(m_pending.plan);
    m_form->showProblems(problems);
    if (!problems.empty())
        return;
    m_progress->setRange(0, m_pending.plan.replications);
    m_progress->setValue(0);
    setRunning(true);
    m_run.start(day, m_pending.plan);
}

void ClinicDayWindow::finished(ClinicDayRun::Outcome outcome)
{
    setRunning(false);
    switch (outcome) {
    case ClinicDayRun::Outcome::Simulated:
        m_pending.result = m_run.result();
        m_report = m_pending;
        m_results->show(*m_report);
        m_status->setText(QStringLiteral("%1 days simulated.").arg(m_report->plan.replications));
        break;
    case ClinicDayRun::Outcome::Cancelled:
        m_status->setText(m_report ? QStringLiteral("Cancelled; the figures shown are those of the last day run in full.")
                                   : QStringLiteral("Cancelled."));
        break;
    case ClinicDayRun::Outcome::Refused:
        m_form->showProblems(m_run.problems());
        break;
    case ClinicDayRun::Outcome::Failed:
        m_status->setText(m_run.failure());
        break;
    }
    for (QPushButton *output : m_outputs)
        output->setEnabled(m_report.has_value());
}

void ClinicDayWindow::assumptionsChanged()
{
    m_run.cancel();
    m_report.reset();
    m_results->clear(QStringLiteral("Other assumptions are now in use: press Run for the day under them."));
    m_source->setText(sourceText());
    for (QPushButton *output : m_outputs)
        output->setEnabled(false);
}

void ClinicDayWindow::setRunning(bool running)
{
    m_runButton->setEnabled(!running);
    m_cancelButton->setEnabled(running);
    m_progress->setVisible(running);
}

void ClinicDayWindow::openDay()
{
    const QString path = m_dialogs.getOpenFileName(DayFileChoice);
    if (path.isEmpty())
        return;
    const ClinicDayFile::Reading reading = ClinicDayFile::read(path);
    if (!reading.inputs)
        return tell(reading.problem);
    m_form->setInputs(*reading.inputs);
}

void ClinicDayWindow::saveDay()
{
    const std::optional<ClinicDayInputs> inputs = m_form->inputs();
    if (!inputs)
        return;
    const QString path = m_dialogs.getSaveFileName(DayFileChoice);
    if (!path.isEmpty())
        tell(ClinicDayFile::write(path, *inputs));
}

void ClinicDayWindow::exportCsv()
{
    const QString path =
        m_dialogs.getSaveFileName({QStringLiteral("Export CSV"), QStringLiteral("CSV file (*.csv)|*.csv"), QStringLiteral("csv")});
    if (!path.isEmpty())
        tell(ClinicDayCsv::write(path, *m_report));
}

void ClinicDayWindow::print()
{
    if (!m_dialogs.showPrintDialog(m_printer, QStringLiteral("Print Clinic Day")))
        return;
    const WaitCursor hourglass;
    // Printing to a file goes the way of Save as PDF, so that it keeps the same guards.
    if (m_printer.outputFormat() == QPrinter::PdfFormat)
        tell(ClinicDayOutput::writePdf(m_printer.outputFileName(), *m_report));
    else
        tell(ClinicDayOutput::printOn(m_printer, *m_report));
}

void ClinicDayWindow::savePdf()
{
    const QString path =
        m_dialogs.getSaveFileName({QStringLiteral("Save as PDF"), QStringLiteral("PDF file (*.pdf)|*.pdf"), QStringLiteral("pdf")});
    if (!path.isEmpty())
        tell(ClinicDayOutput::writePdf(path, *m_report));
}

void ClinicDayWindow::tell(const QString &failure)
{
    if (!failure.isEmpty())
        m_dialogs.showMessage({failure, QString(), Dialogs::Icon::Warning, Dialogs::Buttons::Ok});
}
