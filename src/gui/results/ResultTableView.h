#pragma once

#include <QList>
#include <QTableView>

class ResultTableModel;

// A read-only grid over one result table: no header bars, the model's first row and column
// standing for them; columns at least their designed widths and wider where a text needs it.
class ResultTableView final : public QTableView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResultTableView)

public:
    // A screen reader names the grid by its table's title before reading its cells.
    ResultTableView(const QString &name, const QString &title, QWidget *parent = nullptr);

    // The face the grids show their cells in, and the printed report its tables.
    static QFont tableFont();

    ResultTableModel &tableModel() const { return *m_model; }

    // The columns' widths in twips and the grid's, the frame included; the grid's height as
    // it stands is its designed height.
    void setDesignedWidths(const QList<double> &columnTwips, double tableTwips);
    // Shows the grid at a multiple of its designed measures, face, rows and columns alike.
    void setZoom(double zoom);
    // Widens every column whose texts do not fit, and the grid with it; never narrows, so
    // that the grid keeps its size from one scenario to the next.
    void widenToContents();

private:
    void useFace(const QFont &face);
    void applyDesignedWidths();

    ResultTableModel *m_model;
    QList<double> m_columnTwips;
    double m_tableTwips = 0;
    int m_designedHeight = 0;
    double m_zoom = 1.0;
};
