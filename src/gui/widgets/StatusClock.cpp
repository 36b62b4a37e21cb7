/*
 * Shows the current date and time in two centred status bar panels, each at least 96 pixels wide
 * (1440 twips at 15 per pixel). A one-second timer rewrites both from the clock, in the short
 * formats of the default locale.
 */
#include "StatusClock.h"

#include "Twips.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QTimer>

StatusClock::StatusClock(QWidget *statusBar)
    : QObject(statusBar)
    , m_date(new QLabel(statusBar))
    , m_time(new QLabel(statusBar))
    , m_timer(new QTimer(this))
{
    m_date->setObjectName(QStringLiteral("sbStatusBar_2"));
    m_time->setObjectName(QStringLiteral("sbStatusBar_3"));
    for (QLabel *panel : {m_date, m_time}) {
        panel->setMinimumWidth(Twips::toPixels(1440));
        panel->setAlignment(Qt::AlignCenter);
    }
    connect(m_timer, &QTimer::timeout, this, &StatusClock::refresh);
    m_timer->start(1000);
    // Filled once now, so the panels are not blank until the first tick a second later.
    refresh();
}

void StatusClock::refresh()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    m_date->setText(locale.toString(now.date(), QLocale::ShortFormat));
    m_time->setText(locale.toString(now.time(), QLocale::ShortFormat));
}
