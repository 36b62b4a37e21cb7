#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// A parameter text as the assumptions editor works on it: every value in file order, with its
// unit and the note the file gives it; the text with new values put in and every other byte
// kept; and what the model refuses in a text. The editor reaches the model's parameter file
// through this type alone.
class ClinicAssumptions
{
public:
    struct Value
    {
        QString section;
        QString key;
        QString value;
        QString unit;        // empty for a count or a list of names
        QString explanation; // the comment lines right above the key, empty when there are none
    };
    struct Change
    {
        QString section;
        QString key;
        QString value;
    };
    // What the model refuses, placed at its key; the key is empty when it concerns a section
    // as a whole, and the section too when it concerns the whole text.
    struct Problem
    {
        QString section;
        QString key;
        QString message;
    };

    // A text whose layout is wrong has no values to show: the model cannot place them in
    // sections, so none can be written back either.
    explicit ClinicAssumptions(const QByteArray &text);

    bool hasUsableLayout() const { return m_usableLayout; }
    const QList<Value> &values() const { return m_values; }
    // The text with each change's value in place of the old one. Throws std::invalid_argument
    // for a key the text does not hold or a value that spans lines.
    QByteArray withValues(const QList<Change> &changes) const;

    // What the model refuses in the text, if anything.
    static std::optional<Problem> problemIn(const QByteArray &text);

private:
    QByteArray m_text;
    QList<Value> m_values;
    bool m_usableLayout = false;
};
