#pragma once

#include <QObject>
#include <QString>

class Dialogs;
class frmMain;

// New, Open, Save and Save As, and the question about unsaved changes that New and Open ask.
class ScenarioCommands final : public QObject
{
    Q_OBJECT

public:
    ScenarioCommands(frmMain &window, Dialogs &dialogs);

    QString scenarioPath() const { return m_scenarioPath; }

    void fileNew();
    void fileOpen();
    void fileSave();
    void fileSaveAs();
    void promptSaveChanges();

private:
    bool writeScenario();
    void refuseFile(const QString &path);
    void tellSaved();

    frmMain &m_window;
    Dialogs &m_dialogs;
    QString m_scenarioPath;
};
