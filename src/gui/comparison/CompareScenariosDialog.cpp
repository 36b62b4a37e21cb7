#include "CompareScenariosDialog.h"

#include "commands/ScenarioFileChoice.h"
#include "comparison/ComparisonCsv.h"
#include "ComparisonMarks.h"
#include "ComparisonModel.h"
#include "ComparisonOutput.h"
#include "dialogs/Dialogs.h"
#include "report/WaitCursor.h"
#include "scenario/ScenarioNotesFile.h"
#include "session/PlanningSession.h"
#include "table/DataFileError.h"
#include "table/ResultsTable.h"
#include "widgets/WindowPlacement.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QPushButton *button(const QString &name, const QString &caption, QWidget *parent)
{
    auto *created = new QPushButton(caption, parent);
    created->setObjectName(name);
    return created;
}

} // namespace

CompareScenariosDialog::CompareScenariosDialog(const PlanningSession &session, Dialogs &dialogs,
                                               std::function<void()> showHelp, QWidget *parent)
    : QDialog(parent)
    , m_session(session)
    , m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("CompareScenariosDialog"));
    setWindowTitle(QStringLiteral("Compare Scenarios"));
    m_printer.setPageSize(QPageSize(QPageSize::Letter));

    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(QStringLiteral("Press \"Pin for Comparison\" on See Results to add the scenario shown "
                                            "there, or add saved scenario files: up to %1 side by side.")
                                 .arg(ScenarioComparison::MaxScenarios),
                             this);
    intro->setObjectName(QStringLiteral("lblComparisonIntro"));
    intro->setWordWrap(true);
    layout->addWidget(intro);

    m_model = new ComparisonModel(this);
    m_view = new QTableView(this);
    m_view->setObjectName(QStringLiteral("grdComparison"));
    m_view->setAccessibleName(QStringLiteral("Scenario comparison"));
    m_view->setModel(m_model);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The arrow keys walk the cells; Tab goes on to the buttons rather than round the cells.
    m_view->setTabKeyNavigation(false);
    m_view->verticalHeader()->hide();
    // Rows as high as their text: the comparison is long, and more of it shows at once.
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(m_view, 1);

    m_legend = new QLabel(this);
    m_legend->setObjectName(QStringLiteral("lblComparisonLegend"));
    m_legend->setWordWrap(true);
    layout->addWidget(m_legend);

    auto *columns = new QHBoxLayout;
    QPushButton *add = button(QStringLiteral("cmdAddScenarioFile"), QStringLiteral("&Add Scenario File..."), this);
    m_remove = button(QStringLiteral("cmdRemoveColumn"), QStringLiteral("&Remove Column"), this);
    QPushButton *exportCsvButton = button(QStringLiteral("cmdExportCsv"), QStringLiteral("&Export CSV..."), this);
    QPushButton *printButton = button(QStringLiteral("cmdPrint"), QStringLiteral("&Print..."), this);
    QPushButton *savePdfButton = button(QStringLiteral("cmdSavePdf"), QStringLiteral("&Save as PDF..."), this);
    m_outputs = {exportCsvButton, printButton, savePdfButton};
    columns->addWidget(add);
    columns->addWidget(m_remove);
    columns->addStretch();
    for (QPushButton *output : m_outputs)
        columns->addWidget(output);
    layout->addLayout(columns);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *help = buttons->addButton(QDialogButtonBox::Help);
    help->setObjectName(QStringLiteral("cmdHelp"));
    QPushButton *close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("cmdClose"));
    layout->addWidget(buttons);

    connect(add, &QPushButton::clicked, this, &CompareScenariosDialog::addScenarioFile);
    connect(m_remove, &QPushButton::clicked, this, &CompareScenariosDialog::removeSelectedColumn);
    connect(exportCsvButton, &QPushButton::clicked, this, &CompareScenariosDialog::exportCsv);
    connect(printButton, &QPushButton::clicked, this, &CompareScenariosDialog::print);
    connect(savePdfButton, &QPushButton::clicked, this, &CompareScenariosDialog::savePdf);
    connect(help, &QPushButton::clicked, this, [showHelp = std::move(showHelp)] { showHelp(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this, &CompareScenariosDialog::updateButtons);

    refresh();
    resize(WindowPlacement::fittingSize({820, 640}, parentWidget()));
}

CompareScenariosDialog::~CompareScenariosDialog() = default;

bool CompareScenariosDialog::refuseWhenFull()
{
    if (!m_comparison.isFull())
        return false;
    m_dialogs.showMessage({QStringLiteral("At most %1 scenarios can be compared side by side. Remove a column to "
                                          "add another scenario.")
                               .arg(ScenarioComparison::MaxScenarios),
                           QString(), Dialogs::Icon::Information, Dialogs::Buttons::Ok});
    return true;
}

void CompareScenariosDialog::addScenario(const QString &title, const ScenarioInputs &inputs)
{
    if (refuseWhenFull())
        return;
    std::optional<ScenarioRecord> record;
    try {
        record = m_session.table()->getResultsFor(inputs);
    } catch (const DataFileError &error) {
        tellFailure(error.message());
        return;
    }
    if (!record) {
        // The words the results page uses for a scenario the data file lacks.
        m_dialogs.showMessage({QStringLiteral("Unable to find corresponding results in the table!"), QString(),
                               Dialogs::Icon::None, Dialogs::Buttons::Ok});
        return;
    }
    m_comparison.add({title, inputs, *record, m_session.assumptions()});
    refresh();
}

void CompareScenariosDialog::addScenarioFile()
{
    if (refuseWhenFull())
        return;
    if (const auto opened = ScenarioFileChoice::open(m_dialogs, m_session.table().get(), QStringLiteral("Add Scenario File"))) {
        // A damaged companion costs the column its title only, as it costs File > Open.
        const ScenarioNotes notes = ScenarioNotesFile::read(opened->path).notes;
        addScenario(notes.titleOr(QFileInfo(opened->path).fileName()), opened->key.inputs());
    }
}

void CompareScenariosDialog::removeSelectedColumn()
{
    if (const std::optional<int> scenario = m_model->scenarioOf(m_view->currentIndex().column())) {
        m_comparison.remove(*scenario);
        refresh();
    }
}

void CompareScenariosDialog::exportCsv()
{
    exportAs({QStringLiteral("Export Comparison as CSV"), QStringLiteral("CSV File (*.csv)|*.csv"), QStringLiteral("csv")},
             ComparisonCsv::write);
}

void CompareScenariosDialog::savePdf()
{
    exportAs(
        {QStringLiteral("Save Comparison as PDF"), QStringLiteral("PDF Document (*.pdf)|*.pdf"), QStringLiteral("pdf")},
        ComparisonOutput::writePdf);
}

void CompareScenariosDialog::exportAs(const Dialogs::FileChoice &choice, const Write &write)
{
    const QString path = m_dialogs.getSaveFileName(choice);
    if (path.isEmpty())
        return;
    const WaitCursor hourglass;
    tellFailure(write(path, m_comparison.table()));
}

void CompareScenariosDialog::print()
{
    const ComparisonTable table = m_comparison.table();
    m_printer.setPageOrientation(ComparisonOutput::orientationFor(table, m_printer.pageLayout().pageSize()));
    if (!m_dialogs.showPrintDialog(m_printer, QStringLiteral("Print Comparison")))
        return;
    const WaitCursor hourglass;
    // Printing to a file goes the way of Save as PDF, so that it keeps the same guards.
    if (m_printer.outputFormat() == QPrinter::PdfFormat)
        tellFailure(ComparisonOutput::writePdf(m_printer.outputFileName(), table));
    else
        tellFailure(ComparisonOutput::printOn(m_printer, table));
}

void CompareScenariosDialog::tellFailure(const QString &what)
{
    if (!what.isEmpty())
        m_dialogs.showMessage({what, QString(), Dialogs::Icon::Warning, Dialogs::Buttons::Ok});
}

void CompareScenariosDialog::refresh()
{
    const ComparisonTable table = m_comparison.table();
    m_model->setTable(table);
    m_view->clearSpans();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->isHeading(row))
            m_view->setSpan(row, 0, 1, m_model->columnCount());
    }
    m_legend->setText(table.titles.size() > 1 ? ComparisonMarks::legend(QStringLiteral("Tinted"), table.titles.first())
                                              : QString());
    updateButtons();
}

void CompareScenariosDialog::updateButtons()
{
    const bool any = !m_comparison.scenarios().isEmpty();
    for (QPushButton *output : m_outputs)
        output->setEnabled(any);
    m_remove->setEnabled(m_model->scenarioOf(m_view->currentIndex().column()).has_value());
}
