/*
 * Passes percentages to a progress bar, truncated to whole percents within the bar's range, and
 * repaints at most every 50 milliseconds, timed from the last repaint here or in makeVisible().
 */
#include "ProgressBarIndicator.h"

#include <QProgressBar>

#include <algorithm>

namespace {

// Milliseconds: twenty repaints a second keep the bar moving smoothly.
constexpr qint64 RepaintInterval = 50;

} // namespace

ProgressBarIndicator::ProgressBarIndicator(QProgressBar &bar)
    : m_bar(bar)
{
}

void ProgressBarIndicator::makeVisible()
{
    m_bar.setVisible(true);
    m_bar.repaint();
    m_sinceRepaint.start();
}

void ProgressBarIndicator::setValue(float percent)
{
    // Example: 42.9 becomes 42; an unchanged value returns without a repaint.
    const int value = std::clamp(int(percent), m_bar.minimum(), m_bar.maximum());
    if (value == m_bar.value())
        return;
    m_bar.setValue(value);
    // Before makeVisible() the timer is invalid, so the first change repaints at once.
    if (m_sinceRepaint.isValid() && !m_sinceRepaint.hasExpired(RepaintInterval))
        return;
    m_bar.repaint();
    m_sinceRepaint.start();
}
