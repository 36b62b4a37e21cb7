#pragma once

#include <QString>

// What the planner calls a scenario and why it was made: kept beside the scenario file, whose
// 18 bytes have no room for them. Both are optional; without a title a scenario goes by its
// file's name.
struct ScenarioNotes
{
    QString title;
    QString notes;

    bool isEmpty() const { return title.isEmpty() && notes.isEmpty(); }
    // The title, or what stands for a scenario without one.
    QString titleOr(const QString &fallback) const { return title.isEmpty() ? fallback : title; }

    friend bool operator==(const ScenarioNotes &, const ScenarioNotes &) = default;
};
