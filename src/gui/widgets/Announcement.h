#pragma once

#include <QString>
#include <QWidget>

// What a screen reader speaks on its own, wherever the focus is: the outcome of a command
// that leaves the focus where it was. Nothing is drawn of it; the words it speaks stand on
// the window elsewhere.
class Announcement final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Announcement)

public:
    explicit Announcement(QWidget *parent);

    void announce(const QString &text);
    QString text() const { return m_text; }

private:
    QString m_text;
};
