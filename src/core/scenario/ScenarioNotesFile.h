#pragma once

#include "ScenarioNotes.h"

#include <QString>

// The companion of a scenario file: "plan.RSC" keeps its title and notes in "plan.RSC.notes",
// a small UTF-8 JSON object {"title": …, "notes": …}. The scenario file itself stays as every
// version of the program reads it.
namespace ScenarioNotesFile {

// A title and a page of notes are a few kilobytes; anything much larger is not a companion.
inline constexpr qint64 MaxSize = 256 * 1024;

QString pathFor(const QString &scenarioPath);

struct Reading
{
    ScenarioNotes notes;
    // Why the companion could not be read, naming it; empty when it was read or there is none.
    // A damaged companion costs the scenario its title, never the scenario itself.
    QString damage;
};

Reading read(const QString &scenarioPath);

// Writes the companion of the scenario file so that a failure leaves the previous one untouched;
// notes without title or text remove it instead, so that no stale title outlives a scenario
// saved over it. Returns an empty string on success, otherwise the reason.
QString write(const QString &scenarioPath, const ScenarioNotes &notes);

} // namespace ScenarioNotesFile
