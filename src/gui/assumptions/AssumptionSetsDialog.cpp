/*
 * Lists the assumption sets and acts on the one selected. refill rebuilds m_entries and the tree
 * together from the shipped parameter file, the shipped sets folder and the store, so row i of the
 * list shows m_entries[i], which selected and rename depend on. updateButtons follows the current
 * row. Use copies the chosen entry, closes the dialog and emits useRequested; rename and delete go
 * to the store and export writes a file, each reporting a problem in a box titled like the dialog.
 * After a store change refill runs, so pointers into m_entries taken earlier are no longer valid.
 */
#include "AssumptionSetsDialog.h"

#include "assumptions/AssumptionFile.h"
#include "assumptions/ParameterFileText.h"
#include "dialogs/Dialogs.h"
#include "program/RuntimeFiles.h"
#include "widgets/DialogButton.h"
#include "widgets/WindowPlacement.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const Dialogs::FileChoice kSetFiles{QStringLiteral("Export Assumption Set"),
                                    QStringLiteral("Clinic parameters (*.ini)|*.ini"), QStringLiteral("ini")};

QString computedOn(const QDateTime &when)
{
    // Uses the system locale's short format, so the same time can read differently on differently
    // set-up machines.
    return QLocale().toString(when, QLocale::ShortFormat);
}

QString describe(const AssumptionSetsDialog::Entry &entry)
{
    using Kind = AssumptionSetsDialog::Entry::Kind;
    switch (entry.kind) {
    case Kind::Shipped:
        return QStringLiteral("Comes with the program");
    case Kind::Documented:
        return QStringLiteral("Comes with the program; its data is computed when first used");
    case Kind::InUse:
        return QStringLiteral("In use; computed %1").arg(computedOn(entry.kept.computed));
    case Kind::Kept:
        return QStringLiteral("Kept; computed %1").arg(computedOn(entry.kept.computed));
    }
    // Reached only for a value outside the four kinds, all of which the switch returns for.
    return {};
}

std::vector<AssumptionSetsDialog::Entry> documentedSets()
{
    std::vector<AssumptionSetsDialog::Entry> documented;
    const QDir folder(RuntimeFiles::shippedSetsFolder());
    // Sorted by file name, so the documented sets follow the shipped entry in file-name order.
    for (const QString &file : folder.entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name)) {
        // A documented set the model cannot read is no choice to offer.
        const AssumptionFile::ReadResult read = AssumptionFile::read(folder.filePath(file));
        if (read.set)
            documented.push_back({AssumptionSetsDialog::Entry::Kind::Documented, {folder.filePath(file), *read.set, {}}});
    }
    return documented;
}

} // namespace

AssumptionSetsDialog::AssumptionSetsDialog(const AssumptionStore &store, Dialogs &dialogs, QWidget *parent)
    : QDialog(parent)
    , m_store(store)
    , m_dialogs(dialogs)
    , m_list(new QTreeWidget(this))
    , m_use(dialogButton(QStringLiteral("&Use"), QStringLiteral("btnUseSet"), this))
    , m_rename(dialogButton(QStringLiteral("&Rename"), QStringLiteral("btnRenameSet"), this))
    , m_export(dialogButton(QStringLiteral("&Export..."), QStringLiteral("btnExportSet"), this))
    , m_delete(dialogButton(QStringLiteral("&Delete..."), QStringLiteral("btnDeleteSet"), this))
{
    setObjectName(QStringLiteral("frmAssumptionSets"));
    setWindowTitle(QStringLiteral("Assumption Sets"));
    resize(WindowPlacement::fittingSize({640, 360}, parent));

    auto *label = new QLabel(QStringLiteral("&Sets to plan with:"), this);
    label->setBuddy(m_list);
    m_list->setObjectName(QStringLiteral("lstAssumptionSets"));
    m_list->setAccessibleName(QStringLiteral("Assumption sets"));
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("What it is")});
    // The name column takes the spare width and the description fits its text; without turning
    // stretchLastSection off, the last column would stretch as well.
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // Only the Rename button starts an edit, so that a double-click means Use.
    m_list->setEditTriggers(QAbstractItemView::EditKeyPressed);

    QPushButton *help = dialogButton(QStringLiteral("&Help"), QStringLiteral("btnHelp"), this);
    QPushButton *close = dialogButton(QStringLiteral("Close"), QStringLiteral("btnClose"), this);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *each : {m_use, m_rename, m_export, m_delete, help})
        buttons->addWidget(each);
    buttons->addStretch();
    buttons->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);

    connect(m_list, &QTreeWidget::currentItemChanged, this, &AssumptionSetsDialog::updateButtons);
    // Activating a row goes through useSelected, the same gate as the Use button, so a disabled
    // Use also blocks activation.
    connect(m_list, &QTreeWidget::itemActivated, this, &AssumptionSetsDialog::useSelected);
    // itemChanged fires for every change to an item, but refill silences the list while it builds
    // rows, so only the planner's edits reach rename.
    connect(m_list, &QTreeWidget::itemChanged, this, &AssumptionSetsDialog::rename);
    connect(m_use, &QPushButton::clicked, this, &AssumptionSetsDialog::useSelected);
    // Rename is enabled only for rows refill marks editable, so editItem is only asked of an own
    // set.
    connect(m_rename, &QPushButton::clicked, this, [this] { m_list->editItem(m_list->currentItem(), 0); });
    connect(m_export, &QPushButton::clicked, this, &AssumptionSetsDialog::exportSelected);
    connect(m_delete, &QPushButton::clicked, this, &AssumptionSetsDialog::deleteSelected);
    connect(help, &QPushButton::clicked, this, &AssumptionSetsDialog::helpRequested);
    connect(close, &QPushButton::clicked, this, &AssumptionSetsDialog::reject);

    refill();
}

void AssumptionSetsDialog::refill()
{
    m_entries.clear();
    const ParameterFileText::ReadResult shipped =
        ParameterFileText::read(QDir(RuntimeFiles::shippedFolder()).filePath(RuntimeFiles::parameterFileName()));
    // The shipped row is always first; when its file cannot be read its parameter text is empty,
    // which keeps Export off for it.
    m_entries.push_back({Entry::Kind::Shipped,
                         {RuntimeFiles::shippedFolder(),
                          {QStringLiteral("Shipped assumptions"), shipped.text.value_or(QByteArray())},
                          {}}});
    for (Entry &documented : documentedSets())
        m_entries.push_back(std::move(documented));
    // An own set counts only if the store has no reason to pass it over; otherwise it gets no
    // in-use row and the shipped row shows as in use.
    m_ownSetInUse = m_store.inUse() && m_store.unusableBecause().isEmpty();
    if (m_ownSetInUse) {
        // Its computed time is the data file's last modification time.
        const QFileInfo data(m_store.dataFilePath());
        m_entries.push_back({Entry::Kind::InUse, {m_store.folder(), *m_store.inUse(), data.lastModified()}});
    }
    for (AssumptionLibrary::KeptSet &kept : m_store.library().sets())
        m_entries.push_back({Entry::Kind::Kept, std::move(kept)});

    // Blocks itemChanged while fonts and texts are set and currentItemChanged from setCurrentItem,
    // so updateButtons is called once at the end instead.
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    for (const Entry &entry : m_entries) {
        auto *item = new QTreeWidgetItem(m_list, {entry.kept.set.name, describe(entry)});
        // Exactly one row is bold and current: the in-use row when an own set is usable, else the
        // shipped row.
        const bool inUse = entry.kind == Entry::Kind::InUse || (entry.kind == Entry::Kind::Shipped && !m_ownSetInUse);
        if (inUse) {
            QFont bold = item->font(0);
            bold.setBold(true);
            item->setFont(0, bold);
            m_list->setCurrentItem(item);
        }
        if (entry.kind == Entry::Kind::Shipped && inUse)
            item->setText(1, QStringLiteral("In use; comes with the program"));
        // Only own sets get the editable flag, so the edit key cannot open a shipped or documented
        // name for editing.
        if (entry.kind == Entry::Kind::InUse || entry.kind == Entry::Kind::Kept)
            item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    updateButtons();
}

const AssumptionSetsDialog::Entry *AssumptionSetsDialog::selected() const
{
    const int row = m_list->indexOfTopLevelItem(m_list->currentItem());
    // The row index is the entry index; with no current item the row is -1 and the result null.
    return row >= 0 && std::size_t(row) < m_entries.size() ? &m_entries[std::size_t(row)] : nullptr;
}

void AssumptionSetsDialog::updateButtons()
{
    const Entry *entry = selected();
    const bool own = entry && (entry->kind == Entry::Kind::InUse || entry->kind == Entry::Kind::Kept);
    const bool shippedInUse = entry && entry->kind == Entry::Kind::Shipped && !m_ownSetInUse;
    // Besides needing a row, Use is off for the set already in use: the in-use row, or the shipped
    // row while no own set is usable.
    m_use->setEnabled(entry && entry->kind != Entry::Kind::InUse && !shippedInUse);
    m_rename->setEnabled(own);
    // Export needs parameter text, which the shipped row lacks when its file could not be read.
    m_export->setEnabled(entry && !entry->kept.set.parameterText.isEmpty());
    m_delete->setEnabled(entry && entry->kind == Entry::Kind::Kept);
}

void AssumptionSetsDialog::useSelected()
{
    const Entry *entry = selected();
    if (!entry || !m_use->isEnabled())
        return;
    // Copied so the emitted entry does not refer into m_entries of the dialog that accept() has
    // just closed.
    const Entry chosen = *entry;
    accept();
    Q_EMIT useRequested(chosen);
}

void AssumptionSetsDialog::rename(QTreeWidgetItem *item)
{
    const int row = m_list->indexOfTopLevelItem(item);
    if (row < 0 || std::size_t(row) >= m_entries.size())
        return;
    const Entry *entry = &m_entries[std::size_t(row)];
    // Trims the typed name, collapses inner runs of whitespace and cuts it to ShownNameLength
    // characters; e.g. "  Fall   plan " becomes "Fall plan".
    const QString name = item->text(0).simplified().left(AssumptionSet::ShownNameLength);
    // Nothing reaches the store for an empty or unchanged name; refill puts the stored name back
    // in the row.
    if (name.isEmpty() || name == entry->kept.set.name) {
        refill();
        return;
    }
    const QString problem = entry->kind == Entry::Kind::InUse ? m_store.renameInUse(name)
                                                               : m_store.renameKept(entry->kept, name);
    // Read before refill, which clears m_entries and so invalidates entry.
    const bool inUse = entry->kind == Entry::Kind::InUse;
    // The list is rebuilt whether or not the store accepted the name, so the row shows the name
    // actually stored.
    refill();
    if (!problem.isEmpty())
        tellProblem(problem);
    else if (inUse)
        Q_EMIT inUseRenamed();
}

void AssumptionSetsDialog::exportSelected()
{
    const Entry *entry = selected();
    if (!entry)
        return;
    const AssumptionSet set = entry->kept.set;
    const QString path = m_dialogs.getSaveFileName(kSetFiles);
    // An empty path means the file dialog was cancelled; nothing is written.
    if (path.isEmpty())
        return;
    if (const QString problem = AssumptionFile::write(set, path); !problem.isEmpty())
        tellProblem(problem);
}

void AssumptionSetsDialog::deleteSelected()
{
    const Entry *entry = selected();
    if (!entry || entry->kind != Entry::Kind::Kept)
        return;
    // Copied because refill, after the removal, rebuilds m_entries.
    const AssumptionLibrary::KeptSet kept = entry->kept;
    const QString question = QStringLiteral("Delete the assumption set \"%1\" and the data computed from it?\r\nThis "
                                            "cannot be undone; export the set first to keep its values.")
                                 .arg(AssumptionSet::shown(kept.set.name));
    if (m_dialogs.showMessage({question, windowTitle(), Dialogs::Icon::Question, Dialogs::Buttons::YesNo})
        != Dialogs::Answer::Yes)
        return;
    const QString problem = m_store.removeKept(kept);
    refill();
    if (!problem.isEmpty())
        tellProblem(problem);
}

void AssumptionSetsDialog::tellProblem(const QString &problem)
{
    m_dialogs.showMessage({problem, windowTitle(), Dialogs::Icon::Critical, Dialogs::Buttons::Ok});
}
