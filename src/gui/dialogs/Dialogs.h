#pragma once

#include "scenario/ScenarioNotes.h"

#include <QString>

#include <optional>

class QPrinter;

// Every modal conversation with the user and the system goes through this seam, so that
// tests can script the answers and nothing modal blocks a test run.
class Dialogs
{
public:
    enum class Icon { None, Information, Warning, Critical, Question };
    enum class Buttons { Ok, YesNo, YesNoCancel };
    enum class Answer { Ok, Yes, No, Cancel };

    struct Message
    {
        QString text;
        QString title;
        Icon icon = Icon::None;
        Buttons buttons = Buttons::Ok;
    };

    struct FileChoice
    {
        QString title;
        // "description|pattern"
        QString filter;
        // Added by the dialog to a name typed without an extension, so that the file is
        // listed again under the same filter.
        QString defaultSuffix;
        // The name a save dialog offers, without a folder; empty for none.
        QString suggestedName = QString();
    };

    virtual ~Dialogs() = default;

    virtual Answer showMessage(const Message &message) = 0;
    // An empty result means the user cancelled.
    virtual QString getOpenFileName(const FileChoice &choice) = 0;
    virtual QString getSaveFileName(const FileChoice &choice) = 0;
    // True when the user confirmed; the printer then carries the chosen settings.
    virtual bool showPrintDialog(QPrinter &printer, const QString &title) = 0;
    // The title and notes as the user left them; nothing when the user cancelled.
    virtual std::optional<ScenarioNotes> editScenarioNotes(const ScenarioNotes &notes) = 0;
    virtual void beep() = 0;
    // Starts a program of its own, not waiting for it; false when it could not be started.
    virtual bool startProgram(const QString &path) = 0;
};
