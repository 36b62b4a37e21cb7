#include "EntryPages.h"

#include "EntryPageLayouts.h"
#include "numbers/Numbers.h"
#include "scenario/Scenario.h"
#include "table/ResultsTable.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QScopedValueRollback>

#include <algorithm>
#include <vector>

namespace {

// The lists that hold a count, and the input each one chooses.
struct NumberList
{
    int list;
    int ScenarioInputs::*value;
};
constexpr std::array<NumberList, 5> NumberResources{{{0, &ScenarioInputs::physicians},
                                                     {1, &ScenarioInputs::nurses},
                                                     {2, &ScenarioInputs::otherStaff},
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

QString yesNo(const QString &flag)
{
    return flag == QLatin1String("Y") ? QStringLiteral("Yes") : QStringLiteral("No");
}

// A list shows whole numbers, a percentage list with its sign: the leading number is the value.
int valueOf(const QString &itemText)
{
    return int(Numbers::roundHalfEven(Numbers::leading(itemText)));
}

// The item that stands for `value`: the one that reads so, or else the first that counts as
// it (a list may offer 2.5 shifts, which the scenario counts as 2); -1 when there is none.
int itemFor(const QComboBox *list, int value, const QString &sign = QString())
{
    const int exact = list->findText(QString::number(value) + sign, Qt::MatchExactly);
    if (exact >= 0)
        return exact;
    for (int item = 0; item < list->count(); ++item) {
        if (valueOf(list->itemText(item)) == value)
            return item;
    }
    return -1;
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
            if (item >= 0) {
                Q_EMIT percentageSelectionChanged();
                tellScenario();
            }
        });
    }
    connect(&m_scenario, &Scenario::inputsChanged, this, &EntryPages::follow);
}

void EntryPages::fill(const ResultsTable &table)
{
    // Adding the first item selects it; that is no choice of the user's.
    const auto append = [](QComboBox *list, const QString &item) {
        const QSignalBlocker blocker(list);
        list->addItem(item);
    };
    // A new data set brings lists of its own.
    const auto empty = [](QComboBox *list) {
        const QSignalBlocker blocker(list);
        list->clear();
    };
    std::for_each(m_controls.cboResources.begin(), m_controls.cboResources.end(), empty);
    std::for_each(m_controls.cboPercentages.begin(), m_controls.cboPercentages.end(), empty);
    for (int n = 1; n <= ScenarioInputs::StationCount; ++n) {
        for (const QString &flag : *table.getInputValues(n))
            append(m_controls.cboResources[n + 3], yesNo(flag));
    }
    for (int n = 10; n <= 12; ++n) {
        for (const QString &value : *table.getInputValues(n))
            append(m_controls.cboResources[n - 10], value);
    }
    for (const QString &value : *table.getInputValues(13))
        append(m_controls.cboResources[EntryControls::RoomSizeIndex], value);
    for (const QString &value : *table.getInputValues(14))
        append(m_controls.cboResources[EntryControls::ShiftsIndex], value);
    for (int n = 15; n <= 18; ++n) {
        for (const QString &value : *table.getInputValues(n))
            append(m_controls.cboPercentages[n - 15], value + QLatin1Char('%'));
    }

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
    if (list->currentIndex() == item)
        Q_EMIT list->currentIndexChanged(item);
    else
        list->setCurrentIndex(item);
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
    m_controls.lblSummary[index]->setText(resourceText(index));

    // Totals are kept in doubles: a large clinic's staff-shifts must never wrap around.
    const double shifts = Numbers::roundHalfEven(Numbers::leading(resourceText(EntryControls::ShiftsIndex)));
    double perShift = 0;
    for (int i = 0; i < 3; ++i) {
        const double staff = Numbers::leading(resourceText(i));
        perShift += staff;
        m_controls.lblTotals[i]->setText(Numbers::plainText(staff * shifts));
    }
    const double per24Hours = Numbers::roundHalfEven(perShift * shifts);
    m_controls.lblSummaryTotal[0]->setText(Numbers::plainText(perShift));
    m_controls.lblSummaryTotal[1]->setText(Numbers::plainText(per24Hours));
    m_controls.lblTotals[3]->setText(Numbers::plainText(per24Hours));
    Q_EMIT resourceSelectionChanged();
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
    for (int i = 0; i < ScenarioInputs::StationCount; ++i)
        inputs.stationRuns[i] = resourceText(EntryControls::FirstStationIndex + i) == QLatin1String("Yes");
    for (std::size_t i = 0; i < NumberResources.size(); ++i)
        inputs.*NumberResources[i].value = valueOf(resourceText(NumberResources[i].list));
    for (int i = 0; i < EntryControls::PercentageCount; ++i)
        inputs.familyPercentages[i] = valueOf(percentageText(i));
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
    for (int i = 0; i < ScenarioInputs::StationCount; ++i) {
        QComboBox *list = m_controls.cboResources[EntryControls::FirstStationIndex + i];
        selections.push_back({list, list->findText(inputs.stationRuns[i] ? QStringLiteral("Yes") : QStringLiteral("No"),
                                                   Qt::MatchExactly)});
    }
    for (const NumberList &number : NumberResources) {
        QComboBox *list = m_controls.cboResources[number.list];
        selections.push_back({list, itemFor(list, inputs.*number.value)});
    }
    for (int i = 0; i < EntryControls::PercentageCount; ++i) {
        QComboBox *list = m_controls.cboPercentages[i];
        selections.push_back({list, itemFor(list, inputs.familyPercentages[i], QStringLiteral("%"))});
    }

    if (std::any_of(selections.cbegin(), selections.cend(), [](const Selection &s) { return s.item < 0; }))
        return false;
    for (const Selection &selection : selections)
        select(selection.list, selection.item);
    return true;
}

QString EntryPages::resourceText(int index) const
{
    return m_controls.cboResources[index]->currentText();
}

QString EntryPages::percentageText(int index) const
{
    return m_controls.cboPercentages[index]->currentText();
}
