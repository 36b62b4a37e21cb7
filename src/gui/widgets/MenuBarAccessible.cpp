/*
 * Gives a menu bar an accessible child list made of its actions followed by its corner widgets.
 * child() and indexOfChild() share one numbering: an index below the action count is a menu's
 * item, and the indices after it are the corner widgets, top left before top right.
 */
#include "MenuBarAccessible.h"

#include <QMenu>
#include <QMenuBar>

MenuBarAccessible::MenuBarAccessible(QMenuBar *bar)
    : QAccessibleWidget(bar, QAccessible::MenuBar)
{
}

QMenuBar *MenuBarAccessible::bar() const
{
    return static_cast<QMenuBar *>(widget());
}

QList<QWidget *> MenuBarAccessible::corners() const
{
    QList<QWidget *> found;
    // Empty corners are skipped, so the corner indices close up: a bar with only a right-corner
    // widget gives it the first corner index.
    for (const Qt::Corner corner : {Qt::TopLeftCorner, Qt::TopRightCorner}) {
        if (QWidget *widget = bar()->cornerWidget(corner))
            found.append(widget);
    }
    return found;
}

int MenuBarAccessible::childCount() const
{
    return int(bar()->actions().size() + corners().size());
}

QAccessibleInterface *MenuBarAccessible::child(int index) const
{
    const QList<QAction *> actions = bar()->actions();
    if (index < 0)
        return nullptr;
    if (index < actions.size()) {
        // Qt keeps one item per menu and gives it as the menu's parent, so that the item a
        // reader reaches here is the one Qt tells it about when the menu opens.
        QMenu *menu = actions.at(index)->menu();
        QAccessibleInterface *opened = menu ? QAccessible::queryAccessibleInterface(menu) : nullptr;
        // An action without a menu, or a menu with no accessible interface, gives null rather than
        // a stock item.
        return opened ? opened->parent() : nullptr;
    }
    const QList<QWidget *> inCorners = corners();
    const qsizetype corner = index - actions.size();
    // Example: with 4 actions and one corner widget, index 4 gives that widget and index 5 gives
    // null.
    return corner < inCorners.size() ? QAccessible::queryAccessibleInterface(inCorners.at(corner)) : nullptr;
}

int MenuBarAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child || !child->object())
        return -1;
    if (auto *action = qobject_cast<QAction *>(child->object()))
        return int(bar()->actions().indexOf(action));
    const qsizetype corner = corners().indexOf(qobject_cast<QWidget *>(child->object()));
    // A corner widget's index is offset by the action count, matching child().
    return corner < 0 ? -1 : int(bar()->actions().size() + corner);
}
