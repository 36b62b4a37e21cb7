#include "AccessibleInterfaces.h"

#include "EntryList.h"
#include "EntryListAccessible.h"

#include <QAccessibleWidget>
#include <QFrame>

namespace AccessibleInterfaces {

namespace {

QAccessibleInterface *interfaceFor(const QString &className, QObject *object)
{
    if (className == QLatin1String(EntryList::staticMetaObject.className()))
        return new EntryListAccessible(static_cast<EntryList *>(object));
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
    // Once only: every call would put the factory on Qt's list again.
    static const bool installed = (QAccessible::installFactory(interfaceFor), true);
    Q_UNUSED(installed);
}

} // namespace AccessibleInterfaces
