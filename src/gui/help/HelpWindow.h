#pragma once

#include <QUrl>
#include <QWidget>

#include <memory>

class HelpBrowser;
class QHelpContentWidget;
class QHelpEngine;
class QTabWidget;

// The program's help window: the table of contents and the full-text search on the left,
// the topic on the right. It reads the help collection through an engine of its own and
// stays open beside the main window, which owns it.
class HelpWindow final : public QWidget
{
    Q_OBJECT

public:
    HelpWindow(const QString &collectionFile, QWidget *owner);
    ~HelpWindow() override;
    Q_DISABLE_COPY_MOVE(HelpWindow)

    void showPage(const QUrl &url);
    void showContents();
    void showSearch();

private:
    QWidget *createSearchPane();
    void showHomePageIfEmpty();
    void selectInContents(const QUrl &url);
    void present();

    std::unique_ptr<QHelpEngine> m_engine;
    QTabWidget *m_panes = nullptr;
    QHelpContentWidget *m_contents = nullptr;
    QWidget *m_searchPane = nullptr;
    HelpBrowser *m_browser = nullptr;
};
