#pragma once

#include "ScenarioInputs.h"
#include "ScenarioNotes.h"

#include <QObject>
#include <QString>

// The scenario being planned: its inputs, its title and notes, the file that holds it (none until it is saved or
// opened) and whether it has changed since it was last saved, opened or started anew. Every
// view of the inputs follows this object, so no widget has to be asked what the scenario is.
class Scenario final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Scenario)

public:
    explicit Scenario(QObject *parent = nullptr);

    const ScenarioInputs &inputs() const { return m_inputs; }
    const ScenarioNotes &notes() const { return m_notes; }
    QString path() const { return m_path; }
    bool isModified() const { return m_modified; }

    // A change made by the planner: other inputs leave the scenario modified, the same ones
    // change nothing.
    void setInputs(const ScenarioInputs &inputs);
    // The same for the title and notes.
    void setNotes(const ScenarioNotes &notes);
    // Another scenario takes this one's place (a new one, or one read from `path`); it starts
    // unmodified, whatever this one was.
    void replace(const ScenarioInputs &inputs, const QString &path, const ScenarioNotes &notes = {});
    // The file at `path` now holds the inputs.
    void markSaved(const QString &path);

Q_SIGNALS:
    void inputsChanged(const ScenarioInputs &inputs);
    void notesChanged(const ScenarioNotes &notes);
    void pathChanged(const QString &path);
    void modifiedChanged(bool modified);

private:
    bool takeInputs(const ScenarioInputs &inputs);
    bool takeNotes(const ScenarioNotes &notes);
    void setPath(const QString &path);
    void setModified(bool modified);

    ScenarioInputs m_inputs;
    ScenarioNotes m_notes;
    QString m_path;
    bool m_modified = false;
};
