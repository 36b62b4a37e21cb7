#include "ChartPicture.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QSvgGenerator>
#include <QWidget>

namespace ChartPicture {

QImage image(QWidget &charts)
{
    return charts.grab().toImage();
}

QByteArray png(QWidget &charts)
{
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    image(charts).save(&bytes, "PNG");
    return bytes.data();
}

QByteArray svg(QWidget &charts, const QString &title)
{
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    {
        QSvgGenerator drawing;
        drawing.setOutputDevice(&bytes);
        drawing.setSize(charts.size());
        drawing.setViewBox(QRect(QPoint(), charts.size()));
        drawing.setTitle(title);
        // The drawing's size in millimetres comes out as the screen's pixels where a browser
        // shows it, at the 96 pixels an inch of CSS.
        drawing.setResolution(96);
        // The painter must be done before the drawing ends the document.
        QPainter painter(&drawing);
        charts.render(&painter);
    }
    return bytes.data();
}

QByteArray forFile(QWidget &charts, const QString &path, const QString &title)
{
    if (QFileInfo(path).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0)
        return svg(charts, title);
    return png(charts);
}

} // namespace ChartPicture
