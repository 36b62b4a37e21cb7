/*
 * Formats a result grid after its rows are filled. The header row is made bold and fixed. Up to
 * three number columns are summed over the grid's data rows, optionally into a Total row. In grid
 * T2, values of 80 and above are marked red with a spoken description, and the number columns are
 * centred. leadingNumber reads the figures that are summed.
 */
#include "ResultFormatting.h"

#include "ResultGrid.h"
#include "table/Numbers.h"
#include "ui/Colours.h"

#include <algorithm>

namespace ResultFormatting {

namespace {

constexpr int HighUtilisation = 80;

int dataRowsOf(const ResultGrid &grid)
{
    // T6 has 13 data rows below the header and every other grid 9; rows past these are not summed.
    return grid.Name() == QLatin1String("T6") ? 13 : 9;
}

} // namespace

double leadingNumber(const QString &text)
{
    qsizetype pos = 0;
    while (pos < text.size() && text[pos] == QLatin1Char(' '))
        ++pos;
    const qsizetype start = pos;
    if (pos < text.size() && (text[pos] == QLatin1Char('+') || text[pos] == QLatin1Char('-')))
        ++pos;
    bool seenPoint = false;
    bool seenDigit = false;
    for (; pos < text.size(); ++pos) {
        const QChar c = text[pos];
        // Only ASCII digits count, so digits of other scripts end the number.
        if (c.isDigit() && c.unicode() < 128) {
            seenDigit = true;
        } else if (c == QLatin1Char('.') && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!seenDigit)
        return 0;
    // For example, "  -12.5%" skips two blanks, keeps "-12.5" and stops at the percent sign,
    // giving -12.5. "1.2.3" stops at the second point and gives 1.2.
    return text.mid(start, pos - start).toDouble();
}

void formatResultGrid(ResultGrid &grid, bool withTotal)
{
    grid.setRow(0);
    for (int col = 0; col < grid.Cols(); ++col) {
        grid.setCol(col);
        grid.setCellFontBold(true);
    }
    grid.setFixedRows(1);

    const int dataRows = dataRowsOf(grid);
    const int lastNumberColumn = std::min(3, grid.Cols() - 1);
    QStringList sums(grid.Cols());
    for (int col = 1; col <= lastNumberColumn; ++col) {
        double sum = 0;
        for (int row = 1; row <= dataRows; ++row)
            sum += leadingNumber(grid.TextMatrix(row, col));
        sums[col] = Numbers::plainText(sum);
    }

    if (withTotal) {
        sums[0] = QStringLiteral("Total");
        // The Total row goes right under the data rows and pushes any later rows down.
        grid.AddItem(sums.join(QLatin1Char('\t')), dataRows + 1);
        grid.setRow(dataRows + 1);
        grid.setCol(0);
        grid.setCellAlignment(ResultGrid::AlignRightCentre);
        grid.setCellFontBold(true);
    }

    if (grid.Name() == QLatin1String("T2")) {
        for (int row = 1; row <= 9; ++row) {
            for (int col = 1; col <= lastNumberColumn; ++col) {
                const QString text = grid.TextMatrix(row, col);
                if (text == QLatin1String("NA"))
                    continue;
                if (Numbers::roundHalfEven(Numbers::leading(text)) >= HighUtilisation) {
                    grid.setRow(row);
                    grid.setCol(col);
                    grid.setCellForeColor(Colours::red());
                    // Red alone would tell nothing to someone who cannot see it.
                    grid.setCellDescription(QStringLiteral("High utilization: 80% or above, needs frequent breaks"));
                }
            }
        }
    }

    // This pass covers every row, including the header and any Total row.
    for (int row = 0; row < grid.Rows(); ++row) {
        for (int col = 1; col <= lastNumberColumn; ++col) {
            grid.setRow(row);
            grid.setCol(col);
            grid.setCellAlignment(ResultGrid::AlignCentreCentre);
        }
    }
}

} // namespace ResultFormatting
