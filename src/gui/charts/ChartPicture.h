#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

class QWidget;

// The charts as they stand on the screen, with a caption line under them, made into a picture
// in memory: a file is only replaced once the whole picture is there.
namespace ChartPicture {

QImage image(QWidget &charts, const QString &caption);
QByteArray png(QWidget &charts, const QString &caption);
// Drawn as lines and text, so that it scales in a document; title names the drawing.
QByteArray svg(QWidget &charts, const QString &title, const QString &caption);

// SVG for a file named .svg (in any case), PNG for any other name.
QByteArray forFile(QWidget &charts, const QString &path, const QString &title, const QString &caption);

} // namespace ChartPicture
