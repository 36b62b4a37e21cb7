#pragma once

#include "app/Dialogs.h"

// The table speaks to the user only when its file is missing; a benchmark has no user, and
// a message there would mean the measurement itself went wrong, so it is counted.
class SilentDialogs final : public Dialogs
{
public:
    int messagesShown = 0;

    Answer showMessage(const Message &) override
    {
        ++messagesShown;
        return Answer::Ok;
    }
    QString getOpenFileName(const FileChoice &) override { return {}; }
    QString getSaveFileName(const FileChoice &) override { return {}; }
    bool showPrintDialog(QPrinter &, const QString &) override { return false; }
    void beep() override {}
    bool startProgram(const QString &) override { return false; }
};
