#include "EntryListAccessible.h"

#include <QComboBox>

// A reader says the new value of a spin box whenever it changes, but announces a combo box
// only by its label: these lists change with the arrow keys just as a spin box does.
EntryListAccessible::EntryListAccessible(QComboBox *list)
    : QAccessibleWidget(list, QAccessible::SpinBox)
{
}

QComboBox *EntryListAccessible::list() const
{
    return static_cast<QComboBox *>(widget());
}

QString EntryListAccessible::shown() const
{
    return list()->currentText();
}

QString EntryListAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name: {
        // The label's words without the footnote mark and the closing colon the page shows.
        QString name = QAccessibleWidget::text(t);
        name.remove(QLatin1Char('*'));
        name = name.trimmed();
        if (name.endsWith(QLatin1Char(':')))
            name.chop(1);
        return name;
    }
    case QAccessible::Value:
        return shown();
    default:
        return QAccessibleWidget::text(t);
    }
}

void *EntryListAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

void EntryListAccessible::selection(int, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
}

int EntryListAccessible::selectionCount() const
{
    return 0;
}

// The shown item is chosen, never edited or selected as text.
void EntryListAccessible::addSelection(int, int) {}
void EntryListAccessible::removeSelection(int) {}
void EntryListAccessible::setSelection(int, int, int) {}
void EntryListAccessible::setCursorPosition(int) {}
void EntryListAccessible::scrollToSubstring(int, int) {}

int EntryListAccessible::cursorPosition() const
{
    return 0;
}

QString EntryListAccessible::text(int startOffset, int endOffset) const
{
    return shown().mid(startOffset, endOffset - startOffset);
}

int EntryListAccessible::characterCount() const
{
    return int(shown().size());
}

QRect EntryListAccessible::characterRect(int) const
{
    return {};
}

int EntryListAccessible::offsetAtPoint(const QPoint &) const
{
    return -1;
}

QString EntryListAccessible::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

QVariant EntryListAccessible::currentValue() const
{
    return list()->currentIndex();
}

void EntryListAccessible::setCurrentValue(const QVariant &value)
{
    const int item = value.toInt();
    if (item >= 0 && item < list()->count())
        list()->setCurrentIndex(item);
}

QVariant EntryListAccessible::maximumValue() const
{
    return list()->count() - 1;
}

QVariant EntryListAccessible::minimumValue() const
{
    return 0;
}

QVariant EntryListAccessible::minimumStepSize() const
{
    return 1;
}
