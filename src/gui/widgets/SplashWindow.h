#pragma once

#include <QWidget>

class QProgressBar;

// The window shown while the data file is read: the splash artwork and a progress bar that
// stays hidden until loading starts.
class SplashWindow final : public QWidget
{
    Q_OBJECT

public:
    explicit SplashWindow(QWidget *parent = nullptr);

    QProgressBar &pb() const { return *m_pb; }

private:
    QProgressBar *m_pb;
};
