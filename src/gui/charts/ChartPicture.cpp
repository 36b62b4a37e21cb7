#include "ChartPicture.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QSvgGenerator>
#include <QWidget>

namespace ChartPicture {

namespace {

constexpr int CaptionMargin = 4;

int captionHeight(const QWidget &charts)
{
    return QFontMetrics(charts.font()).height() + 2 * CaptionMargin;
}

QSize pictureSize(const QWidget &charts)
{
    return charts.size() + QSize(0, captionHeight(charts));
}

// The charts, then the caption on white below them, clear of the plots' own text.
void paint(QPainter &painter, QWidget &charts, const QString &caption)
{
    charts.render(&painter);
    const QRect strip(0, charts.height(), charts.width(), captionHeight(charts));
    painter.fillRect(strip, Qt::white);
    painter.setPen(Qt::black);
    painter.setFont(charts.font());
    painter.drawText(strip.adjusted(CaptionMargin, 0, -CaptionMargin, 0), Qt::AlignLeft | Qt::AlignVCenter, caption);
}

} // namespace

QImage image(QWidget &charts, const QString &caption)
{
    // As sharp as the screen shows the charts.
    const qreal ratio = charts.devicePixelRatioF();
    QImage picture(pictureSize(charts) * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    paint(painter, charts, caption);
    return picture;
}

QByteArray png(QWidget &charts, const QString &caption)
{
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    image(charts, caption).save(&bytes, "PNG");
    return bytes.data();
}

QByteArray svg(QWidget &charts, const QString &title, const QString &caption)
{
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    {
        QSvgGenerator drawing;
        drawing.setOutputDevice(&bytes);
        drawing.setSize(pictureSize(charts));
        drawing.setViewBox(QRect(QPoint(), pictureSize(charts)));
        drawing.setTitle(title);
        // The drawing's size in millimetres comes out as the screen's pixels where a browser
        // shows it, at the 96 pixels an inch of CSS.
        drawing.setResolution(96);
        // The painter must be done before the drawing ends the document.
        QPainter painter(&drawing);
        paint(painter, charts, caption);
    }
    return bytes.data();
}

QByteArray forFile(QWidget &charts, const QString &path, const QString &title, const QString &caption)
{
    if (QFileInfo(path).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0)
        return svg(charts, title, caption);
    return png(charts, caption);
}

} // namespace ChartPicture
