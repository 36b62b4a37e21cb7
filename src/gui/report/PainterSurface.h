#pragma once

#include "PrintSurface.h"

#include <QPainter>

class QPaintDevice;
class QPagedPaintDevice;

// The print surface on a real device: a printer or PDF writer at its own resolution, or an
// image whose resolution stands in for one.
class PainterSurface final : public PrintSurface
{
public:
    // A paged device turns pages; on another device a new page only clears the drawing.
    explicit PainterSurface(QPaintDevice &device);
    ~PainterSurface() override;

    // False when the device could not be opened or has failed since.
    bool isOk() const;

    double twipsPerPixelX() const override;
    double textWidth(const QString &text) const override;
    void newPage() override;
    void endDoc() override;

protected:
    double lineHeight() const override;
    void drawText(QPointF topLeft, const QString &text) override;
    void drawLine(QPointF from, QPointF to) override;
    void drawBox(QPointF corner, QPointF oppositeCorner) override;
    void drawPicture(const QString &resource, const QRectF &target) override;

private:
    QFont deviceFont() const;

    QPaintDevice &m_device;
    QPagedPaintDevice *m_pagedDevice;
    QPainter m_painter;
    double m_ruleWidth = 1;
    bool m_failed = false;
    bool m_ended = false;
};
