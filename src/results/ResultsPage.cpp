/*
 * Fills the results page's grids and figure labels from a scenario's record. showResults looks up
 * the record by key and always clears the grids and labels first. It then either fills them
 * through showTable and showRow or shows why it could not, and finally selects the first tab. The
 * tab strip and the frames holding the grids are kept in step: the frame shown is the selected
 * tab's, sized to the strip's client area.
 */
#include "ResultsPage.h"

#include "ResultColumns.h"
#include "ResultGrid.h"
#include "app/Dialogs.h"
#include "resulttables/ResultTables.h"
#include "table/DataFileError.h"
#include "table/Numbers.h"
#include "table/ScenarioRecord.h"
#include "table/clsTable.h"
#include "ui/Colours.h"
#include "ui/TabStrip.h"

#include <QFrame>
#include <QLabel>

namespace {

// Placeholder shown in the figure labels while no results are shown.
const QString NoFigure = QStringLiteral("0000");

void showRow(ResultGrid &grid, int row, const ResultRow &cells)
{
    grid.setRow(row);
    for (int col = 0; col < cells.size(); ++col) {
        const ResultCell &cell = cells[col];
        grid.setTextMatrix(row, col, cell.text);
        grid.setCol(col);
        // Each cell's Qt alignment becomes a grid code; an alignment the codes cannot express
        // becomes general.
        grid.setCellAlignment(ResultGrid::alignmentCode(cell.alignment));
        if (cell.bold)
            grid.setCellFontBold(true);
        if (cell.highlighted) {
            grid.setCellForeColor(Colours::red());
            // Red alone would tell nothing to someone who cannot see it.
            grid.setCellDescription(QStringLiteral("High utilization: 80% or above, needs frequent breaks"));
        }
    }
}

void showTable(ResultGrid &grid, const ResultTable &table)
{
    // One row for the header plus one per result row; rows left from an earlier showing are
    // dropped.
    grid.setRows(1 + int(table.rows.size()));
    showRow(grid, 0, table.header);
    for (int row = 0; row < table.rows.size(); ++row)
        showRow(grid, row + 1, table.rows[row]);
    // A later showing that finds no row clears the table to its header, whose figure
    // columns then keep this alignment.
    for (int col = 1; col < grid.Cols(); ++col)
        grid.setColAlignment(col, ResultGrid::AlignCentreCentre);
    // Widens on screen only; the twips widths set in setupResultGrids stay for printing.
    grid.widenToContents();
}

} // namespace

ResultsPage::ResultsPage(QFrame &page, Dialogs &dialogs)
    : m_dialogs(dialogs)
{
    buildLayout(page);
}

void ResultsPage::setupResultGrids()
{
    // Header texts and twips widths come from ResultTables and ResultColumns by grid index.
    for (int i = 0; i < GridCount; ++i) {
        ResultGrid &grid = *m_grids[i];
        const QStringList headers = ResultTables::headers(i);
        for (int col = 0; col < headers.size(); ++col)
            grid.setTextMatrix(0, col, headers[col]);
        const QList<double> widths = ResultColumns::widths(i);
        for (int col = 0; col < widths.size(); ++col)
            grid.setColWidth(col, widths[col]);
        grid.setWidth(ResultColumns::tableWidth(i));
    }
}

bool ResultsPage::showResults(const clsTable &table, const QByteArray &key, const QString &staffAvailableCaption)
{
    std::optional<ScenarioRecord> record;
    QString failure;
    try {
        // A key that does not parse leaves the record empty, which gives the not-found message
        // without reading the table.
        if (const std::optional<ScenarioKey> scenario = ScenarioKey::fromBytes(key))
            record = table.getResultsFor(*scenario);
        if (!record)
            failure = QStringLiteral("Unable to find corresponding results in the table!");
    } catch (const DataFileError &error) {
        // A data file error replaces the not-found message with the error's own text.
        failure = error.message();
    }

    // Clearing comes first in both cases, so a failed lookup leaves only headers and placeholders.
    clearAll();
    if (record) {
        fillFromRecord(*record);
        // The second staff label shows the caller's caption, which is set only when a record was
        // found.
        m_lblStaffPerShift[1]->setText(staffAvailableCaption);
    } else {
        // Another scenario's record must never be shown as if it belonged to this one.
        m_dialogs.showMessage({failure, QString(), Dialogs::Icon::None, Dialogs::Buttons::Ok});
    }
    selectTab(0);
    return record.has_value();
}

void ResultsPage::clearAll()
{
    for (ResultGrid *grid : m_grids)
        grid->clearToHeader();
    m_lblMaxPeople->setText(NoFigure);
    for (QLabel *figure : m_lblStaffPerShift)
        figure->setText(NoFigure);
}

void ResultsPage::fillFromRecord(const ScenarioRecord &record)
{
    const std::array<ResultTable, ResultTables::Count> tables = ResultTables::of(record);
    for (int i = 0; i < GridCount; ++i)
        showTable(*m_grids[i], tables[i]);
    // The people figure is rounded half to even; a record without a number shows 0.
    m_lblMaxPeople->setText(Numbers::plainText(Numbers::roundHalfEven(record.peopleTreated.number.value_or(0))));
    m_lblStaffPerShift[0]->setText(record.staffUsed.text);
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
    // The frame is sized before it is shown.
    fitSelectedFrame();
    // A negative selected index falls back to the first frame.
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
