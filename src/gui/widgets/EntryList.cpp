#include "EntryList.h"

#include <QWheelEvent>

EntryList::EntryList(QWidget *parent)
    : QComboBox(parent)
{
    // A list that took the focus from the wheel would take the same turn of the wheel as a choice.
    setFocusPolicy(Qt::StrongFocus);
}

void EntryList::wheelEvent(QWheelEvent *event)
{
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}
