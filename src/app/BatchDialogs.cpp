#include "BatchDialogs.h"

Dialogs::Answer BatchDialogs::showMessage(const Message &message)
{
    return message.buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
}

QString BatchDialogs::getOpenFileName(const FileChoice &)
{
    return {};
}

QString BatchDialogs::getSaveFileName(const FileChoice &)
{
    return {};
}

bool BatchDialogs::showPrintDialog(QPrinter &, const QString &)
{
    return false;
}

void BatchDialogs::beep()
{
}

bool BatchDialogs::startProgram(const QString &)
{
    return false;
}
