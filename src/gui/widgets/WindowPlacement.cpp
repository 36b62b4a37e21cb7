/*
 * Keeps window rectangles inside one screen's usable area. It finds the screen a rectangle
 * overlaps most, then shrinks and clamps the rectangle into that area, or centres a size in an
 * area or around a point. restored and fittingSize apply these to the live screens.
 */
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace WindowPlacement {

std::optional<QRect> areaOf(const QRect &placement, const QList<QRect> &screenAreas)
{
    std::optional<QRect> best;
    qint64 bestOverlap = 0;
    for (const QRect &area : screenAreas) {
        const QRect overlap = area.intersected(placement);
        // The product is 64-bit so that two large sides cannot overflow int. Because the test is
        // strictly greater, ties keep the first screen listed and an area with no overlap is never
        // chosen.
        const qint64 size = qint64(overlap.width()) * overlap.height();
        if (size > bestOverlap) {
            bestOverlap = size;
            best = area;
        }
    }
    return best;
}

QRect fitInto(const QRect &placement, const QRect &area)
{
    const QSize size = placement.size().boundedTo(area.size());
    // The size is already bounded by the area, so the upper limit never falls below the lower one
    // as std::clamp needs. Example: (-50, 10, 800, 600) fitted into (0, 0, 1024, 768) keeps 800 by
    // 600 and moves to (0, 10).
    const int left = std::clamp(placement.left(), area.left(), area.left() + area.width() - size.width());
    const int top = std::clamp(placement.top(), area.top(), area.top() + area.height() - size.height());
    return {QPoint(left, top), size};
}

QRect centredIn(const QSize &size, const QRect &area)
{
    const QSize fitted = size.boundedTo(area.size());
    // The halves are integer: a 101-pixel margin puts 50 pixels before the placement and 51 after
    // it.
    return {QPoint(area.left() + (area.width() - fitted.width()) / 2, area.top() + (area.height() - fitted.height()) / 2),
            fitted};
}

QRect centredOn(const QSize &size, QPoint centre, const QRect &area)
{
    QRect placement(QPoint(), size);
    placement.moveCenter(centre);
    return fitInto(placement, area);
}

QList<QRect> screenAreas()
{
    QList<QRect> areas;
    for (const QScreen *screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    return areas;
}

QRect restored(const std::optional<QRect> &stored, const QRect &firstTime)
{
    const std::optional<QRect> storedArea = stored ? areaOf(*stored, screenAreas()) : std::nullopt;
    return storedArea ? fitInto(*stored, *storedArea) : firstTime;
}

QSize fittingSize(const QSize &designed, const QWidget *parent)
{
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // Without any screen, the designed size is returned unchanged.
    return screen ? designed.boundedTo(screen->availableGeometry().size()) : designed;
}

} // namespace WindowPlacement
