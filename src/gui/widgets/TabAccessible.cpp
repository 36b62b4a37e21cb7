/*
 * Answers for one tab of a tab bar to assistive technology. It holds only the bar and the tab's
 * index, and reads every answer from the bar when asked. The tab has no object or children of its
 * own and names its bar's interface as its parent. Its single action, press, makes it the bar's
 * current tab.
 */
#include "TabAccessible.h"

#include <QTabBar>

TabAccessible::TabAccessible(QTabBar *bar, int index)
    : m_bar(bar)
    , m_index(index)
{
}

bool TabAccessible::isValid() const
{
    // False once the bar is destroyed, which clears the guarded pointer, or once the index is past
    // the last tab; text, rect, state and doAction check this before using the bar.
    return m_bar && m_index < m_bar->count();
}

QObject *TabAccessible::object() const
{
    return nullptr;
}

QWindow *TabAccessible::window() const
{
    return m_bar ? m_bar->window()->windowHandle() : nullptr;
}

QAccessibleInterface *TabAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(m_bar.data());
}

QAccessibleInterface *TabAccessible::child(int) const
{
    return nullptr;
}

QAccessibleInterface *TabAccessible::childAt(int, int) const
{
    return nullptr;
}

int TabAccessible::childCount() const
{
    return 0;
}

int TabAccessible::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QString TabAccessible::text(QAccessible::Text t) const
{
    if (!isValid())
        return {};
    switch (t) {
    case QAccessible::Name: {
        // The caption as heard: a mnemonic's marker is not read, a doubled one is a plain "&".
        QString caption = m_bar->tabText(m_index);
        // Doubled markers are parked on a control character while the single ones are dropped, so
        // "Save && E&xit" reads "Save & Exit".
        caption.replace(QLatin1String("&&"), QStringLiteral("\x1F"));
        caption.remove(QLatin1Char('&'));
        return caption.replace(QLatin1Char('\x1F'), QLatin1Char('&'));
    }
    case QAccessible::Description:
        return m_bar->tabToolTip(m_index);
    default:
        return {};
    }
}

void TabAccessible::setText(QAccessible::Text, const QString &)
{
}

QRect TabAccessible::rect() const
{
    if (!isValid())
        return {};
    const QRect tab = m_bar->tabRect(m_index);
    // tabRect is in the bar's coordinates, so only its corner is mapped to the screen and its size
    // is kept.
    return QRect(m_bar->mapToGlobal(tab.topLeft()), tab.size());
}

QAccessible::Role TabAccessible::role() const
{
    return QAccessible::PageTab;
}

QAccessible::State TabAccessible::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    const bool chosen = m_index == m_bar->currentIndex();
    state.selectable = true;
    state.selected = chosen;
    state.focusable = m_bar->focusPolicy() != Qt::NoFocus;
    state.focused = chosen && m_bar->hasFocus();
    // A tab of a disabled or hidden bar counts as disabled or invisible even when the tab itself
    // is not.
    state.disabled = !m_bar->isTabEnabled(m_index) || !m_bar->isEnabled();
    state.invisible = !m_bar->isTabVisible(m_index) || !m_bar->isVisible();
    return state;
}

void *TabAccessible::interface_cast(QAccessible::InterfaceType type)
{
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
}

QStringList TabAccessible::actionNames() const
{
    return {pressAction()};
}

void TabAccessible::doAction(const QString &actionName)
{
    if (actionName == pressAction() && isValid())
        m_bar->setCurrentIndex(m_index);
}

QStringList TabAccessible::keyBindingsForAction(const QString &) const
{
    return {};
}
