/*
 * Draws a focus ring over a push button: after the style paints the button, a rounded outline goes
 * on top while the button holds focus. Its colour is the first candidate whose contrast against
 * both the button face and the window reaches the least ratio.
 */
#include "FocusRingButton.h"

#include "ColourContrast.h"

#include <QPainter>

namespace {
constexpr double LeastContrast = 3.0;
constexpr int RingWidth = 2;
} // namespace

FocusRingButton::FocusRingButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
}

QColor FocusRingButton::ringColour() const
{
    const QColor highlight = palette().color(QPalette::Highlight);
    // Plain highlight is too light against the button's edge, which the ring covers.
    for (const QColor &candidate : {highlight.darker(175), palette().color(QPalette::ButtonText)}) {
        if (ColourContrast::ratio(candidate, palette().color(QPalette::Button)) >= LeastContrast
            && ColourContrast::ratio(candidate, palette().color(QPalette::Window)) >= LeastContrast)
            return candidate;
    }
    return palette().color(QPalette::ButtonText);
}

void FocusRingButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ringColour(), RingWidth));
    painter.setBrush(Qt::NoBrush);
    // A pen straddles its path, so insetting by half its width keeps the whole stroke inside the
    // widget: a 2-pixel ring inset by 1 reaches exactly to the edge.
    const double inset = RingWidth / 2.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 3, 3);
}
