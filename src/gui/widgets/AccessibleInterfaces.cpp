#include "AccessibleInterfaces.h"

#include "EntryList.h"
#include "EntryListAccessible.h"

#include <QAccessible>

namespace AccessibleInterfaces {

namespace {

QAccessibleInterface *interfaceFor(const QString &className, QObject *object)
{
    if (className == QLatin1String(EntryList::staticMetaObject.className()))
        return new EntryListAccessible(static_cast<EntryList *>(object));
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
