/*
 * Lets a line edit take focus from Tab, Backtab or a shortcut without selecting its text at once,
 * then selects all one event-loop turn later.
 */
#include "FocusToldLineEdit.h"

#include <QFocusEvent>

FocusToldLineEdit::FocusToldLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

void FocusToldLineEdit::focusInEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::ShortcutFocusReason) {
        QLineEdit::focusInEvent(event);
        return;
    }
    // The text is selected as Tab selects it, once the focus has been told.
    QFocusEvent withoutSelecting(QEvent::FocusIn, Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&withoutSelecting);
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Focus is checked again because it may have moved meanwhile, and a selection already
            // made is kept.
            if (hasFocus() && !hasSelectedText())
                selectAll();
        },
        Qt::QueuedConnection);
}
