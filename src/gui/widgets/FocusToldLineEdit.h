#pragma once

#include <QLineEdit>

// A line edit that a screen reader names whenever Tab brings the focus to it. A plain one
// selects its text before Qt tells that the focus moved, and a reader that follows the
// selection takes the field for the one it has already announced and says nothing of it.
class FocusToldLineEdit final : public QLineEdit
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FocusToldLineEdit)

public:
    explicit FocusToldLineEdit(QWidget *parent = nullptr);

protected:
    void focusInEvent(QFocusEvent *event) override;
};
