#pragma once

#include <QString>

class QSettings;

// The assumption set each scenario file was last saved under. The file has no room for it (its
// format is fixed and older programs read it too), so the planner's settings keep it, keyed by
// the file's canonical path so that any way of naming the file finds the same entry.
class SavedUnderSet
{
public:
    explicit SavedUnderSet(QSettings &settings);

    // The file must exist: a path that leads nowhere has no canonical form.
    void remember(const QString &scenarioPath, const QString &assumptions);
    // Empty when this planner never saved the file with this program.
    QString of(const QString &scenarioPath) const;

private:
    QSettings &m_settings;
};
