/*
 * Routes the help commands to a HelpViewer by reading tags as topic ids. Help, the hint, Contents
 * and Search first refuse with a message when the help-file setting is empty. Any error from
 * reading a tag or from the viewer is shown as a plain message box.
 */
#include "ContextHelp.h"

#include "HelpViewer.h"
#include "TagNumber.h"
#include "app/Dialogs.h"

#include <QWidget>

ContextHelp::ContextHelp(QWidget *owner, Dialogs &dialogs, HelpViewer &viewer, QString helpFileSetting)
    : m_owner(owner)
    , m_dialogs(dialogs)
    , m_viewer(viewer)
    , m_helpFileSetting(std::move(helpFileSetting))
{
}

void ContextHelp::helpButton(const QVariant &tag)
{
    if (refuseWithoutHelpFile())
        return;
    showTopicIn(tag);
}

void ContextHelp::contactButton(const QVariant &tag)
{
    showTopicIn(tag);
}

void ContextHelp::versionButton(const QVariant &tag)
{
    showTopicIn(tag);
}

void ContextHelp::hintButton(const QString &tag)
{
    if (refuseWithoutHelpFile())
        return;
    const TagNumber id = readTagNumber(tag);
    // A bad tag's error is reported without asking the viewer, and the hint opens at the fixed
    // HintPosition.
    report(id.error ? id.error : m_viewer.showPopup(id.value, HintPosition));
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

bool ContextHelp::refuseWithoutHelpFile()
{
    // Only an empty setting refuses; what the setting names is not checked here.
    if (!m_helpFileSetting.isEmpty())
        return false;
    m_dialogs.showMessage(
        {QStringLiteral("Unable to display Help Contents. There is no Help associated with this project."),
         m_owner ? m_owner->windowTitle() : QString(), Dialogs::Icon::Information, Dialogs::Buttons::Ok});
    return true;
}

void ContextHelp::showTopicIn(const QVariant &tag)
{
    const TagNumber id = readTagNumber(tag);
    // A tag of 0 or less, including one never set, shows nothing and reports no error.
    if (id.error)
        report(id.error);
    else if (id.value > 0)
        report(m_viewer.showTopic(id.value));
}

void ContextHelp::report(const std::optional<QString> &error)
{
    // No icon, and the application's name as the title.
    if (error)
        m_dialogs.showMessage({*error, QString(), Dialogs::Icon::None, Dialogs::Buttons::Ok});
}
