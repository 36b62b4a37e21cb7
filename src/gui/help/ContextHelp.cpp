/*
 * Most help commands first refuse, with a message, when no help file is set. They then ask the
 * viewer for a topic, the contents, the search or a hint popup, and show in a message box any
 * error the viewer returns.
 */
#include "ContextHelp.h"

#include "dialogs/Dialogs.h"
#include "HelpViewer.h"

#include <QWidget>

ContextHelp::ContextHelp(QWidget *owner, Dialogs &dialogs, HelpViewer &viewer, QString helpFileSetting)
    : m_owner(owner)
    , m_dialogs(dialogs)
    , m_viewer(viewer)
    , m_helpFileSetting(std::move(helpFileSetting))
{
}

void ContextHelp::helpButton(HelpContext context)
{
    if (refuseWithoutHelpFile())
        return;
    report(m_viewer.showTopic(HelpContexts::topicsOf(context).help));
}

void ContextHelp::contactButton()
{
    report(m_viewer.showTopic(HelpContexts::ContactTopic));
}

void ContextHelp::topicButton(int topicId)
{
    if (refuseWithoutHelpFile())
        return;
    report(m_viewer.showTopic(topicId));
}

void ContextHelp::versionButton(HelpContext context)
{
    report(m_viewer.showTopic(HelpContexts::topicsOf(context).version));
}

void ContextHelp::hintButton(HelpContext context)
{
    // The hint is checked before the help-file setting, so a context without a hint does nothing
    // even when no help file is set.
    const std::optional<int> hint = HelpContexts::topicsOf(context).hint;
    if (!hint || refuseWithoutHelpFile())
        return;
    report(m_viewer.showPopup(*hint, HintPosition));
}

void ContextHelp::contents()
{
    if (refuseWithoutHelpFile())
        return;
    report(m_viewer.showContents());
}

void ContextHelp::search()
{
    if (refuseWithoutHelpFile())
        return;
    report(m_viewer.showSearch());
}

// Returns true, after telling the user, only when the setting is empty; the message takes the
// owner window's title, or an empty title when there is no owner.
bool ContextHelp::refuseWithoutHelpFile()
{
    if (!m_helpFileSetting.isEmpty())
        return false;
    m_dialogs.showMessage(
        {QStringLiteral("Unable to display Help Contents. There is no Help associated with this project."),
         m_owner ? m_owner->windowTitle() : QString(), Dialogs::Icon::Information, Dialogs::Buttons::Ok});
    return true;
}

void ContextHelp::report(const std::optional<QString> &error)
{
    // No icon, and the application's name as the title.
    if (error)
        m_dialogs.showMessage({*error, QString(), Dialogs::Icon::None, Dialogs::Buttons::Ok});
}
