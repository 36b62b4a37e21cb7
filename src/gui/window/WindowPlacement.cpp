/*
 * Rectangle arithmetic for window placement: which screen area a placement mostly lies on, a
 * placement pulled inside an area, and a size centred in one.
 */
#include "WindowPlacement.h"

#include <algorithm>

namespace WindowPlacement {

// Most shared pixels wins, ties keep the earlier area, and no overlap at all gives nothing; the
// product is 64-bit so it cannot overflow.
std::optional<QRect> areaOf(const QRect &placement, const QList<QRect> &screenAreas)
{
    std::optional<QRect> best;
    qint64 bestOverlap = 0;
    for (const QRect &area : screenAreas) {
        const QRect overlap = area.intersected(placement);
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
    // The size was bounded to the area first, so the clamp's upper bound never falls below its
    // lower.
    const int left = std::clamp(placement.left(), area.left(), area.left() + area.width() - size.width());
    const int top = std::clamp(placement.top(), area.top(), area.top() + area.height() - size.height());
    return {QPoint(left, top), size};
}

QRect centredIn(const QSize &size, const QRect &area)
{
    const QSize fitted = size.boundedTo(area.size());
    return {QPoint(area.left() + (area.width() - fitted.width()) / 2, area.top() + (area.height() - fitted.height()) / 2),
            fitted};
}

} // namespace WindowPlacement
