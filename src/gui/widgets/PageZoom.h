#pragma once

#include <QFont>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QWidget>

// Widgets placed by hand on a page, shown at a multiple of their designed measures: places,
// sizes and faces scale together, so that the page looks as designed, only larger. Captions
// that the larger face makes a pixel too wide for their scaled labels get that pixel.
class PageZoom
{
public:
    // Origin moves the widgets whose parent is root; those deeper down stay where their
    // scaled parent puts them.
    explicit PageZoom(const QWidget *root = nullptr);

    // Remembers the widget's place, size and face as they are now: as designed.
    void add(QWidget *widget);
    // Only the place: the widget works out its own size from its face.
    void addPlaceOnly(QWidget *widget);

    void apply(double scale, QPoint origin) const;
    // How far right, as designed, the widgets placed straight on the root reach.
    int designedRight() const;

private:
    struct Designed
    {
        QPointer<QWidget> widget;
        QRect geometry;
        QFont font;
        bool ownFont;
        bool placeOnly;
    };
    void remember(QWidget *widget, bool placeOnly);
    void place(const Designed &designed, double scale, QPoint origin) const;

    const QWidget *m_root;
    QList<Designed> m_widgets;
};
