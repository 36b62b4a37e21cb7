#include "ResultTableView.h"

#include "ResultTableModel.h"
#include "widgets/Colours.h"
#include "widgets/Twips.h"

#include <QHeaderView>

#include <algorithm>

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

    const QFont face = tableFont();
    setFont(face);
    verticalHeader()->setDefaultSectionSize(QFontMetrics(face).height() + 3);
    // Columns fill the designed width exactly; the frame would otherwise cost a scroll bar.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QFont ResultTableView::tableFont()
{
    QFont face(QStringLiteral("MS Sans Serif"));
    face.setPointSizeF(9.75);
    return face;
}

void ResultTableView::setDesignedWidths(const QList<double> &columnTwips, double tableTwips)
{
    for (int col = 0; col < columnTwips.size(); ++col)
        setColumnWidth(col, Twips::toPixels(columnTwips[col]));
    resize(Twips::toPixels(tableTwips), height());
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
