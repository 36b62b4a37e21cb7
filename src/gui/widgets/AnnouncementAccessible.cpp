/*
 * Gives an Announcement the notification role and reports its current words as its accessible
 * name; every other text comes from the stock widget interface.
 */
#include "AnnouncementAccessible.h"

#include "Announcement.h"

AnnouncementAccessible::AnnouncementAccessible(Announcement *announcement)
    : QAccessibleWidget(announcement, QAccessible::Notification)
{
}

QString AnnouncementAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return static_cast<const Announcement *>(widget())->text();
    return QAccessibleWidget::text(t);
}
