#include "PainterSurface.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPrinter>
#include <QSvgRenderer>

#include <algorithm>

PainterSurface::PainterSurface(QPaintDevice &device)
    : m_device(device)
    , m_pagedDevice(dynamic_cast<QPagedPaintDevice *>(&device))
{
    m_failed = !m_painter.begin(&device);
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setRenderHint(QPainter::TextAntialiasing);
    // One device pixel is a hairline at printer resolutions; keep rules visible on paper.
    m_ruleWidth = std::max(1, device.logicalDpiX() / 300);
    m_painter.setPen(QPen(Qt::black, m_ruleWidth));
}

PainterSurface::~PainterSurface()
{
    if (m_painter.isActive())
        m_painter.end();
}

bool PainterSurface::isOk() const
{
    if (m_failed || (!m_ended && !m_painter.isActive()))
        return false;
    if (const auto *printer = dynamic_cast<const QPrinter *>(&m_device))
        return printer->printerState() != QPrinter::Error && printer->printerState() != QPrinter::Aborted;
    return true;
}

double PainterSurface::twipsPerPixelX() const
{
    return 1440.0 / m_device.logicalDpiX();
}

QFont PainterSurface::deviceFont() const
{
    // Point sizes are measured at the device's own resolution.
    return QFont(font(), &m_device);
}

double PainterSurface::textWidth(const QString &text) const
{
    return QFontMetricsF(deviceFont(), &m_device).horizontalAdvance(text);
}

double PainterSurface::lineHeight() const
{
    return QFontMetricsF(deviceFont(), &m_device).lineSpacing();
}

void PainterSurface::drawText(QPointF topLeft, const QString &text)
{
    const QFont current = deviceFont();
    m_painter.setFont(current);
    // Rules keep the pen's colour: only the text takes the surface's.
    const QPen rules = m_painter.pen();
    m_painter.setPen(QPen(textColour(), rules.widthF()));
    m_painter.drawText(QPointF(topLeft.x(), topLeft.y() + QFontMetricsF(current, &m_device).ascent()), text);
    m_painter.setPen(rules);
}

void PainterSurface::drawLine(QPointF from, QPointF to)
{
    m_painter.setPen(QPen(lineColour(), m_ruleWidth * lineWeight(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_painter.drawLine(from, to);
}

void PainterSurface::drawBox(QPointF corner, QPointF oppositeCorner)
{
    m_painter.setPen(QPen(lineColour(), m_ruleWidth * lineWeight()));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(QRectF(corner, oppositeCorner).normalized());
}

void PainterSurface::drawPicture(const QString &resource, const QRectF &target)
{
    QSvgRenderer(resource).render(&m_painter, target);
}

void PainterSurface::newPage()
{
    if (m_pagedDevice) {
        if (!m_pagedDevice->newPage())
            m_failed = true;
    } else {
        m_painter.eraseRect(QRect(0, 0, m_device.width(), m_device.height()));
    }
    currentX = 0;
    currentY = 0;
}

void PainterSurface::endDoc()
{
    if (m_painter.isActive() && !m_painter.end())
        m_failed = true;
    m_ended = true;
}
