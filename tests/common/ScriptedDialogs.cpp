#include "ScriptedDialogs.h"

Dialogs::Answer ScriptedDialogs::showMessage(const Message &message)
{
    messages.append(message);
    if (whileShown)
        whileShown(message);
    if (!nextAnswers.isEmpty())
        return nextAnswers.dequeue();
    return message.buttons == Buttons::Ok ? Answer::Ok : Answer::No;
}

QString ScriptedDialogs::getOpenFileName(const FileChoice &choice)
{
    openRequests.append(choice);
    return nextOpenNames.isEmpty() ? QString() : nextOpenNames.dequeue();
}

QString ScriptedDialogs::getSaveFileName(const FileChoice &choice)
{
    saveRequests.append(choice);
    return nextSaveNames.isEmpty() ? QString() : nextSaveNames.dequeue();
}

bool ScriptedDialogs::showPrintDialog(QPrinter &printer, const QString &title)
{
    printDialogTitles.append(title);
    const bool confirmed = !nextPrintConfirms.isEmpty() && nextPrintConfirms.dequeue();
    if (confirmed && choosePrinter)
        choosePrinter(printer);
    return confirmed;
}

std::optional<ScenarioNotes> ScriptedDialogs::editScenarioNotes(const ScenarioNotes &notes)
{
    notesShown.append(notes);
    if (nextNotes.isEmpty())
        return std::nullopt;
    return nextNotes.dequeue();
}

void ScriptedDialogs::beep()
{
    ++beeps;
}

bool ScriptedDialogs::startProgram(const QString &path)
{
    startedPrograms.append(path);
    return programsStart;
}
