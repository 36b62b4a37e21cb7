#include "EntryPages.h"

#include "EntryPageLayouts.h"
#include "numbers/Numbers.h"
#include "scenario/Scenario.h"
#include "table/InputChoices.h"
#include "table/ResultsTable.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QScopedValueRollback>

#include <algorithm>
#include <vector>

namespace {

// Every item carries the value the scenario counts it as; a number's item also the amount it
// reads as, which is what the totals add up (1.5 staff on each of 3 shifts are 4.5).
constexpr int AmountRole = Qt::UserRole + 1;

// The lists that hold a count, and the input each one chooses.
struct CountList
{
    int list;
    int ScenarioInputs::*count;
};
constexpr std::array<CountList, 5> CountLists{{{EntryControls::PhysiciansIndex, &ScenarioInputs::physicians},
                                               {EntryControls::NursesIndex, &ScenarioInputs::nurses},
                                               {EntryControls::OtherStaffIndex, &ScenarioInputs::otherStaff},
                                               {EntryControls::RoomSizeIndex, &ScenarioInputs::roomSize},
                                               {EntryControls::ShiftsIndex, &ScenarioInputs::shifts}}};

// A list is open where the data set in use offers a choice. A greyed list says why it cannot
// be changed, and where the data set it follows is made.
void openWhereThereIsAChoice(QComboBox *list)
{
    const bool choice = list->count() > 1;
    list->setEnabled(choice);
    list->setToolTip(choice ? QString()
                            : QStringLiteral("Fixed by the data set in use; see \u201CAbout the model\u201D in Help "
                                             "\u203A Contents"));
}

// Adding the first item selects it; that is no choice of the user's.
void offer(QComboBox *list, const QList<bool> &runs)
{
    const QSignalBlocker blocker(list);
    for (const bool run : runs)
        list->addItem(run ? QStringLiteral("Yes") : QStringLiteral("No"), run);
}

void offer(QComboBox *list, const QList<NumberChoice> &choices, const QString &sign = QString())
{
    const QSignalBlocker blocker(list);
    for (const NumberChoice &choice : choices) {
        list->addItem(choice.text + sign, choice.value);
        list->setItemData(list->count() - 1, choice.amount, AmountRole);
    }
}

// The item that stands for `value`: the one that reads as it exactly, or else the first that
// counts as it (a list may offer 2.5 shifts, which the scenario counts as 2); -1 when there is
// none.
int itemFor(const QComboBox *list, int value)
{
    const int first = list->findData(value);
    for (int item = first; item >= 0 && item < list->count(); ++item) {
        if (list->itemData(item).toInt() == value && list->itemData(item, AmountRole).toDouble() == value)
            return item;
    }
    return first;
}

double amountShownBy(const QComboBox *list)
{
    return list->currentData(AmountRole).toDouble();
}

} // namespace

EntryPages::EntryPages(const std::array<QFrame *, 4> &pages, Scenario &scenario)
    : m_scenario(scenario)
{
    EntryPageLayouts::buildPersonnel(pages[0], m_controls);
    EntryPageLayouts::buildActivities(pages[1], m_controls);
    EntryPageLayouts::buildFamilies(pages[2], m_controls);
    EntryPageLayouts::buildSummary(pages[3], m_controls);

    for (int i = 0; i < EntryControls::ResourceCount; ++i) {
        connect(m_controls.cboResources[i], &QComboBox::currentIndexChanged, this, [this, i](int item) {
            if (item >= 0)
                resourceSelected(i);
        });
    }
    for (QComboBox *list : m_controls.cboPercentages) {
        connect(list, &QComboBox::currentIndexChanged, this, [this](int item) {
            if (item >= 0)
                percentageSelected();
        });
    }
    connect(&m_scenario, &Scenario::inputsChanged, this, &EntryPages::follow);
}

void EntryPages::fill(const ResultsTable &table)
{
    // A new data set brings lists of its own.
    const auto empty = [](QComboBox *list) {
        const QSignalBlocker blocker(list);
        list->clear();
    };
    std::for_each(m_controls.cboResources.begin(), m_controls.cboResources.end(), empty);
    std::for_each(m_controls.cboPercentages.begin(), m_controls.cboPercentages.end(), empty);
    for (const Station station : kAllStations)
        offer(m_controls.stationList(station), InputChoices::stationRuns(table, station));
    for (const CountList &count : CountLists)
        offer(m_controls.cboResources[count.list], InputChoices::count(table, count.count));
    for (int i = 0; i < EntryControls::PercentageCount; ++i)
        offer(m_controls.cboPercentages[i], InputChoices::familyPercentage(table, i), QStringLiteral("%"));

    // The designed widths were measured in a narrower face: a list widens to the right, where
    // every page leaves room, rather than cut its longest item.
    const auto fitItems = [](QComboBox *list) {
        list->resize(std::max(list->width(), list->sizeHint().width()), list->height());
    };
    std::for_each(m_controls.cboResources.begin(), m_controls.cboResources.end(), fitItems);
    std::for_each(m_controls.cboPercentages.begin(), m_controls.cboPercentages.end(), fitItems);
    std::for_each(m_controls.cboResources.begin(), m_controls.cboResources.end(), openWhereThereIsAChoice);
    std::for_each(m_controls.cboPercentages.begin(), m_controls.cboPercentages.end(), openWhereThereIsAChoice);
}

void EntryPages::select(QComboBox *list, int item)
{
    // Selecting the item already shown still counts as a selection.
    if (list->currentIndex() != item) {
        list->setCurrentIndex(item);
        return;
    }
    const auto resource = std::find(m_controls.cboResources.cbegin(), m_controls.cboResources.cend(), list);
    if (resource != m_controls.cboResources.cend())
        resourceSelected(int(resource - m_controls.cboResources.cbegin()));
    else
        percentageSelected();
}

void EntryPages::selectDefaults()
{
    const QScopedValueRollback byProgram(m_selectingByProgram, true);
    for (QComboBox *list : m_controls.cboResources) {
        if (list->count() > 0)
            select(list, 0);
    }
    for (QComboBox *list : m_controls.cboPercentages) {
        if (list->count() > 0)
            select(list, 0);
    }
}

void EntryPages::resourceSelected(int index)
{
    m_controls.lblSummary[index]->setText(m_controls.cboResources[index]->currentText());

    // Totals are kept in doubles: a large clinic's staff-shifts must never wrap around.
    const double shifts = m_controls.cboResources[EntryControls::ShiftsIndex]->currentData().toDouble();
    double perShift = 0;
    for (const StaffType type : kAllStaffTypes) {
        const double staff = amountShownBy(m_controls.staffList(type));
        perShift += staff;
        at(m_controls.staffTotals, type)->setText(Numbers::plainText(staff * shifts));
    }
    const double per24Hours = Numbers::roundHalfEven(perShift * shifts);
    m_controls.lblSummaryTotal[0]->setText(Numbers::plainText(perShift));
    m_controls.lblSummaryTotal[1]->setText(Numbers::plainText(per24Hours));
    m_controls.allStaffTotal->setText(Numbers::plainText(per24Hours));
    Q_EMIT selectionChanged();
    tellScenario();
}

void EntryPages::percentageSelected()
{
    Q_EMIT selectionChanged();
    tellScenario();
}

void EntryPages::tellScenario()
{
    if (!m_selectingByProgram)
        m_scenario.setInputs(inputs());
}

void EntryPages::follow(const ScenarioInputs &inputs)
{
    // The lists already show the inputs they have just given the scenario.
    if (inputs == this->inputs())
        return;
    const QScopedValueRollback byProgram(m_selectingByProgram, true);
    select(inputs);
}

ScenarioInputs EntryPages::inputs() const
{
    ScenarioInputs inputs;
    for (const Station station : kAllStations)
        inputs.stationRuns[inputIndexOf(station)] = m_controls.stationList(station)->currentData().toBool();
    for (const CountList &count : CountLists)
        inputs.*count.count = m_controls.cboResources[count.list]->currentData().toInt();
    for (int i = 0; i < EntryControls::PercentageCount; ++i)
        inputs.familyPercentages[i] = m_controls.cboPercentages[i]->currentData().toInt();
    return inputs;
}

bool EntryPages::select(const ScenarioInputs &inputs)
{
    struct Selection
    {
        QComboBox *list;
        int item;
    };
    std::vector<Selection> selections;
    for (const Station station : kAllStations) {
        QComboBox *list = m_controls.stationList(station);
        selections.push_back({list, list->findData(inputs.runs(station))});
    }
    for (const CountList &count : CountLists) {
        QComboBox *list = m_controls.cboResources[count.list];
        selections.push_back({list, itemFor(list, inputs.*count.count)});
    }
    for (int i = 0; i < EntryControls::PercentageCount; ++i) {
        QComboBox *list = m_controls.cboPercentages[i];
        selections.push_back({list, itemFor(list, inputs.familyPercentages[i])});
    }

    if (std::any_of(selections.cbegin(), selections.cend(), [](const Selection &s) { return s.item < 0; }))
        return false;
    for (const Selection &selection : selections)
        select(selection.list, selection.item);
    return true;
}
