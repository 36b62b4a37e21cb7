#pragma once

#include "EntryControls.h"
#include "scenario/ScenarioInputs.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <array>

class ResultsTable;
class QFrame;
class Scenario;

// The four entry pages: their lists, the summary and totals that follow the lists, and the
// translation between the lists' selections and the scenario's inputs. A choice in a list is
// a change to the scenario; a scenario replaced from outside is shown by the lists.
class EntryPages final : public QObject
{
    Q_OBJECT

public:
    EntryPages(const std::array<QFrame *, 4> &pages, Scenario &scenario);

    // Fills every list from the table's input catalogues, in place of what a table before gave
    // them, and opens those where the table offers a choice.
    void fill(const ResultsTable &table);
    // Selects item 0 of every list.
    void selectDefaults();

    const EntryControls &controls() const { return m_controls; }

Q_SIGNALS:
    // Any list's selection, by the user or by the program: the results shown are another scenario's.
    void selectionChanged();

private:
    // What the lists show, as the scenario's inputs.
    ScenarioInputs inputs() const;
    void resourceSelected(int index);
    void percentageSelected();
    void select(QComboBox *list, int item);
    void follow(const ScenarioInputs &inputs);
    // Selects the items that stand for the inputs. Inputs naming an item that a list does not
    // offer are refused whole, before any selection changes, and false is returned.
    bool select(const ScenarioInputs &inputs);
    void tellScenario();

    EntryControls m_controls;
    Scenario &m_scenario;
    // Set while the program selects items: those selections are nobody's choice.
    bool m_selectingByProgram = false;
};
