// Where the window puts its pages: placement, layout on resizing, switching pages and result
// tabs, and closing.
#include "MainWindow.h"

#include "commands/ScenarioCommands.h"
#include "results/ResultsPage.h"
#include "widgets/PageFit.h"
#include "widgets/PlacementSettings.h"
#include "widgets/TabStrip.h"
#include "widgets/Twips.h"
#include "widgets/WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace {

// The first control Tab would reach on the page, or none where it has none to take the focus.
QWidget *firstControlOf(QWidget *page)
{
    for (QWidget *widget = page->nextInFocusChain(); widget != page; widget = widget->nextInFocusChain()) {
        if (page->isAncestorOf(widget) && widget->isVisible() && widget->isEnabled()
            && (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy())
            return widget;
    }
    return nullptr;
}

} // namespace

void MainWindow::restorePlacement()
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    const QRect placement = WindowPlacement::restored(
        PlacementSettings(m_settings).load(),
        WindowPlacement::centredIn(designedSize(), primary ? primary->availableGeometry() : QRect(QPoint(), designedSize())));
    move(placement.topLeft());
    resize(placement.size());
}

QSize MainWindow::designedSize() const
{
    // The designed client area holds a toolbar and a status bar of the designed heights;
    // this platform's bars, and the menu bar above the client area, take what they need.
    const int designedBars = Twips::toPixels(870) + Twips::toPixels(270);
    const int bars = menuBar()->sizeHint().height() + m_toolBar->sizeHint().height() + statusBar()->sizeHint().height();
    return {Twips::toPixels(15240), Twips::toPixels(7710) - designedBars + bars};
}

void MainWindow::storePlacement()
{
    PlacementSettings(m_settings).store(QRect(frameGeometry().topLeft(), frameGeometry().size()));
}

QRect MainWindow::tabsGeometry(QSize window) const
{
    const int innerHeight = window.height() - menuBar()->height();
    return {m_decorImage->width(), m_decorImage->y(), window.width() - m_decorImage->width(),
            innerHeight - statusBar()->height() - toolbarHeight() + Twips::toPixels(10)};
}

void MainWindow::placePage(int page)
{
    const QRect room = m_tabs->clientArea();
    const QRect designedRoom = m_tabs->clientAreaWithin(tabsGeometry(designedSize()));
    PageFit fit;
    if (page == ResultsPageIndex) {
        // The hint button floats over the results and may stand further right than they do.
        const int hintRight = m_designedButtonPlaces[1].x() - designedRoom.x() + m_btnHint->width();
        fit = PageFit::scaled(designedRoom.size(), std::max(m_resultsPage->designedUsedWidth(), hintRight), room);
        m_pages[page]->setGeometry(room);
        m_resultsPage->zoom(fit.scale, fit.origin - room.topLeft());
    } else {
        fit = PageFit::centred(designedRoom.size(), room);
        m_pages[page]->setGeometry(QRect(fit.origin, designedRoom.size().boundedTo(room.size())));
    }
    m_btnNext->move(fit.map(m_designedButtonPlaces[0] - designedRoom.topLeft()));
    m_btnHint->move(fit.map(m_designedButtonPlaces[1] - designedRoom.topLeft()));
}

void MainWindow::layoutToWindow()
{
    const int innerWidth = width();
    const int innerHeight = height() - menuBar()->height();
    m_tabs->setGeometry(tabsGeometry(size()));
    placePage(m_currentPage);
    m_shapes[0]->resize(innerWidth + Twips::toPixels(100), m_shapes[0]->height());
    m_shapes[1]->resize(m_shapes[1]->width(), innerHeight);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (isMinimized())
        return;
    layoutToWindow();
}

void MainWindow::pageSwitch(int selected)
{
    for (int i = 0; i < PageCount; ++i) {
        if (i != selected) {
            m_pages[i]->hide();
            continue;
        }
        if (i == ResultsPageIndex)
            setPrintEnabled(showResults());
        m_pages[i]->show();
        placePage(i);
        applyHelpContext(i == ResultsPageIndex ? HelpContexts::ofResultTab(m_resultsPage->selectedTab())
                                               : HelpContexts::ofEntryPage(i));
        m_currentPage = i;
    }
    m_btnNext->setVisible(m_tabs->selectedIndex() != m_tabs->count() - 1);
}

// Every result tab has a help context, and the last tab the last context there is.
static_assert(HelpContexts::ofResultTab(ResultsPage::TabCount - 1) == HelpContext(HelpContexts::Table.size() - 1));

void MainWindow::resultTabSwitch(int selected)
{
    m_resultsPage->showFrame(selected);
    // A result tab chosen while another page is on screen (New and Open choose the first)
    // must not take the help of the page shown.
    if (m_tabs->selectedIndex() == ResultsPageIndex)
        applyHelpContext(HelpContexts::ofResultTab(selected));
}

void MainWindow::nextPage()
{
    const int selected = m_tabs->selectedIndex();
    if (selected < m_tabs->count() - 1)
        m_tabs->select(selected + 1);
    else
        m_btnNext->hide();
}

void MainWindow::turnPage(int step)
{
    const QWidget *focus = QApplication::focusWidget();
    const bool fromTabs = focus && m_tabs->isAncestorOf(focus);
    const int count = m_tabs->count();
    m_tabs->select((m_tabs->selectedIndex() + step + count) % count);
    // The control that had the focus is hidden with its page, and the focus would drift to
    // Next Page with nothing said of the page turned to: it goes to the new page's first
    // control instead, which a reader announces with the page's name. On the tab strip the
    // tab itself says which page it is.
    if (!fromTabs) {
        if (QWidget *first = firstControlOf(m_pages[m_currentPage]))
            first->setFocus(Qt::TabFocusReason);
    }
}

void MainWindow::applyHelpContext(HelpContext context)
{
    m_helpContext = context;
    m_btnHint->setVisible(HelpContexts::topicsOf(context).hint.has_value());
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!m_scenarioCommands->maySetAside()) {
        event->ignore();
        return;
    }
    // Other windows of the program close with this one, the most recently opened first.
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        if (*it != this && (*it)->isVisible())
            (*it)->close();
    }
    if (!isMinimized())
        storePlacement();
    QMainWindow::closeEvent(event);
}
