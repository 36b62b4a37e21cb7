#pragma once

#include "Dialogs.h"

// The real dialogs of the desktop, parented to the active window.
class QtDialogs final : public Dialogs
{
public:
    Answer showMessage(const Message &message) override;
    QString getOpenFileName(const QString &title, const QString &filter) override;
    QString getSaveFileName(const QString &title, const QString &filter) override;
    bool showPrintDialog(QPrinter &printer, const QString &title) override;
    void beep() override;
    bool startProgram(const QString &path) override;
};
