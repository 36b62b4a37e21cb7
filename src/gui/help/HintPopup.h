#pragma once

#include <QFrame>
#include <QPoint>
#include <QString>

class QLabel;

// A hint text in a small frameless window in the colours of a tool tip. It deletes itself
// when it closes: on a click inside or outside it, or on Esc.
class HintPopup final : public QFrame
{
    Q_OBJECT

public:
    // text: one paragraph a line.
    HintPopup(const QString &text, QWidget *owner);

    // Shows the window with the middle of its top edge at the given screen pixel.
    void showAt(QPoint topCentre);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *m_text;
};
