#include "ResultsPage.h"

#include "dialogs/Dialogs.h"
#include "numbers/Numbers.h"
#include "records/ScenarioRecord.h"
#include "ResultColumns.h"
#include "ResultsExplanation.h"
#include "ResultTableModel.h"
#include "resulttables/ResultTables.h"
#include "ResultTableView.h"
#include "charts/SensitivityPanel.h"
#include "table/DataFileError.h"
#include "table/ResultsTable.h"
#include "widgets/TabStrip.h"

#include <QFrame>
#include <QLabel>

#include <cmath>

namespace {

const QString NoFigure = QStringLiteral("0000");

// Room left between the grown result tabs and the page's right and bottom edges.
constexpr int PageMargin = 4;

// A grid without a scenario's results shows only its captions, in the plain face; those of
// the figure columns stay centred over where the figures go.
ResultTable emptyTable(int table)
{
    ResultTable empty{ResultTables::title(table), {}, {}};
    for (const QString &caption : ResultTables::headers(table)) {
        const Qt::Alignment horizontal = empty.header.isEmpty() ? Qt::AlignLeft : Qt::AlignHCenter;
        empty.header.append({caption, horizontal | Qt::AlignVCenter});
    }
    return empty;
}

void showTable(ResultTableView &view, ResultTable table)
{
    view.tableModel().setTable(std::move(table));
    view.widenToContents();
}

} // namespace

ResultsPage::ResultsPage(QFrame &page, Dialogs &dialogs)
    : m_dialogs(dialogs)
    , m_zoom(&page)
{
    buildLayout(page);
    rememberDesign(page);
}

void ResultsPage::setupResultGrids()
{
    for (int i = 0; i < GridCount; ++i) {
        m_grids[i]->tableModel().setTable(emptyTable(i));
        m_grids[i]->setDesignedWidths(ResultColumns::widths(i), ResultColumns::tableWidth(i));
    }
}

bool ResultsPage::showResults(const std::shared_ptr<const ResultsTable> &table, const ScenarioInputs &inputs,
                              const QString &assumptions)
{
    std::optional<ScenarioRecord> record;
    QString failure;
    try {
        record = table->getResultsFor(inputs);
        if (!record)
            failure = QStringLiteral("Unable to find corresponding results in the table!");
    } catch (const DataFileError &error) {
        failure = error.message();
        m_sensitivity->dataFileChanged();
    }

    clearAll();
    if (record) {
        fillFromRecord(*record);
        m_lblStaffPerShift[1]->setText(QString::number(inputs.staffPerShift()));
        m_explanation->show(*record, inputs, table->filename());
    } else {
        // Another scenario's record must never be shown as if it belonged to this one.
        m_dialogs.showMessage({failure, QString(), Dialogs::Icon::None, Dialogs::Buttons::Ok});
    }
    // The page opens on its first tab, so the charts wait until theirs is opened, and are
    // worked out again only for another scenario or data set. The neighbours of a scenario the
    // data file lacks are still worth seeing.
    selectTab(0);
    m_sensitivity->showScenario(table, inputs, assumptions);
    return record.has_value();
}

void ResultsPage::clearAll()
{
    for (int i = 0; i < GridCount; ++i)
        showTable(*m_grids[i], emptyTable(i));
    m_lblMaxPeople->setText(NoFigure);
    for (QLabel *figure : m_lblStaffPerShift)
        figure->setText(NoFigure);
    m_explanation->clear();
}

void ResultsPage::fillFromRecord(const ScenarioRecord &record)
{
    std::array<ResultTable, ResultTables::Count> tables = ResultTables::of(record);
    for (int i = 0; i < GridCount; ++i)
        showTable(*m_grids[i], std::move(tables[i]));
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

QFrame *ResultsPage::frame(int tab) const
{
    return tab == SensitivityTab ? m_sensitivityFrame : m_frames[tab];
}

void ResultsPage::showFrame(int index)
{
    for (int i = 0; i < TabCount; ++i) {
        if (i == index) {
            frame(i)->show();
            fitFrame(i);
        } else {
            frame(i)->hide();
        }
    }
}

void ResultsPage::showSelectedFrame()
{
    for (int i = 0; i < TabCount; ++i)
        frame(i)->hide();
    fitSelectedFrame();
    frame(std::max(0, selectedTab()))->show();
}

void ResultsPage::fitSelectedFrame()
{
    fitFrame(std::max(0, selectedTab()));
}

void ResultsPage::zoom(double scale, QPoint origin)
{
    m_scale = scale;
    m_zoom.apply(scale, origin);
    for (ResultTableView *grid : m_grids)
        grid->setZoom(scale);
    fitSelectedFrame();
}

void ResultsPage::fitFrame(int tab)
{
    // The charts take the room a window larger than designed gives them; below the designed
    // size their titles and legends would be cut. The result tables keep the designed
    // proportions. Captions in a scaled face may need a little more than scaled widths.
    const QSize scaled(int(std::lround(m_designedReportTabs.width() * m_scale)),
                       int(std::lround(m_designedReportTabs.height() * m_scale)));
    QSize size = scaled.expandedTo(QSize(m_reportTabs->tabBar()->sizeHint().width() + 4, 0));
    if (tab == SensitivityTab) {
        const QWidget &page = *m_reportTabs->parentWidget();
        const QPoint corner = m_reportTabs->pos() + QPoint(PageMargin, PageMargin);
        size = size.expandedTo(QSize(page.width() - corner.x(), page.height() - corner.y()));
    }
    m_reportTabs->resize(size);
    frame(tab)->setGeometry(m_reportTabs->clientArea());
}
