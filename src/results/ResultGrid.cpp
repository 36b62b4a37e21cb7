/*
 * Wraps a table widget as a read-only grid addressed by row and column. A current cell, set by
 * setRow and setCol, is what the setCell calls style. styleCell colours the fixed rows and
 * columns, and each change to rows, columns or fixed counts reruns restyleFixedCells, which also
 * creates an item for every cell. Alignment is kept as a numeric code, per cell in a custom item
 * role or per column in a list, and the delegate resolves the two at paint time. Column widths are
 * stored in twips for printing and converted to pixels for the screen.
 */
#include "ResultGrid.h"

#include "ui/Colours.h"
#include "ui/Twips.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

#include <algorithm>
#include <array>

namespace {

// Custom item roles: the cell's own alignment code, and a flag that its foreground was set
// explicitly.
constexpr int ExplicitAlignmentRole = Qt::UserRole + 1;
constexpr int ExplicitForegroundRole = Qt::UserRole + 2;
constexpr int GeneralAlignment = 9;

constexpr std::array<Qt::Alignment, 3> HorizontalAlignments{Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
constexpr std::array<Qt::Alignment, 3> VerticalAlignments{Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};

// Decodes a code as horizontal code / 3 and vertical code % 3; for example, 7 gives right and
// vertically centred. General (9) and any code outside 0 to 8 give left and vertically centred.
Qt::Alignment alignmentOf(int code)
{
    if (code < 0 || code > 8)
        return Qt::AlignLeft | Qt::AlignVCenter;
    return HorizontalAlignments[code / 3] | VerticalAlignments[code % 3];
}

// Cells without an alignment of their own take their column's.
class ColumnAlignmentDelegate final : public QStyledItemDelegate
{
public:
    // The grid is the delegate's parent, so the grid owns it.
    explicit ColumnAlignmentDelegate(ResultGrid *grid)
        : QStyledItemDelegate(grid)
        , m_grid(grid)
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const QVariant own = index.data(ExplicitAlignmentRole);
        // A cell's own code wins; otherwise the column's code applies. It is read at paint time,
        // so a later setColAlignment shows after a repaint.
        option->displayAlignment = alignmentOf(own.isValid() ? own.toInt() : m_grid->colAlignment(index.column()));
    }

private:
    ResultGrid *m_grid;
};

} // namespace

// Starts with one row, the header, and every column at 960 twips with general alignment.
ResultGrid::ResultGrid(const QString &name, const QString &tag, int columns, QWidget *parent)
    : QTableWidget(1, columns, parent)
    , m_tag(tag)
    , m_columnAlignment(columns, GeneralAlignment)
    , m_columnTwips(columns, 960)
{
    setObjectName(name);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    // Keyboard and screen-reader users walk the cells with the arrow keys; Tab leaves the grid.
    setFocusPolicy(Qt::StrongFocus);
    setTabKeyNavigation(false);
    setAccessibleName(tag);
    setItemDelegate(new ColumnAlignmentDelegate(this));
    setStyleSheet(QStringLiteral("QTableView { gridline-color: %1; }").arg(Colours::grey().name()));

    QFont gridFont(QStringLiteral("MS Sans Serif"));
    gridFont.setPointSizeF(9.75);
    setFont(gridFont);
    // Rows are three pixels taller than the font's line height.
    verticalHeader()->setDefaultSectionSize(QFontMetrics(gridFont).height() + 3);
    // Columns fill the designed width exactly; the frame would otherwise cost a scroll bar.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int col = 0; col < columns; ++col)
        setColWidth(col, m_columnTwips[col]);
    restyleFixedCells();
}

int ResultGrid::alignmentCode(Qt::Alignment alignment)
{
    const auto indexOf = [](const std::array<Qt::Alignment, 3> &choices, Qt::Alignment part) {
        return int(std::find(choices.begin(), choices.end(), part) - choices.begin());
    };
    const int horizontal = indexOf(HorizontalAlignments, alignment & Qt::AlignHorizontal_Mask);
    const int vertical = indexOf(VerticalAlignments, alignment & Qt::AlignVertical_Mask);
    // For example, right with vertical centre gives 2 * 3 + 1 = 7. A value missing either part, or
    // with a part not in the tables, finds no index below 3 and gives 9.
    return horizontal < 3 && vertical < 3 ? horizontal * 3 + vertical : GeneralAlignment;
}

// Creates and styles the item on first use, so writes through this overload never meet a null
// cell.
QTableWidgetItem *ResultGrid::cell(int row, int col)
{
    QTableWidgetItem *found = item(row, col);
    if (!found) {
        found = new QTableWidgetItem;
        setItem(row, col, found);
        styleCell(*found, row, col);
    }
    return found;
}

// Never creates an item: read-only callers get null for a cell never written and must handle it.
const QTableWidgetItem *ResultGrid::cell(int row, int col) const
{
    return item(row, col);
}

bool ResultGrid::isFixedCell(int row, int col) const
{
    return row < m_fixedRows || col < m_fixedCols;
}

// Goes through the non-const cell, so after any call every cell has an item.
void ResultGrid::restyleFixedCells()
{
    for (int row = 0; row < rowCount(); ++row) {
        for (int col = 0; col < columnCount(); ++col)
            styleCell(*cell(row, col), row, col);
    }
}

void ResultGrid::styleCell(QTableWidgetItem &item, int row, int col) const
{
    const bool fixed = isFixedCell(row, col);
    item.setBackground(fixed ? QBrush(Colours::lightBlue()) : QBrush());
    // A colour given to the cell itself outlasts a change of the fixed rows and columns.
    if (!item.data(ExplicitForegroundRole).toBool())
        item.setForeground(fixed ? QBrush(Colours::darkRed()) : QBrush());
}

void ResultGrid::AddItem(const QString &text, int index)
{
    insertRow(index);
    // Fields beyond the column count are dropped; missing ones leave their cells empty.
    const QStringList fields = text.split(QLatin1Char('\t'));
    for (int col = 0; col < columnCount(); ++col)
        cell(index, col)->setText(col < fields.size() ? fields[col] : QString());
    // Inserting a row shifts which rows are fixed, so every cell is restyled.
    restyleFixedCells();
}

void ResultGrid::RemoveItem(int index)
{
    removeRow(index);
    restyleFixedCells();
}

void ResultGrid::setRows(int rows)
{
    setRowCount(rows);
    restyleFixedCells();
}

void ResultGrid::setCols(int cols)
{
    setColumnCount(cols);
    // New columns get the same defaults as in the constructor.
    m_columnAlignment.resize(cols, GeneralAlignment);
    m_columnTwips.resize(cols, 960);
    restyleFixedCells();
}

void ResultGrid::setFixedRows(int rows)
{
    m_fixedRows = rows;
    restyleFixedCells();
}

void ResultGrid::setFixedCols(int cols)
{
    m_fixedCols = cols;
    restyleFixedCells();
}

QString ResultGrid::TextMatrix(int row, int col) const
{
    const QTableWidgetItem *found = cell(row, col);
    return found ? found->text() : QString();
}

void ResultGrid::setTextMatrix(int row, int col, const QString &text)
{
    cell(row, col)->setText(text);
}

void ResultGrid::setCellFontBold(bool bold)
{
    QTableWidgetItem *current = cell(m_row, m_col);
    // The cell takes the grid's font with only the weight changed, so any other font set on the
    // cell is replaced.
    QFont cellFont = font();
    cellFont.setBold(bold);
    current->setFont(cellFont);
}

void ResultGrid::setCellAlignment(int code)
{
    cell(m_row, m_col)->setData(ExplicitAlignmentRole, code);
}

void ResultGrid::setCellForeColor(const QColor &colour)
{
    QTableWidgetItem *current = cell(m_row, m_col);
    current->setForeground(colour);
    // The flag keeps styleCell from overwriting this colour when the fixed rows or columns change.
    current->setData(ExplicitForegroundRole, true);
}

void ResultGrid::setCellDescription(const QString &description)
{
    cell(m_row, m_col)->setData(Qt::AccessibleDescriptionRole, description);
}

bool ResultGrid::cellFontBold(int row, int col) const
{
    const QTableWidgetItem *found = cell(row, col);
    return found && found->font().bold();
}

int ResultGrid::cellAlignment(int row, int col) const
{
    const QTableWidgetItem *found = cell(row, col);
    const QVariant own = found ? found->data(ExplicitAlignmentRole) : QVariant();
    return own.isValid() ? own.toInt() : colAlignment(col);
}

QColor ResultGrid::cellForeColor(int row, int col) const
{
    const QTableWidgetItem *found = cell(row, col);
    // A cell with no foreground of its own reports the palette's text colour.
    if (!found || found->foreground().style() == Qt::NoBrush)
        return palette().color(QPalette::Text);
    return found->foreground().color();
}

QString ResultGrid::cellDescription(int row, int col) const
{
    const QTableWidgetItem *found = cell(row, col);
    return found ? found->data(Qt::AccessibleDescriptionRole).toString() : QString();
}

void ResultGrid::setColAlignment(int col, int code)
{
    m_columnAlignment[col] = code;
    // Repaints so the delegate picks up the new column code.
    viewport()->update();
}

int ResultGrid::colAlignment(int col) const
{
    // Columns outside the list read as general.
    return m_columnAlignment.value(col, GeneralAlignment);
}

double ResultGrid::ColWidth(int col) const
{
    return m_columnTwips[col];
}

void ResultGrid::setColWidth(int col, double twips)
{
    m_columnTwips[col] = twips;
    setColumnWidth(col, Twips::toPixels(twips));
}

void ResultGrid::setWidth(double twips)
{
    resize(Twips::toPixels(twips), height());
}

void ResultGrid::widenToContents()
{
    // Every row counts, shown or scrolled away, so the cells are measured one by one.
    for (int col = 0; col < columnCount(); ++col) {
        int needed = 0;
        for (int row = 0; row < rowCount(); ++row)
            needed = std::max(needed, sizeHintForIndex(model()->index(row, col)).width() + (showGrid() ? 1 : 0));
        const int missing = needed - columnWidth(col);
        if (missing > 0) {
            setColumnWidth(col, columnWidth(col) + missing);
            // The grid grows by the same amount, so the other columns keep their room.
            resize(width() + missing, height());
        }
    }
}

void ResultGrid::Refresh()
{
    // Repaints at once rather than scheduling an update.
    viewport()->repaint();
}

void ResultGrid::clearToHeader()
{
    setRowCount(1);
    for (int col = 0; col < columnCount(); ++col) {
        const QString text = TextMatrix(0, col);
        // Replacing the item discards its bold font, alignment, colour flag and description; only
        // the header text is carried over.
        delete takeItem(0, col);
        cell(0, col)->setText(text);
    }
    restyleFixedCells();
}
