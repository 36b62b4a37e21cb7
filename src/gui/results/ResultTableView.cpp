#include "ResultTableView.h"

#include "ResultTableModel.h"
#include "widgets/Colours.h"
#include "widgets/Twips.h"
#include "widgets/UiFont.h"

#include <QHeaderView>

#include <algorithm>
#include <cmath>

ResultTableView::ResultTableView(const QString &name, const QString &title, QWidget *parent)
    : QTableView(parent)
    , m_model(new ResultTableModel(this))
{
    setObjectName(name);
    setModel(m_model);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    // Keyboard and screen-reader users walk the cells with the arrow keys; Tab leaves the grid.
    setFocusPolicy(Qt::StrongFocus);
    setTabKeyNavigation(false);
    setAccessibleName(title);
    setStyleSheet(QStringLiteral("QTableView { gridline-color: %1; }").arg(Colours::grey().name()));

    useFace(tableFont());
    // Columns fill the designed width exactly; the frame would otherwise cost a scroll bar.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QFont ResultTableView::tableFont()
{
    return UiFont::sans(9.75);
}

void ResultTableView::useFace(const QFont &face)
{
    setFont(face);
    // Rows keep their designed proportion to the face, however much larger it is drawn.
    const int designedRow = QFontMetrics(tableFont()).height() + 3;
    verticalHeader()->setDefaultSectionSize(
        std::max(QFontMetrics(face).height() + 3, int(std::lround(designedRow * m_zoom))));
}

void ResultTableView::setDesignedWidths(const QList<double> &columnTwips, double tableTwips)
{
    m_columnTwips = columnTwips;
    m_tableTwips = tableTwips;
    m_designedHeight = height();
    applyDesignedWidths();
}

void ResultTableView::applyDesignedWidths()
{
    for (int col = 0; col < m_columnTwips.size(); ++col)
        setColumnWidth(col, Twips::toPixels(m_columnTwips[col] * m_zoom));
    // A larger face does not grow exactly in proportion: where its rows outgrow the scaled
    // height the grid takes the few pixels more rather than a scroll bar.
    const int scaledHeight = int(std::lround(m_designedHeight * m_zoom));
    const int rowsHeight = verticalHeader()->length() + 2 * frameWidth();
    resize(Twips::toPixels(m_tableTwips * m_zoom), m_zoom > 1.0 ? std::max(scaledHeight, rowsHeight) : scaledHeight);
}

void ResultTableView::setZoom(double zoom)
{
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    QFont face = tableFont();
    face.setPointSizeF(face.pointSizeF() * zoom);
    useFace(face);
    // Widths a text needed in the old face say nothing of the new one.
    applyDesignedWidths();
    widenToContents();
}

void ResultTableView::widenToContents()
{
    // Every row counts, shown or scrolled away, so the cells are measured one by one.
    for (int col = 0; col < m_model->columnCount(); ++col) {
        int needed = 0;
        for (int row = 0; row < m_model->rowCount(); ++row)
            needed = std::max(needed, sizeHintForIndex(m_model->index(row, col)).width() + (showGrid() ? 1 : 0));
        const int missing = needed - columnWidth(col);
        if (missing > 0) {
            setColumnWidth(col, columnWidth(col) + missing);
            resize(width() + missing, height());
        }
    }
}
