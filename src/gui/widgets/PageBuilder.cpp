#include "PageBuilder.h"

#include "CaptionedFrame.h"
#include "EntryList.h"
#include "SvgPicture.h"
#include "Twips.h"
#include "UiFont.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>

namespace {
constexpr double DropDownHeight = 315;
}

PageBuilder::PageBuilder(QWidget *container)
    : m_container(container)
{
}

QLabel *PageBuilder::label(const QString &name, const QString &caption, double left, double top, double width,
                           double height)
{
    auto *label = new QLabel(caption, m_container);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Twips::place(label, left, top, width, height);
    fitCaption(label);
    return label;
}

QComboBox *PageBuilder::dropDown(const QString &name, double left, double top, double width)
{
    auto *list = new EntryList(m_container);
    list->setObjectName(name);
    list->setEditable(false);
    Twips::place(list, left, top, width, DropDownHeight);
    return list;
}

QGroupBox *PageBuilder::frame(const QString &name, const QString &title, double left, double top, double width,
                              double height)
{
    auto *frame = new CaptionedFrame(title, m_container);
    frame->setObjectName(name);
    Twips::place(frame, left, top, width, height);
    return frame;
}

QFrame *PageBuilder::band(const QString &name, const QColor &colour, double left, double top, double width,
                          double height)
{
    auto *band = new QFrame(m_container);
    band->setObjectName(name);
    setBackground(band, colour);
    Twips::place(band, left, top, width, height);
    return band;
}

SvgPicture *PageBuilder::picture(const QString &name, const QString &resource, double left, double top, double width,
                                 double height)
{
    auto *picture = new SvgPicture(resource, m_container);
    picture->setObjectName(name);
    Twips::place(picture, left, top, width, height);
    return picture;
}

void PageBuilder::fitCaption(QLabel *label)
{
    // The designs were measured in a narrower face; a caption meant for one line that comes
    // out a few pixels wider keeps its line and takes the room it needs instead of wrapping,
    // and one meant to wrap takes the width of its longest word and grows downwards until its
    // last line shows whole.
    const QFontMetrics metrics(label->font());
    const bool oneLine = label->height() < 2 * metrics.lineSpacing();
    label->setWordWrap(!oneLine);
    if (oneLine) {
        label->resize(std::max(label->width(), metrics.horizontalAdvance(label->text()) + 1),
                      std::max(label->height(), metrics.height()));
        return;
    }
    int width = label->width();
    for (const QString &word : label->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        width = std::max(width, metrics.horizontalAdvance(word) + 1);
    label->resize(width, std::max(label->height(), label->heightForWidth(width)));
}

void PageBuilder::makeReadable(QLabel *figure)
{
    // Selectable by the keys alone: the mouse keeps passing over the figure as over any text.
    figure->setTextInteractionFlags(Qt::TextSelectableByKeyboard);
    figure->setFocusPolicy(Qt::StrongFocus);
}

void PageBuilder::setBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Children inherit the window's background role unless they name their own.
    widget->setBackgroundRole(QPalette::Window);
    widget->setAutoFillBackground(true);
}

void PageBuilder::setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

void PageBuilder::setFont(QWidget *widget, double points, bool bold)
{
    setFont(widget, UiFont::sans(points, bold));
}

void PageBuilder::setFont(QWidget *widget, const QFont &font)
{
    widget->setFont(font);
    if (auto *label = qobject_cast<QLabel *>(widget))
        fitCaption(label);
}
