#pragma once

#include <QAccessibleWidget>

class Announcement;

// An announcement as a notification, the role a screen reader speaks on its own when it shows,
// named by its words.
class AnnouncementAccessible final : public QAccessibleWidget
{
public:
    explicit AnnouncementAccessible(Announcement *announcement);

    QString text(QAccessible::Text t) const override;
};
