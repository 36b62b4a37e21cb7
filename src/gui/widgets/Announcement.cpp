#include "Announcement.h"

#include <QAccessible>

Announcement::Announcement(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Shown with its window, it would be read out before it has anything to say.
    hide();
}

void Announcement::announce(const QString &text)
{
    m_text = text;
    // A reader speaks a notification as it comes on the screen; told that it came again, it
    // speaks the new words.
    if (isHidden()) {
        show();
        return;
    }
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
