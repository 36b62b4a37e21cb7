#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a page laid out by hand for the window's designed size stands in the room a larger or
// smaller window gives it. Never below the designed size: a smaller room cuts the page, as it
// always has, rather than shrinking its text out of reading.
struct PageFit
{
    double scale = 1.0;
    // The page's designed top left corner, in the room's parent's coordinates.
    QPoint origin;

    // At the designed size, centred in the spare room.
    static PageFit centred(QSize designed, const QRect &room);
    // As large as the room allows without changing the page's proportions, centred across; it
    // starts at the top, under its tab, and what room is left over stays below it. Across, only
    // the used width, from the page's left edge, has to fit: the blank the design leaves at the
    // right may go.
    static PageFit scaled(QSize designed, int usedWidth, const QRect &room);

    // A point of the page as designed, from its top left corner, where it now stands.
    QPoint map(QPoint designed) const;
};
