#pragma once

#include "Dialogs.h"

// The dialogs of a run without windows, for the one part that still asks for them: the
// table, which also keeps whatever it says in its last error. Nothing is ever confirmed.
class BatchDialogs final : public Dialogs
{
public:
    Answer showMessage(const Message &message) override;
    QString getOpenFileName(const FileChoice &choice) override;
    QString getSaveFileName(const FileChoice &choice) override;
    bool showPrintDialog(QPrinter &printer, const QString &title) override;
    void beep() override;
    bool startProgram(const QString &path) override;
};
