/*
 * Dialog that searches for staffings that treat a target number of people in 24 hours, keeping the
 * rest of the scenario's inputs as they are. find reads and checks the target and the three
 * optional per-shift caps. It then asks StaffingFinder, with the shared table and the scenario's
 * current inputs. Depending on the result, it shows the staffings that reach the target, the
 * closest one with the shortfall's reason, or the reason alone. The rows shown are kept in m_shown
 * in list order, so useSelected can hand the chosen row's inputs to the scenario. tell reports
 * each outcome in the label, in the focus target's accessible description and, when focus stays
 * put, as an announcement.
 */
#include "FindStaffingDialog.h"

#include "dialogs/Dialogs.h"
#include "KeptInputs.h"
#include "planning/StaffingColumns.h"
#include "planning/StaffingShortfall.h"
#include "planning/StaffingTarget.h"
#include "scenario/Scenario.h"
#include "table/DataFileError.h"
#include "table/ResultsTable.h"
#include "widgets/Announcement.h"
#include "widgets/FocusToldLineEdit.h"
#include "widgets/Placeholder.h"
#include "widgets/WindowPlacement.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QLineEdit *numberField(const QString &name, QWidget *parent)
{
    auto *field = new FocusToldLineEdit(parent);
    field->setObjectName(name);
    return field;
}

} // namespace

FindStaffingDialog::FindStaffingDialog(std::shared_ptr<const ResultsTable> table, Scenario &scenario, Dialogs &dialogs,
                                       std::function<void()> showHelp, QWidget *parent)
    : QDialog(parent)
    , m_table(std::move(table))
    , m_scenario(scenario)
    , m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("FindStaffingDialog"));
    setWindowTitle(QStringLiteral("Find Staffing"));

    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    m_target = numberField(QStringLiteral("txtTarget"), this);
    setPlaceholder(m_target, QStringLiteral("e.g. 20000"));
    form->addRow(QStringLiteral("People to treat in 24 hrs:"), m_target);
    m_maxPhysicians = numberField(QStringLiteral("txtMaxPhysicians"), this);
    m_maxNurses = numberField(QStringLiteral("txtMaxNurses"), this);
    m_maxOther = numberField(QStringLiteral("txtMaxOther"), this);
    for (QLineEdit *cap : {m_maxPhysicians, m_maxNurses, m_maxOther})
        setPlaceholder(cap, QStringLiteral("no limit"));
    form->addRow(QStringLiteral("At most physicians per shift:"), m_maxPhysicians);
    form->addRow(QStringLiteral("At most nurses per shift:"), m_maxNurses);
    form->addRow(QStringLiteral("At most other staff per shift:"), m_maxOther);
    // Said by a screen reader on reaching the field, placeholder or not.
    m_target->setAccessibleName(QStringLiteral("People to treat in 24 hours"));
    m_maxPhysicians->setAccessibleName(QStringLiteral("At most physicians per shift"));
    m_maxNurses->setAccessibleName(QStringLiteral("At most nurses per shift"));
    m_maxOther->setAccessibleName(QStringLiteral("At most other staff per shift"));
    layout->addLayout(form);

    auto *kept = new QGroupBox(QStringLiteral("Kept from the scenario"), this);
    auto *keptLayout = new QVBoxLayout(kept);
    // The description is made once, when the dialog is built; find reads the scenario's inputs
    // afresh on every search.
    auto *keptInputs = new QLabel(KeptInputs::describe(m_scenario.inputs()), kept);
    keptInputs->setObjectName(QStringLiteral("lblKeptInputs"));
    keptInputs->setTextInteractionFlags(Qt::TextSelectableByMouse);
    keptLayout->addWidget(keptInputs);
    auto *note = new QLabel(QStringLiteral("To search for another clinic, close this window and change these on the "
                                           "Enter Activities, Enter Personnel and Enter % of Families pages."),
                            kept);
    note->setObjectName(QStringLiteral("lblKeptNote"));
    note->setWordWrap(true);
    keptLayout->addWidget(note);
    layout->addWidget(kept);

    auto *findButton = new QPushButton(QStringLiteral("&Find"), this);
    findButton->setObjectName(QStringLiteral("cmdFind"));
    // As the default button, Find is pressed by Enter in any of the fields.
    findButton->setDefault(true);
    layout->addWidget(findButton, 0, Qt::AlignLeft);

    m_outcome = new QLabel(this);
    m_outcome->setObjectName(QStringLiteral("lblOutcome"));
    m_outcome->setWordWrap(true);
    // Speaks an outcome when moving the focus would not bring it to a screen reader; see tell.
    m_spokenOutcome = new Announcement(this);
    layout->addWidget(m_outcome);

    const QStringList headers = StaffingColumns::headers();
    // The column count comes from the headers, and each row's cells come from
    // StaffingColumns::cells, so the two must agree.
    m_list = new QTableWidget(0, int(headers.size()), this);
    m_list->setObjectName(QStringLiteral("grdStaffings"));
    m_list->setAccessibleName(QStringLiteral("Staffings found"));
    m_list->setHorizontalHeaderLabels(headers);
    // Rows are read-only and are selected whole, one at a time, so selectedRows gives at most one
    // row for useSelected.
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // The arrow keys walk the rows; Tab goes on to the buttons rather than round the cells.
    m_list->setTabKeyNavigation(false);
    m_list->verticalHeader()->hide();
    m_list->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(m_list, 1);

    auto *buttons = new QDialogButtonBox(this);
    m_use = buttons->addButton(QStringLiteral("&Use this staffing"), QDialogButtonBox::AcceptRole);
    m_use->setObjectName(QStringLiteral("cmdUse"));
    // Use stays disabled until a row is selected. showList disables it again whenever the rows are
    // replaced.
    m_use->setEnabled(false);
    QPushButton *help = buttons->addButton(QDialogButtonBox::Help);
    help->setObjectName(QStringLiteral("cmdHelp"));
    QPushButton *close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("cmdClose"));
    layout->addWidget(buttons);

    connect(findButton, &QPushButton::clicked, this, &FindStaffingDialog::find);
    connect(m_use, &QPushButton::clicked, this, &FindStaffingDialog::useSelected);
    // The lambda owns the moved help callback for as long as the connection lasts.
    connect(help, &QPushButton::clicked, this, [showHelp = std::move(showHelp)] { showHelp(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &QTableWidget::itemSelectionChanged, this,
            [this] { m_use->setEnabled(!m_list->selectionModel()->selectedRows().isEmpty()); });
    resize(WindowPlacement::fittingSize({760, 560}, parentWidget()));
}

FindStaffingDialog::~FindStaffingDialog() = default;

// An empty field means no limit and leaves its cap unset. The first field that parseCap refuses
// stops the loop with a message focused on that field, and nullopt is returned, so the later
// fields are not checked. Text is trimmed first, so " 12 " is read as "12".
std::optional<StaffingFinder::Caps> FindStaffingDialog::caps()
{
    StaffingFinder::Caps caps;
    const std::array<std::pair<QLineEdit *, std::optional<int> *>, 3> fields{{
        {m_maxPhysicians, &caps.physicians},
        {m_maxNurses, &caps.nurses},
        {m_maxOther, &caps.otherStaff},
    }};
    for (const auto &[field, cap] : fields) {
        const QString text = field->text().trimmed();
        if (text.isEmpty())
            continue;
        *cap = StaffingTarget::parseCap(text);
        if (!*cap) {
            tell(QStringLiteral("A limit must be a whole number of 0 or more, or left empty: '%1' is not.").arg(text),
                 field);
            return std::nullopt;
        }
    }
    return caps;
}

void FindStaffingDialog::find()
{
    // Clearing the rows first means a refused target, a refused cap or a data-file error leaves no
    // rows from an earlier search behind, and Use disabled.
    showList({});
    const QString targetText = m_target->text().trimmed();
    const std::optional<int> target = StaffingTarget::parseTarget(targetText);
    if (!target) {
        tell(QStringLiteral("Please enter the number of people to treat in 24 hours as a whole number above 0, "
                            "such as 20000."),
             m_target);
        return;
    }
    const std::optional<StaffingFinder::Caps> limits = caps();
    if (!limits)
        return;

    // The request pairs the scenario's current inputs with the target and the caps; StaffingFinder
    // varies the staffing within these.
    const StaffingFinder::Request request{m_scenario.inputs(), *target, *limits};
    StaffingFinder::Result result;
    QString shortfall;
    // A data-file error may come from the search or from the shortfall reason, since both read the
    // table. It is shown as a warning, and the list stays empty.
    try {
        result = StaffingFinder::find(*m_table, request);
        // A shortfall reason is worked out only when the target is not reached.
        if (!result.reached())
            shortfall = StaffingShortfall::reason(*m_table, request, result);
    } catch (const DataFileError &error) {
        m_dialogs.showMessage({error.message(), QString(), Dialogs::Icon::Warning, Dialogs::Buttons::Ok});
        return;
    }
    if (result.reached()) {
        // The rows appear in the order StaffingFinder returns them, and the message calls that
        // order cheapest first. Focus goes to the list so a choice can be made.
        showList(result.reaching);
        tell(QStringLiteral("Staffings that treat %1 people in 24 hours, cheapest first:").arg(*target), m_list);
    } else if (result.closest) {
        // Only the single closest staffing is listed, after the reason it falls short.
        showList({*result.closest});
        tell(QStringLiteral("No staffing treats %1 people in 24 hours. %2 The closest is:").arg(*target).arg(shortfall),
             m_list);
    } else {
        // With nothing to list, the reason alone is told and focus returns to the target field.
        tell(shortfall, m_target);
    }
}

// The outcome shows above the list; a planner who listens hears it where the focus goes,
// which is the list when there is one to choose from and otherwise the field to mend.
void FindStaffingDialog::tell(const QString &outcome, QWidget *where)
{
    m_outcome->setText(outcome);
    // Where the focus stays, no move brings the outcome to the reader: it is announced.
    if (where->hasFocus())
        m_spokenOutcome->announce(outcome);
    // Only the field that takes the focus carries the outcome as its accessible description. The
    // others are cleared, so an earlier outcome is not read out again.
    for (QWidget *field : std::initializer_list<QWidget *>{m_target, m_maxPhysicians, m_maxNurses, m_maxOther, m_list})
        field->setAccessibleDescription(field == where ? outcome : QString());
    where->setFocus();
}

// m_shown is replaced together with the rows, so row i of the table is always m_shown[i]. An empty
// vector clears both.
void FindStaffingDialog::showList(const std::vector<StaffingFinder::Staffing> &staffings)
{
    m_shown = staffings;
    m_list->setRowCount(int(staffings.size()));
    for (int row = 0; row < int(staffings.size()); ++row) {
        const QStringList cells = StaffingColumns::cells(staffings[row]);
        for (int column = 0; column < int(cells.size()); ++column)
            m_list->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    // New rows carry no selection yet, so Use waits for one.
    m_use->setEnabled(false);
}

void FindStaffingDialog::useSelected()
{
    // With single-row selection, first() is the one chosen row, and its number indexes m_shown
    // directly.
    const QModelIndexList selected = m_list->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return;
    // The file, if any, still holds the old staffing: the scenario stays named after it and
    // is marked changed, so Save asks before anything is lost.
    m_scenario.setInputs(m_shown[selected.first().row()].inputs);
    // staffingUsed is emitted before accept, while the dialog is still open.
    Q_EMIT staffingUsed();
    accept();
}
