#pragma once

#include <QColor>
#include <QLine>
#include <QList>
#include <QWidget>

// Thin lines drawn over a page, from a station in the floor plan towards its label.
// Clicks go through to whatever lies below.
class LeaderLines final : public QWidget
{
    Q_OBJECT

public:
    struct Line
    {
        QLine pixels;
        QColor colour;
    };

    explicit LeaderLines(QWidget *page);

    // Coordinates in twips, relative to the page.
    void add(double x1, double y1, double x2, double y2, const QColor &colour = Qt::black);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<Line> m_lines;
};
