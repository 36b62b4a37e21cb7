#pragma once

#include <QList>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

// Where on the desktop a window may stand: wholly inside the usable area of one screen
// (without task bars and docks), whatever a stored placement says.
namespace WindowPlacement {

// The usable area of the screen that placement overlaps most; nothing when it overlaps none.
std::optional<QRect> areaOf(const QRect &placement, const QList<QRect> &screenAreas);

// The placement shrunk to the area's size and moved into it.
QRect fitInto(const QRect &placement, const QRect &area);

// A placement of the given size, no larger than the area, centred on it.
QRect centredIn(const QSize &size, const QRect &area);

// A placement of the given size, no larger than the area, centred on centre as far as the
// area allows.
QRect centredOn(const QSize &size, QPoint centre, const QRect &area);

// The usable areas of this desktop's screens.
QList<QRect> screenAreas();

// Where a window opens: the stored placement brought wholly onto the screen it overlaps most
// (a larger monitor, one since unplugged), or firstTime where none is stored or it overlaps
// no screen.
QRect restored(const std::optional<QRect> &stored, const QRect &firstTime);

// The designed size of a window that opens over parent, shrunk where the usable area of
// parent's screen (the primary screen without a parent) is smaller, so that no button is
// left below the edge of a small screen.
QSize fittingSize(const QSize &designed, const QWidget *parent);

} // namespace WindowPlacement
