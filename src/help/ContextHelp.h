#pragma once

#include <QPoint>
#include <QString>
#include <QVariant>

#include <optional>

class Dialogs;
class HelpViewer;
class QWidget;

// The help commands of the main window: the Help, Contact and Version toolbar buttons, the
// hint button and the Contents and Search menu items. The buttons carry the context id of
// the visible page in their tags.
class ContextHelp final
{
public:
    // helpFileSetting: see HelpFileSetting::read; empty when the program has no help.
    ContextHelp(QWidget *owner, Dialogs &dialogs, HelpViewer &viewer, QString helpFileSetting);
    Q_DISABLE_COPY_MOVE(ContextHelp)

    void helpButton(const QVariant &tag);
    // Contact and Version show their topic without looking at the help-file setting.
    void contactButton(const QVariant &tag);
    void versionButton(const QVariant &tag);
    void hintButton(const QString &tag);
    void contents();
    void search();

    // Hints open with their top centre at this screen point, wherever the main window stands.
    static constexpr QPoint HintPosition{500, 200};

private:
    bool refuseWithoutHelpFile();
    void showTopicIn(const QVariant &tag);
    void report(const std::optional<QString> &error);

    QWidget *m_owner;
    Dialogs &m_dialogs;
    HelpViewer &m_viewer;
    QString m_helpFileSetting;
};
