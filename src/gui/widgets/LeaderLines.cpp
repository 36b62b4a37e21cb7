/*
 * Overlays a page with coloured lines: the widget covers its parent exactly, lets mouse events
 * through, follows the parent's resizes, and paints every stored line, each turned from twips into
 * pixels when added.
 */
#include "LeaderLines.h"

#include "Twips.h"

#include <QEvent>
#include <QPainter>

LeaderLines::LeaderLines(QWidget *page)
    : QWidget(page)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(page->rect());
    page->installEventFilter(this);
}

void LeaderLines::add(double x1, double y1, double x2, double y2, const QColor &colour)
{
    m_lines.append({QLine(Twips::point(x1, y1), Twips::point(x2, y2)), colour});
    update();
}

bool LeaderLines::eventFilter(QObject *watched, QEvent *event)
{
    // Only the parent's resize is acted on, and the event is still passed on rather than consumed.
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void LeaderLines::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Line &line : m_lines) {
        painter.setPen(QPen(line.colour, 2));
        painter.drawLine(line.pixels);
    }
}
