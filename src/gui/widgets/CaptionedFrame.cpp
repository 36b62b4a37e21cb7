/*
 * Draws a group box by hand. The frame is a rectangle whose top line runs at half the font's
 * height, and the title is centred in a gap cut from that line near the left edge.
 */
#include "CaptionedFrame.h"

#include <QPainter>

namespace {
constexpr int TitleIndent = 8;
constexpr int TitlePadding = 2;
} // namespace

CaptionedFrame::CaptionedFrame(const QString &title, QWidget *parent)
    : QGroupBox(title, parent)
{
}

QRect CaptionedFrame::titleRect() const
{
    // Without a title the rectangle is empty, so no gap is cut and no text is drawn.
    if (title().isEmpty())
        return {};
    const QFontMetrics metrics = fontMetrics();
    // The gap is padded on both sides: a title 60 pixels wide gives a gap starting at x 8 and 64
    // pixels wide.
    return {TitleIndent, 0, metrics.horizontalAdvance(title()) + 2 * TitlePadding, metrics.height()};
}

void CaptionedFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect title = titleRect();
    // The line runs through the middle of the title and stops short of it on either side.
    painter.setClipRegion(QRegion(rect()).subtracted(title));
    painter.setPen(palette().color(QPalette::Mid));
    // The right and bottom edges are pulled in by one pixel so that the pen's line stays inside
    // the widget.
    painter.drawRect(rect().adjusted(0, fontMetrics().height() / 2, -1, -1));
    painter.setClipping(false);
    if (!title.isEmpty()) {
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        painter.drawText(title, Qt::AlignCenter, this->title());
    }
}
