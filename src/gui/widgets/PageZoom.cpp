/*
 * Records widgets' designed geometry and font, then lays them out again at a scale. apply() walks
 * the records, skipping widgets since destroyed. place() scales each position and, unless
 * place-only, its size and font, shifting only the root's direct children by the origin; labels
 * are then refitted, since faces do not grow exactly in proportion.
 */
#include "PageZoom.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace {

int scaled(int measure, double scale)
{
    return int(std::lround(measure * scale));
}

QFont scaledFont(QFont font, double scale)
{
    // A pixel-sized font scales in whole pixels, never below 1; a point-sized one scales
    // fractionally.
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, scaled(font.pixelSize(), scale)));
    else
        font.setPointSizeF(font.pointSizeF() * scale);
    return font;
}

// Faces do not grow exactly in proportion: a caption gets the width its text now needs, and a
// wrapped one the height of as many lines as it was designed to hold.
void fitLabel(QLabel &label, const QFont &designedFont, int designedHeight)
{
    const QFontMetrics metrics(label.font());
    if (!label.wordWrap()) {
        label.resize(std::max(label.width(), metrics.horizontalAdvance(label.text()) + 1),
                     std::max(label.height(), metrics.height()));
        return;
    }
    // Example: a label designed 40 pixels high in a face with 13-pixel line spacing holds about
    // 3.08 lines; in a face with 20-pixel spacing it needs ceil(61.5), so 62 pixels.
    const double lines = double(designedHeight) / QFontMetrics(designedFont).lineSpacing();
    const int height = std::max({label.height(), int(std::ceil(lines * metrics.lineSpacing())),
                                 label.text().isEmpty() ? 0 : label.heightForWidth(label.width())});
    label.resize(label.width(), height);
}

} // namespace

PageZoom::PageZoom(const QWidget *root)
    : m_root(root)
{
}

void PageZoom::add(QWidget *widget)
{
    remember(widget, false);
}

void PageZoom::addPlaceOnly(QWidget *widget)
{
    remember(widget, true);
}

void PageZoom::remember(QWidget *widget, bool placeOnly)
{
    // Captured once, so every apply() starts from the designed measures rather than an earlier
    // scaled result; the font flag records whether the face was set on the widget or inherited.
    m_widgets.append({widget, widget->geometry(), widget->font(), widget->testAttribute(Qt::WA_SetFont), placeOnly});
}

void PageZoom::apply(double scale, QPoint origin) const
{
    for (const Designed &designed : m_widgets) {
        if (designed.widget)
            place(designed, scale, origin);
    }
}

int PageZoom::designedRight() const
{
    int right = 0;
    for (const Designed &designed : m_widgets) {
        // Deeper widgets are measured in their own parent's coordinates, so they are left out.
        if (designed.widget && designed.widget->parentWidget() == m_root)
            right = std::max(right, designed.geometry.x() + designed.geometry.width());
    }
    return right;
}

void PageZoom::place(const Designed &designed, double scale, QPoint origin) const
{
    QWidget &widget = *designed.widget;
    const QRect &rect = designed.geometry;
    const QPoint shift = widget.parentWidget() == m_root ? origin : QPoint();
    const QPoint corner = shift + QPoint(scaled(rect.x(), scale), scaled(rect.y(), scale));
    if (designed.placeOnly) {
        widget.move(corner);
        return;
    }
    widget.setGeometry(QRect(corner, QSize(scaled(rect.width(), scale), scaled(rect.height(), scale))));
    // At the designed scale an inherited face goes back to following its parent.
    if (scale == 1.0 && !designed.ownFont)
        widget.setFont(QFont());
    else
        widget.setFont(scaledFont(designed.font, scale));
    auto *label = qobject_cast<QLabel *>(&widget);
    // At scale 1.0 a label keeps its designed geometry without refitting.
    if (label && scale != 1.0)
        fitLabel(*label, designed.font, rect.height());
}
