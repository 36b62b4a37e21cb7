#pragma once

#include "table/ProgressIndicator.h"

#include <QElapsedTimer>

class QProgressBar;

// Drives a QProgressBar for the results table. The table reports every line, so only
// whole-percent changes reach the widget. Loading keeps the event loop waiting and nothing
// else would paint the bar, so it is repainted here, but only a few times a second: a
// repaint on every percent cost the shipped file's start-up more than its reading.
class ProgressBarIndicator final : public ProgressIndicator
{
public:
    explicit ProgressBarIndicator(QProgressBar &bar);

    void makeVisible() override;
    void setValue(float percent) override;

private:
    QProgressBar &m_bar;
    QElapsedTimer m_sinceRepaint;
};
