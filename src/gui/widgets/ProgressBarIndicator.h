#pragma once

#include "table/ProgressIndicator.h"

class QProgressBar;

// Drives a QProgressBar for the results table. The table reports every line, so only
// whole-percent changes reach the widget, which repaints at once: loading keeps the event
// loop waiting, and nothing else would paint the bar.
class ProgressBarIndicator final : public ProgressIndicator
{
public:
    explicit ProgressBarIndicator(QProgressBar &bar);

    void makeVisible() override;
    void setValue(float percent) override;

private:
    QProgressBar &m_bar;
};
