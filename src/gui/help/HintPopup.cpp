/*
 * Builds a frameless popup in tool-tip colours around one word-wrapped rich-text label, with one
 * paragraph per line of the hint. showAt sizes and places it, and a click or Esc closes it, which
 * also deletes it.
 */
#include "HintPopup.h"

#include "widgets/UiFont.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Long hints wrap at this width; short ones keep their own.
constexpr int MaximumTextWidth = 380;

// Each line is measured unwrapped, plus one pixel, and the widest is capped at 380: lines of 200
// and 250 pixels give 251, while a 500-pixel line gives 380 and wraps.
int textWidth(const QStringList &paragraphs, const QFont &font)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString &paragraph : paragraphs)
        widest = std::max(widest, metrics.horizontalAdvance(paragraph) + 1);
    return std::min(widest, MaximumTextWidth);
}

// Each line of a hint is a paragraph of its own; a little space keeps them apart.
QString asParagraphs(const QStringList &paragraphs)
{
    QString html;
    for (const QString &paragraph : paragraphs)
        html += QStringLiteral("<p style=\"margin-top:0; margin-bottom:4px\">%1</p>").arg(paragraph.toHtmlEscaped());
    return html;
}

} // namespace

HintPopup::HintPopup(const QString &text, QWidget *owner)
    : QFrame(owner, Qt::Popup | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("HintPopup"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameStyle(QFrame::Box | QFrame::Plain);

    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::ToolTipBase));
    colours.setColor(QPalette::WindowText, colours.color(QPalette::ToolTipText));
    setPalette(colours);
    setAutoFillBackground(true);

    const QFont face = UiFont::sans(10);
    setFont(face);

    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    m_text = new QLabel(asParagraphs(paragraphs), this);
    m_text->setObjectName(QStringLiteral("lblHint"));
    m_text->setTextFormat(Qt::RichText);
    m_text->setWordWrap(true);
    // The label wraps to this fixed width; with SetFixedSize below, the frame then takes the
    // label's size.
    m_text->setFixedWidth(textWidth(paragraphs, face));
    // A screen reader speaks what takes the focus: the hint, as one text, rather than nothing.
    m_text->setFocusPolicy(Qt::StrongFocus);
    m_text->setAccessibleName(paragraphs.join(QLatin1Char(' ')));
    setAccessibleName(QStringLiteral("Hint"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 4);
    layout->addWidget(m_text);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void HintPopup::showAt(QPoint topCentre)
{
    // adjustSize comes first so that width() is final before centring: a 300-pixel popup at x 500
    // starts at x 350.
    adjustSize();
    move(topCentre.x() - width() / 2, topCentre.y());
    show();
    m_text->setFocus(Qt::PopupFocusReason);
}

void HintPopup::mousePressEvent(QMouseEvent *)
{
    close();
}

void HintPopup::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QFrame::keyPressEvent(event);
}
