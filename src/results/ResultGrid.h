#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QTableWidget>

// A read-only grid of text cells with fixed header rows and columns, offering the handful of
// grid operations the results page and the printed report are written against: rows added
// from tab-separated text, a current cell whose look can be set, column widths in twips.
class ResultGrid final : public QTableWidget
{
    Q_OBJECT

public:
    // Alignment codes: 0-2 left, 3-5 centre, 6-8 right (each top, middle, bottom); 9 general.
    static constexpr int AlignCentreCentre = 4;
    static constexpr int AlignRightCentre = 7;
    // The code of a horizontal and vertical alignment; general (9) has none of its own.
    static int alignmentCode(Qt::Alignment alignment);

    ResultGrid(const QString &name, const QString &tag, int columns, QWidget *parent = nullptr);

    QString Name() const { return objectName(); }
    QString Tag() const { return m_tag; }
    QFont Font() const { return font(); }

    void AddItem(const QString &text, int index);
    void RemoveItem(int index);

    int Rows() const { return rowCount(); }
    void setRows(int rows);
    int Cols() const { return columnCount(); }
    void setCols(int cols);
    int FixedRows() const { return m_fixedRows; }
    void setFixedRows(int rows);
    int FixedCols() const { return m_fixedCols; }
    void setFixedCols(int cols);

    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString &text);

    void setRow(int row) { m_row = row; }
    void setCol(int col) { m_col = col; }
    QString Text() const { return TextMatrix(m_row, m_col); }
    void setCellFontBold(bool bold);
    void setCellAlignment(int code);
    void setCellForeColor(const QColor &colour);
    // What a screen reader says of the current cell besides its text.
    void setCellDescription(const QString &description);

    // Read back by tests and the report; nothing of these is part of the grid's promises.
    bool cellFontBold(int row, int col) const;
    int cellAlignment(int row, int col) const;
    QColor cellForeColor(int row, int col) const;
    QString cellDescription(int row, int col) const;
    bool isFixedCell(int row, int col) const;

    void setColAlignment(int col, int code);
    int colAlignment(int col) const;
    double ColWidth(int col) const;
    void setColWidth(int col, double twips);
    void setWidth(double twips);
    // Widens on screen every column whose texts do not fit, and the grid with it; the widths
    // in twips, which the printed report uses, stay as they were set.
    void widenToContents();

    void Refresh();

    // Drops every row below the header and every look set on the header's cells.
    void clearToHeader();

private:
    QTableWidgetItem *cell(int row, int col);
    const QTableWidgetItem *cell(int row, int col) const;
    void restyleFixedCells();
    void styleCell(QTableWidgetItem &item, int row, int col) const;

    QString m_tag;
    int m_fixedRows = 1;
    int m_fixedCols = 1;
    int m_row = 0;
    int m_col = 0;
    QList<int> m_columnAlignment;
    QList<double> m_columnTwips;
};
