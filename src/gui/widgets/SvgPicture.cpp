/*
 * Paints vector artwork scaled to the widget's whole current rectangle on every repaint, with
 * antialiasing, so the picture follows the widget's size.
 */
#include "SvgPicture.h"

#include <QPainter>
#include <QSvgRenderer>

SvgPicture::SvgPicture(const QString &resource, QWidget *parent)
    : QWidget(parent)
    , m_renderer(new QSvgRenderer(resource, this))
{
}

void SvgPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_renderer->render(&painter, QRectF(rect()));
}
