#pragma once

#include "widgets/UiFont.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

// A page to print on, in device pixels, with a current position and a current font. Text
// either ends the line (x back to 0, y down one line of the current font) or keeps the
// position (x just behind the text). The report is written against this alone.
class PrintSurface
{
public:
    enum class Ending { EndLine, KeepPosition };

    virtual ~PrintSurface() = default;

    double currentX = 0;
    double currentY = 0;

    QString fontName() const { return m_font.family(); }
    double fontSize() const { return m_font.pointSizeF(); }
    void setFontSize(double points) { m_font.setPointSizeF(points); }
    bool fontBold() const { return m_font.bold(); }
    void setFontBold(bool bold) { m_font.setBold(bold); }
    QColor textColour() const { return m_textColour; }
    void setTextColour(const QColor &colour) { m_textColour = colour; }
    // Lines and boxes are black rules unless a drawing picks another colour.
    QColor lineColour() const { return m_lineColour; }
    void setLineColour(const QColor &colour) { m_lineColour = colour; }
    // Lines are drawn this many times as wide as a rule: curves stand out from the grid.
    double lineWeight() const { return m_lineWeight; }
    void setLineWeight(double timesARule) { m_lineWeight = timesARule; }

    void print(const QString &text, Ending ending);
    // Prints the text in lines from left to no further than right, breaking between words; a
    // word wider than the line stands on a line of its own. Ends the last line.
    void printWrapped(const QString &text, double left, double right);
    void line(QPointF from, QPointF to) { drawLine(from, to); }
    void box(QPointF corner, QPointF oppositeCorner) { drawBox(corner, oppositeCorner); }
    void paintPicture(const QString &resource, double x, double y, double width, double height)
    {
        drawPicture(resource, QRectF(x, y, width, height));
    }

    // How far down a line of the current font takes the position.
    double lineSpacing() const { return lineHeight(); }

    virtual double twipsPerPixelX() const = 0;
    virtual double textWidth(const QString &text) const = 0;
    virtual void newPage() = 0;
    virtual void endDoc() = 0;

protected:
    const QFont &font() const { return m_font; }
    virtual double lineHeight() const = 0;
    virtual void drawText(QPointF topLeft, const QString &text) = 0;
    virtual void drawLine(QPointF from, QPointF to) = 0;
    virtual void drawBox(QPointF corner, QPointF oppositeCorner) = 0;
    virtual void drawPicture(const QString &resource, const QRectF &target) = 0;

private:
    QFont m_font = UiFont::sans(10);
    QColor m_textColour = Qt::black;
    QColor m_lineColour = Qt::black;
    double m_lineWeight = 1;
};
