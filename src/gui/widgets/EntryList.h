#pragma once

#include <QComboBox>

// A drop-down list of scenario inputs that changes only by a deliberate choice: the wheel of
// a mouse passing over it scrolls nothing and selects nothing until the list has the focus.
class EntryList final : public QComboBox
{
    Q_OBJECT

public:
    explicit EntryList(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(EntryList)

protected:
    void wheelEvent(QWheelEvent *event) override;
};
