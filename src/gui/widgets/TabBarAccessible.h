#pragma once

#include <QAccessibleWidget>

#include <map>

class QTabBar;

// How a screen reader hears a row of tabs. The stock tabs all claim focus for the chosen one,
// wherever the keyboard is, so a reader names that tab when a window opens; here only the
// chosen tab of a bar that has the keyboard is focused, and the chosen one is selected.
class TabBarAccessible final : public QAccessibleWidget
{
public:
    explicit TabBarAccessible(QTabBar *bar);
    ~TabBarAccessible() override;
    Q_DISABLE_COPY_MOVE(TabBarAccessible)

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *focusChild() const override;

private:
    QTabBar *bar() const;

    // Each tab's interface is made once and kept for the bar's life, as a reader holds on to it.
    mutable std::map<int, QAccessible::Id> m_tabs;
};
