#pragma once

#include <QAccessibleWidget>

class QMenuBar;

// A menu bar as a screen reader walks it: its menus, then the widgets in its corners. The
// stock interface lists only the menus, so a menu standing in a corner (Help, at the right end)
// could be opened from the keyboard but was missing from what a reader finds by exploring.
// The bars hold menus only, as the program's do.
class MenuBarAccessible final : public QAccessibleWidget
{
public:
    explicit MenuBarAccessible(QMenuBar *bar);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

private:
    QMenuBar *bar() const;
    QList<QWidget *> corners() const;
};
