#pragma once

#include "planning/StaffingFinder.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

class Announcement;
class ResultsTable;
class Dialogs;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class Scenario;

// Tools > Find Staffing: the cheapest staffings of the data file that treat the planner's
// target with the scenario's other inputs, and the choice of one of them for the scenario.
class FindStaffingDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FindStaffingDialog)

public:
    // showHelp opens the help topic of this tool.
    FindStaffingDialog(std::shared_ptr<const ResultsTable> table, Scenario &scenario, Dialogs &dialogs,
                       std::function<void()> showHelp, QWidget *parent = nullptr);
    ~FindStaffingDialog() override;

Q_SIGNALS:
    // The scenario now has the chosen staffing; its results are to be shown.
    void staffingUsed();

private:
    void find();
    void showList(const std::vector<StaffingFinder::Staffing> &staffings);
    void tell(const QString &outcome, QWidget *where);
    void useSelected();
    // The caps typed, or nothing after telling which one is no whole number.
    std::optional<StaffingFinder::Caps> caps();

    std::shared_ptr<const ResultsTable> m_table;
    Scenario &m_scenario;
    Dialogs &m_dialogs;
    std::vector<StaffingFinder::Staffing> m_shown;

    QLineEdit *m_target = nullptr;
    QLineEdit *m_maxPhysicians = nullptr;
    QLineEdit *m_maxNurses = nullptr;
    QLineEdit *m_maxOther = nullptr;
    QLabel *m_outcome = nullptr;
    Announcement *m_spokenOutcome = nullptr;
    QTableWidget *m_list = nullptr;
    QPushButton *m_use = nullptr;
};
