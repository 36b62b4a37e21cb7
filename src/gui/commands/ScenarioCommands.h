#pragma once

#include "SavedUnderSet.h"

#include <QObject>
#include <QString>

#include <memory>

class ResultsTable;
class Dialogs;
class PlanningSession;
class QSettings;
class Scenario;

// New, Open, Save, Save As and the title and notes of the scenario, and the question about unsaved changes that
// New, Open and closing the window ask first.
class ScenarioCommands final : public QObject
{
    Q_OBJECT

public:
    // The session names the assumption set a file is saved under and opened under.
    ScenarioCommands(Scenario &scenario, Dialogs &dialogs, const PlanningSession &session, QSettings &settings);

    // The table whose lists a scenario's inputs must come from.
    void setTable(std::shared_ptr<const ResultsTable> table);

    // Starts the scenario of the table's first values without asking.
    void reset();
    void fileNew();
    void fileOpen();
    void fileSave();
    void fileSaveAs();
    void editNotes();
    // Asks about unsaved changes; true when the scenario may be given up: it had no changes,
    // the user did not want them, or they were saved.
    bool maySetAside();

Q_SIGNALS:
    // Another scenario took the place of the one shown (New, or a file opened).
    void scenarioReplaced();
    // A note for the status bar while the planner is told something; empty: the note is over.
    void statusNote(const QString &note);

private:
    bool save();
    bool saveAs();
    bool writeScenario(const QString &path);
    void warn(const QString &text);
    void tellSaved();
    void tellIfSavedUnderOtherSet();

    Scenario &m_scenario;
    Dialogs &m_dialogs;
    const PlanningSession &m_session;
    SavedUnderSet m_savedUnder;
    std::shared_ptr<const ResultsTable> m_table;
};
