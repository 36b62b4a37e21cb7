#pragma once

#include "scenario/ScenarioNotes.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;

// File > Scenario Title and Notes: what the printed report, the briefing and a comparison's
// column call the scenario, and a few lines on why it was made.
class ScenarioNotesDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScenarioNotesDialog)

public:
    explicit ScenarioNotesDialog(const ScenarioNotes &notes, QWidget *parent = nullptr);

    // Spaces around either text are no part of it: a title of blanks is no title.
    ScenarioNotes edited() const;

private:
    QLineEdit *m_title;
    QPlainTextEdit *m_notes;
};
