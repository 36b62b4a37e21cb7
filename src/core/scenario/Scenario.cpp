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

void Scenario::replace(const ScenarioInputs &inputs, const QString &path)
{
    // Unmodified before the views hear of the new inputs, so none of them sees the new
    // scenario marked with the old one's changes.
    setModified(false);
    setPath(path);
    takeInputs(inputs);
}

void Scenario::markSaved(const QString &path)
{
    setPath(path);
    setModified(false);
}

bool Scenario::takeInputs(const ScenarioInputs &inputs)
{
    if (inputs == m_inputs)
        return false;
    m_inputs = inputs;
    Q_EMIT inputsChanged(m_inputs);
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
