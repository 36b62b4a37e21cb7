/*
 * Declares the accessible face of a single tab, which serves both as an accessible element and as
 * the action interface through which it is pressed.
 */
#pragma once

#include <QAccessibleInterface>
#include <QPointer>

class QTabBar;

// One tab of a bar: read by its caption, with its tip as the description; Space or a reader's
// "press" chooses it.
class TabAccessible final : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    TabAccessible(QTabBar *bar, int index);

    int index() const { return m_index; }

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    // Guarded, so a tab interface that outlives its bar finds null here and reports itself
    // invalid.
    QPointer<QTabBar> m_bar;
    // Set at construction and never changed: the position in the bar this interface answers for.
    int m_index;
};
