#pragma once

#include <QString>

class QPushButton;
class QWidget;

// A button of a tool window's button row. It never takes Return for itself: Return belongs to
// the field being typed in, or to the one button a window makes its default.
QPushButton *dialogButton(const QString &caption, const QString &name, QWidget *parent);
