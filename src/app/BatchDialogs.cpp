#include "BatchDialogs.h"

BatchDialogs::BatchDialogs(QString fileToOpen)
    : m_fileToOpen(std::move(fileToOpen))
{
}

Dialogs::Answer BatchDialogs::showMessage(const Message &message)
{
    m_messages << message.text;
    return message.buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
}

QString BatchDialogs::getOpenFileName(const FileChoice &)
{
    return std::exchange(m_fileToOpen, QString());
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
