/*
 * Wraps a tab bar drawn across the top of a widget that paints a styled tab-widget frame below it;
 * the owner places its own pages in clientArea. The bar's height is measured when a tab is added
 * or the font changes, and each resize stretches the bar across the full width at that height. Tab
 * changes from the bar and from select both go out as tabSelected.
 */
#include "TabStrip.h"

#include <QEvent>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

namespace {
// Pixels left between the frame's edge and the client area on each side.
constexpr int BorderWidth = 2;
}

TabStrip::TabStrip(QWidget *parent)
    : QWidget(parent)
    , m_bar(new QTabBar(this))
{
    m_bar->setDrawBase(false);
    m_bar->setExpanding(false);
    m_bar->setUsesScrollButtons(true);
    // currentChanged gives -1 once the bar has no tabs, and that is not passed on.
    connect(m_bar, &QTabBar::currentChanged, this, [this](int index) {
        if (index >= 0)
            Q_EMIT tabSelected(index);
    });
}

void TabStrip::addTab(const QString &caption, const QString &key, const QString &toolTip)
{
    const QSignalBlocker blocker(m_bar); // adding the first tab selects it; that is no click
    const int index = m_bar->addTab(caption);
    m_bar->setTabData(index, key);
    m_bar->setTabToolTip(index, toolTip);
    // The height is measured after the tab exists, then resizeEvent is called directly to apply it
    // without waiting for a real resize.
    m_barHeight = m_bar->sizeHint().height();
    resizeEvent(nullptr);
}

int TabStrip::count() const
{
    return m_bar->count();
}

int TabStrip::selectedIndex() const
{
    return m_bar->currentIndex();
}

void TabStrip::select(int index)
{
    if (index == m_bar->currentIndex()) {
        // setCurrentIndex would not signal for the tab already current, so the signal is sent here
        // to give the same handling as a click.
        Q_EMIT tabSelected(index);
        return;
    }
    m_bar->setCurrentIndex(index);
}

QString TabStrip::key(int index) const
{
    return m_bar->tabData(index).toString();
}

QString TabStrip::caption(int index) const
{
    return m_bar->tabText(index);
}

QString TabStrip::toolTip(int index) const
{
    return m_bar->tabToolTip(index);
}

QRect TabStrip::clientArea() const
{
    return clientAreaWithin(geometry());
}

QRect TabStrip::clientAreaWithin(const QRect &geometry) const
{
    const QRect inner(BorderWidth, m_barHeight + BorderWidth, geometry.width() - 2 * BorderWidth,
                      geometry.height() - m_barHeight - 2 * BorderWidth);
    // For a 300 by 200 strip at (10, 20) with a 24-pixel bar, the inner rectangle (2, 26, 296,
    // 172) moves to (12, 46, 296, 172).
    return inner.translated(geometry.topLeft());
}

void TabStrip::resizeEvent(QResizeEvent *)
{
    m_bar->setGeometry(0, 0, width(), m_barHeight);
}

void TabStrip::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The tabs have their new face by now; the row takes the height it needs in it.
    if (event->type() == QEvent::FontChange && m_bar->count() > 0) {
        m_barHeight = m_bar->sizeHint().height();
        resizeEvent(nullptr);
    }
}

void TabStrip::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = QRect(0, m_barHeight - 1, width(), height() - m_barHeight + 1);
    frame.shape = QTabBar::RoundedNorth;
    frame.tabBarSize = m_bar->sizeHint();
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}
