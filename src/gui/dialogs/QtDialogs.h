#pragma once

#include "Dialogs.h"
#include "FileDialogFolder.h"

// The real dialogs of the desktop, parented to the active window.
class QtDialogs final : public Dialogs
{
public:
    // settings: where the file dialogs remember the last folder chosen.
    explicit QtDialogs(QSettings &settings);

    Answer showMessage(const Message &message) override;
    QString getOpenFileName(const FileChoice &choice) override;
    QString getSaveFileName(const FileChoice &choice) override;
    bool showPrintDialog(QPrinter &printer, const QString &title) override;
    std::optional<ScenarioNotes> editScenarioNotes(const ScenarioNotes &notes) override;
    void beep() override;
    bool startProgram(const QString &path) override;

private:
    QString chooseFile(const FileChoice &choice, bool toSave);

    FileDialogFolder m_folder;
};
