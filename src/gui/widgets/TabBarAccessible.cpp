/*
 * Presents a tab bar as a page tab list whose children are TabAccessible objects, one per index.
 * Each is made on first request, registered with the accessibility framework and kept by id until
 * the bar's interface is destroyed.
 */
#include "TabBarAccessible.h"

#include "TabAccessible.h"

#include <QTabBar>

TabBarAccessible::TabBarAccessible(QTabBar *bar)
    : QAccessibleWidget(bar, QAccessible::PageTabList)
{
}

TabBarAccessible::~TabBarAccessible()
{
    // Each registered tab interface is released through the registry by its id.
    for (const auto &[index, id] : m_tabs)
        QAccessible::deleteAccessibleInterface(id);
}

QTabBar *TabBarAccessible::bar() const
{
    return static_cast<QTabBar *>(widget());
}

// Named by the chosen tab, so that reaching the row says which page is open.
QString TabBarAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty() && bar()->currentIndex() >= 0)
        return child(bar()->currentIndex())->text(t);
    return QAccessibleWidget::text(t);
}

int TabBarAccessible::childCount() const
{
    return bar()->count();
}

QAccessibleInterface *TabBarAccessible::child(int index) const
{
    if (index < 0 || index >= bar()->count())
        return nullptr;
    if (const auto known = m_tabs.find(index); known != m_tabs.end())
        return QAccessible::accessibleInterface(known->second);
    auto *tab = new TabAccessible(bar(), index);
    m_tabs[index] = QAccessible::registerAccessibleInterface(tab);
    return tab;
}

int TabBarAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    for (const auto &[index, id] : m_tabs) {
        if (QAccessible::accessibleInterface(id) == child)
            return index;
    }
    return -1;
}

QAccessibleInterface *TabBarAccessible::focusChild() const
{
    // With no current tab the index is -1, for which child returns null.
    return bar()->hasFocus() ? child(bar()->currentIndex()) : nullptr;
}
