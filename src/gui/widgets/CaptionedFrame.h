#pragma once

#include <QGroupBox>

// A group box for controls placed by hand: its title sits on the frame's top line, which the
// placed controls were measured from. Styles that set the title above the frame leave it
// looking like a caption of whatever lies above the box.
class CaptionedFrame final : public QGroupBox
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CaptionedFrame)

public:
    explicit CaptionedFrame(const QString &title, QWidget *parent = nullptr);

    // Where the title is drawn, in the frame's coordinates.
    QRect titleRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
