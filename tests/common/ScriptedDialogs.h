#pragma once

#include "dialogs/Dialogs.h"

#include <QList>
#include <QQueue>
#include <QString>

#include <functional>

// Answers every dialog from a script and records what the program showed.
class ScriptedDialogs final : public Dialogs
{
public:
    using FileRequest = FileChoice;

    QList<Message> messages;
    QList<FileRequest> openRequests;
    QList<FileRequest> saveRequests;
    QList<QString> printDialogTitles;
    QList<QString> startedPrograms;
    QList<ScenarioNotes> notesShown;
    int beeps = 0;

    QQueue<Answer> nextAnswers;      // default: Ok, or No for a question
    QQueue<QString> nextOpenNames;   // default: cancelled
    QQueue<QString> nextSaveNames;   // default: cancelled
    QQueue<bool> nextPrintConfirms;  // default: cancelled
    QQueue<ScenarioNotes> nextNotes; // default: cancelled
    bool programsStart = true;
    // Runs while a message is on screen, e.g. to see what the window shows beside it.
    std::function<void(const Message &)> whileShown;
    // Runs on the printer of a confirmed print dialog, e.g. to send the output to a file.
    std::function<void(QPrinter &)> choosePrinter;

    Answer showMessage(const Message &message) override;
    QString getOpenFileName(const FileChoice &choice) override;
    QString getSaveFileName(const FileChoice &choice) override;
    bool showPrintDialog(QPrinter &printer, const QString &title) override;
    std::optional<ScenarioNotes> editScenarioNotes(const ScenarioNotes &notes) override;
    void beep() override;
    bool startProgram(const QString &path) override;
};
