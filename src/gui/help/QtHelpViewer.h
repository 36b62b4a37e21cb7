#pragma once

#include "HelpViewer.h"

#include <QCoreApplication>
#include <QPointer>

#include <memory>

class HelpWindow;
class HintPopup;
class QHelpEngineCore;
class QWidget;

// The help of the program read from the help collection in the program's folder, through a
// per-user copy in cacheFolder. The collection is opened when help is first asked for, and
// again after a failure, so help installed while the program runs is found.
class QtHelpViewer final : public HelpViewer
{
public:
    // owner: the window that owns the help window and the hint popups.
    explicit QtHelpViewer(QWidget *owner, QString programFolder = QCoreApplication::applicationDirPath(),
                          QString cacheFolder = defaultCacheFolder());
    ~QtHelpViewer() override;
    Q_DISABLE_COPY_MOVE(QtHelpViewer)

    Error showTopic(int contextId) override;
    Error showContents() override;
    Error showSearch() override;
    Error showPopup(int popupId, QPoint screenPos) override;

    static QString defaultCacheFolder();

private:
    Error openCollection();
    HelpWindow &window();
    QString installedCollection() const;

    QWidget *m_owner;
    QString m_programFolder;
    QString m_cacheFolder;
    QString m_openedCollection;
    std::unique_ptr<QHelpEngineCore> m_collection;
    QPointer<HelpWindow> m_window;
    QPointer<HintPopup> m_popup;
};
