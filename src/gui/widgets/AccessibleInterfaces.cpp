#include "AccessibleInterfaces.h"

#include "Announcement.h"
#include "AnnouncementAccessible.h"
#include "EntryList.h"
#include "EntryListAccessible.h"
#include "MenuBarAccessible.h"
#include "TabBarAccessible.h"

#include <QAccessibleWidget>
#include <QFrame>
#include <QMenuBar>
#include <QTabBar>

namespace AccessibleInterfaces {

namespace {

QAccessibleInterface *interfaceFor(const QString &className, QObject *object)
{
    if (className == QLatin1String(EntryList::staticMetaObject.className()))
        return new EntryListAccessible(static_cast<EntryList *>(object));
    if (className == QLatin1String(Announcement::staticMetaObject.className()))
        return new AnnouncementAccessible(static_cast<Announcement *>(object));
    if (className == QLatin1String(QMenuBar::staticMetaObject.className()))
        return new MenuBarAccessible(static_cast<QMenuBar *>(object));
    if (className == QLatin1String(QTabBar::staticMetaObject.className()))
        return new TabBarAccessible(static_cast<QTabBar *>(object));
    // A plain frame inside a window is a page or a panel of one, not a window of its own: the
    // stock role would have a reader announce it as another window opening.
    if (className == QLatin1String(QFrame::staticMetaObject.className())) {
        auto *frame = static_cast<QFrame *>(object);
        if (!frame->isWindow())
            return new QAccessibleWidget(frame, QAccessible::Grouping);
    }
    return nullptr;
}

} // namespace

void install()
{
    // Qt keeps a factory once however often it is installed, so every fixture may call this.
    QAccessible::installFactory(interfaceFor);
}

} // namespace AccessibleInterfaces
