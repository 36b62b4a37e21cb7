#include "ProgressBarIndicator.h"

#include <QProgressBar>

#include <algorithm>

ProgressBarIndicator::ProgressBarIndicator(QProgressBar &bar)
    : m_bar(bar)
{
}

void ProgressBarIndicator::makeVisible()
{
    m_bar.setVisible(true);
    m_bar.repaint();
}

void ProgressBarIndicator::setValue(float percent)
{
    const int value = std::clamp(int(percent), m_bar.minimum(), m_bar.maximum());
    if (value == m_bar.value())
        return;
    m_bar.setValue(value);
    m_bar.repaint();
}
