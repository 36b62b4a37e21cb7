#pragma once

#include <QObject>

class QLabel;
class QTimer;

// The date and time panels of the status bar, kept current.
class StatusClock final : public QObject
{
    Q_OBJECT

public:
    explicit StatusClock(QWidget *statusBar);

    QLabel *datePanel() const { return m_date; }
    QLabel *timePanel() const { return m_time; }

private:
    void refresh();

    QLabel *m_date;
    QLabel *m_time;
    QTimer *m_timer;
};
