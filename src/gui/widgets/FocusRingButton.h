#pragma once

#include <QPushButton>

// A push button whose keyboard focus shows as a ring that stands out against both the button
// and what lies around it; some styles mark it with a line too faint to find at a glance.
class FocusRingButton final : public QPushButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FocusRingButton)

public:
    explicit FocusRingButton(const QString &text, QWidget *parent = nullptr);

    // A dark shade of the palette's highlight where it stands out, else the button's text colour.
    QColor ringColour() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
