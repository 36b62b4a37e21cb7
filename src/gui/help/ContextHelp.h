#pragma once

#include "HelpContext.h"

#include <QPoint>
#include <QString>

#include <optional>

class Dialogs;
class HelpViewer;
class QWidget;

// The help commands of the main window: the Help, Contact and Version toolbar buttons, the
// hint button and the Contents and Search menu items. The window tells the buttons which
// page or result tab the user is looking at.
class ContextHelp final
{
public:
    // helpFileSetting: see HelpFileSetting::read; empty when the program has no help.
    ContextHelp(QWidget *owner, Dialogs &dialogs, HelpViewer &viewer, QString helpFileSetting);
    Q_DISABLE_COPY_MOVE(ContextHelp)

    void helpButton(HelpContext context);
    // Contact and Version show their topic without looking at the help-file setting.
    void contactButton();
    // A tool's own Help button, which has one topic wherever the user stands.
    void topicButton(int topicId);
    void versionButton(HelpContext context);
    // Does nothing for a context without a hint: its hint button is hidden.
    void hintButton(HelpContext context);
    void contents();
    void search();

    // Hints open with their top centre at this screen point, wherever the main window stands.
    static constexpr QPoint HintPosition{500, 200};

private:
    bool refuseWithoutHelpFile();
    void report(const std::optional<QString> &error);

    QWidget *m_owner;
    Dialogs &m_dialogs;
    HelpViewer &m_viewer;
    QString m_helpFileSetting;
};
