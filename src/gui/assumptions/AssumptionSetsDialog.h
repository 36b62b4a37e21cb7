#pragma once

#include "assumptions/AssumptionLibrary.h"
#include "assumptions/AssumptionStore.h"

#include <QDialog>

#include <vector>

class Dialogs;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// Tools > Assumption Sets: every set the planner can plan with, in one list: the shipped set,
// the documented sets that come with the program (computed when first used), the set in use
// and the sets kept from before. A kept set goes back into use at once; renaming, exporting and
// deleting (after asking) happen here; a set leaves the disk only by Delete.
class AssumptionSetsDialog final : public QDialog
{
    Q_OBJECT

public:
    struct Entry
    {
        enum class Kind { Shipped, Documented, InUse, Kept };
        Kind kind = Kind::Shipped;
        AssumptionLibrary::KeptSet kept; // its set is the documented one for Documented
    };

    AssumptionSetsDialog(const AssumptionStore &store, Dialogs &dialogs, QWidget *parent = nullptr);

Q_SIGNALS:
    // The planner chose this set to plan with; the dialog has closed.
    void useRequested(const AssumptionSetsDialog::Entry &entry);
    // The name of the set in use changed, so every caption that names it must follow.
    void inUseRenamed();
    void helpRequested();

private:
    void refill();
    const Entry *selected() const;
    void updateButtons();
    void useSelected();
    void rename(QTreeWidgetItem *item);
    void exportSelected();
    void deleteSelected();
    void tellProblem(const QString &problem);

    const AssumptionStore &m_store;
    Dialogs &m_dialogs;
    std::vector<Entry> m_entries;
    // A set of the planner's own may stand under the name yet be passed over as unreadable.
    bool m_ownSetInUse = false;
    QTreeWidget *m_list;
    QPushButton *m_use;
    QPushButton *m_rename;
    QPushButton *m_export;
    QPushButton *m_delete;
};
