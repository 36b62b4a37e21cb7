/*
 * Works out at what scale and where a designed page stands in a room. Both entry points choose a
 * scale and hand it to one helper, which centres the scaled page across and, for the centred case
 * only, down.
 */
#include "PageFit.h"

#include <algorithm>
#include <cmath>

namespace {

PageFit fitted(QSize designed, const QRect &room, double scale, bool centredDown)
{
    const QSize shown(int(std::lround(designed.width() * scale)), int(std::lround(designed.height() * scale)));
    // A page larger than the room gets no spare, so it starts at the room's corner and is cut on
    // the right or bottom.
    const QPoint spare(std::max(0, room.width() - shown.width()) / 2,
                       centredDown ? std::max(0, room.height() - shown.height()) / 2 : 0);
    return {scale, room.topLeft() + spare};
}

} // namespace

PageFit PageFit::centred(QSize designed, const QRect &room)
{
    return fitted(designed, room, 1.0, true);
}

PageFit PageFit::scaled(QSize designed, int usedWidth, const QRect &room)
{
    // An empty design or no used width keeps the designed size at the top.
    if (designed.isEmpty() || usedWidth <= 0)
        return fitted(designed, room, 1.0, false);
    // Example: room 1200 by 900, design 800 by 600 with 600 used: across 2.0, down 1.5, so scale
    // 1.5; a smaller room still gives 1.0.
    const double across = double(room.width()) / std::min(usedWidth, designed.width());
    const double down = double(room.height()) / designed.height();
    return fitted(designed, room, std::max(1.0, std::min(across, down)), false);
}

QPoint PageFit::map(QPoint designed) const
{
    return origin + QPoint(int(std::lround(designed.x() * scale)), int(std::lround(designed.y() * scale)));
}
