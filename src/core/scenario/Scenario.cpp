/*
 * Holds the scenario being edited and emits each field's signal only when that field's value
 * actually changes. setInputs and setNotes mark the scenario modified only when something differs.
 * replace and markSaved clear that flag, and replace does so before any view hears of the new
 * content.
 */
#include "Scenario.h"

Scenario::Scenario(QObject *parent)
    : QObject(parent)
{
}

void Scenario::setInputs(const ScenarioInputs &inputs)
{
    if (takeInputs(inputs))
        setModified(true);
}

void Scenario::setNotes(const ScenarioNotes &notes)
{
    if (takeNotes(notes))
        setModified(true);
}

void Scenario::replace(const ScenarioInputs &inputs, const QString &path, const ScenarioNotes &notes)
{
    // Unmodified before the views hear of the new inputs, so none of them sees the new
    // scenario marked with the old one's changes.
    setModified(false);
    // The path and notes change before the inputs, so views reacting to inputsChanged already see
    // the new path and notes.
    setPath(path);
    takeNotes(notes);
    takeInputs(inputs);
}

void Scenario::markSaved(const QString &path)
{
    setPath(path);
    setModified(false);
}

// Returns whether anything changed, so an equal value fires no signal and leaves the modified flag
// alone.
bool Scenario::takeInputs(const ScenarioInputs &inputs)
{
    if (inputs == m_inputs)
        return false;
    m_inputs = inputs;
    Q_EMIT inputsChanged(m_inputs);
    return true;
}

bool Scenario::takeNotes(const ScenarioNotes &notes)
{
    if (notes == m_notes)
        return false;
    m_notes = notes;
    Q_EMIT notesChanged(m_notes);
    return true;
}

void Scenario::setPath(const QString &path)
{
    if (path == m_path)
        return;
    m_path = path;
    Q_EMIT pathChanged(m_path);
}

void Scenario::setModified(bool modified)
{
    if (modified == m_modified)
        return;
    m_modified = modified;
    Q_EMIT modifiedChanged(m_modified);
}
