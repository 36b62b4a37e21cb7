#include "ResultsPage.h"

#include "ResultFormatting.h"
#include "ResultGrid.h"
#include "app/Dialogs.h"
#include "resulttables/StationNames.h"
#include "table/DataFileError.h"
#include "table/Numbers.h"
#include "table/ScenarioRecord.h"
#include "table/clsTable.h"
#include "ui/TabStrip.h"

#include <QFrame>
#include <QLabel>

namespace {

// First record field of each table's columns 1 to 3, by grid; T5 has one column, T6 none.
struct GridFields
{
    int grid;
    bool activityNames;
    std::array<int, 3> firstFields;
    int columns;
};
// Filled in this order; T4 (adding one) comes before T3 (removing one) as in the record.
constexpr std::array<GridFields, 5> FilledGrids{{
    {0, false, {20, 29, 38}, 3},
    {1, false, {47, 56, 65}, 3},
    {3, true, {74, 83, 92}, 3},
    {2, true, {101, 110, 119}, 3},
    {4, true, {128, 0, 0}, 1},
}};

struct OtherPosition
{
    const char *position;
    const char *number;
};
constexpr std::array<OtherPosition, 13> OtherPositions{{
    {"Form distribution", "9"},
    {"Vaccine preparation", "2"},
    {"Medical records data entry", "10"},
    {"Clinic manager", "2"},
    {"Supply manager", "2"},
    {"Clinic QA reviewer", "4"},
    {"Security", "20"},
    {"Traffic flow", "2"},
    {"Translator", "1 (per major language)"},
    {"Float staff", "3"},
    {"Contact evaluation", "4"},
    {"EMT", "1"},
    {"IT support", "1"},
}};

const QString NoFigure = QStringLiteral("0000");

} // namespace

ResultsPage::ResultsPage(QFrame &page, Dialogs &dialogs)
    : m_dialogs(dialogs)
{
    buildLayout(page);
}

void ResultsPage::setupResultGrids()
{
    const auto setUp = [](ResultGrid &grid, const QString &header, std::initializer_list<double> widths, double width) {
        const QStringList cells = header.split(QLatin1Char('\t'));
        for (int col = 0; col < cells.size(); ++col)
            grid.setTextMatrix(0, col, cells[col]);
        int col = 0;
        for (double twips : widths)
            grid.setColWidth(col++, twips);
        grid.setWidth(width);
    };
    for (int i = 0; i < 4; ++i) {
        setUp(*m_grids[i], QStringLiteral("Station description\tPhysicians\tNurses\tOther staff"),
              {2300, 1200, 1200, 1400}, 6100);
    }
    setUp(*m_grids[4], QStringLiteral("Station description\tAverage time"), {2300, 2000}, 4300);
    setUp(*m_grids[5], QStringLiteral("Position\tNumber per shift"), {2300, 3000}, 5300);
}

bool ResultsPage::showResults(clsTable &table, const QByteArray &key, const QString &staffAvailableCaption)
{
    QString failure;
    try {
        table.getResultsFor(key);
        if (table.Key() != key)
            failure = QStringLiteral("Unable to find corresponding results in the table!");
    } catch (const DataFileError &error) {
        failure = error.message();
    }

    clearAll();
    if (!failure.isEmpty()) {
        // Another scenario's record must never be shown as if it belonged to this one.
        m_dialogs.showMessage({failure, QString(), Dialogs::Icon::None, Dialogs::Buttons::Ok});
    } else {
        fillFromRecord(table);
        m_lblStaffPerShift[1]->setText(staffAvailableCaption);
    }
    selectTab(0);
    return failure.isEmpty();
}

void ResultsPage::clearAll()
{
    for (ResultGrid *grid : m_grids)
        grid->clearToHeader();
    m_lblMaxPeople->setText(NoFigure);
    for (QLabel *figure : m_lblStaffPerShift)
        figure->setText(NoFigure);
}

void ResultsPage::fillFromRecord(const clsTable &table)
{
    for (int station = 0; station < StationCount; ++station) {
        for (const GridFields &fields : FilledGrids) {
            QStringList cells{fields.activityNames ? StationNames::activity(station) : StationNames::position(station)};
            for (int col = 0; col < fields.columns; ++col)
                cells << table.getColumn(fields.firstFields[col] + station);
            m_grids[fields.grid]->AddItem(cells.join(QLatin1Char('\t')), station + 1);
        }
    }
    for (const GridFields &fields : FilledGrids) {
        for (int col = 1; col <= fields.columns; ++col)
            m_grids[fields.grid]->setColAlignment(col, ResultGrid::AlignCentreCentre);
    }
    ResultFormatting::formatResultGrid(*m_grids[0], true);
    for (int i : {1, 2, 3, 4})
        ResultFormatting::formatResultGrid(*m_grids[i], false);

    ResultGrid &t6 = *m_grids[5];
    for (std::size_t row = 0; row < OtherPositions.size(); ++row) {
        t6.AddItem(QString::fromLatin1(OtherPositions[row].position) + QLatin1Char('\t')
                       + QString::fromLatin1(OtherPositions[row].number),
                   int(row) + 1);
    }
    t6.setColAlignment(1, ResultGrid::AlignCentreCentre);
    ResultFormatting::formatResultGrid(t6, true);
    for (ResultGrid *grid : m_grids)
        grid->widenToContents();

    m_lblMaxPeople->setText(Numbers::plainText(Numbers::roundHalfEven(Numbers::leading(table.getColumn(18)))));
    m_lblStaffPerShift[0]->setText(table.getColumn(19));
}

int ResultsPage::selectedTab() const
{
    return m_reportTabs->selectedIndex();
}

void ResultsPage::selectTab(int index)
{
    m_reportTabs->select(index);
}

void ResultsPage::showFrame(int index)
{
    for (int i = 0; i < GridCount; ++i) {
        if (i == index) {
            m_frames[i]->show();
            m_frames[i]->setGeometry(m_reportTabs->clientArea());
        } else {
            m_frames[i]->hide();
        }
    }
}

void ResultsPage::showSelectedFrame()
{
    for (QFrame *frame : m_frames)
        frame->hide();
    fitSelectedFrame();
    m_frames[std::max(0, selectedTab())]->show();
}

void ResultsPage::fitSelectedFrame()
{
    m_frames[std::max(0, selectedTab())]->setGeometry(m_reportTabs->clientArea());
}

QString ResultsPage::maxPeopleCaption() const
{
    return m_lblMaxPeople->text();
}

QString ResultsPage::staffUsedCaption() const
{
    return m_lblStaffPerShift[0]->text();
}
