#include "ScenarioNotesDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

ScenarioNotesDialog::ScenarioNotesDialog(const ScenarioNotes &notes, QWidget *parent)
    : QDialog(parent)
    , m_title(new QLineEdit(notes.title, this))
    , m_notes(new QPlainTextEdit(notes.notes, this))
{
    setObjectName(QStringLiteral("frmScenarioNotes"));
    setWindowTitle(QStringLiteral("Scenario Title and Notes"));
    m_title->setObjectName(QStringLiteral("txtScenarioTitle"));
    m_title->setPlaceholderText(QStringLiteral("The file's name"));
    m_notes->setObjectName(QStringLiteral("txtScenarioNotes"));
    // A paragraph or two, not a document: tab moves on to the buttons.
    m_notes->setTabChangesFocus(true);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("bbScenarioNotes"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *form = new QFormLayout(this);
    form->addRow(QStringLiteral("&Title:"), m_title);
    form->addRow(QStringLiteral("&Notes:"), m_notes);
    form->addRow(buttons);
    resize(460, 300);
}

ScenarioNotes ScenarioNotesDialog::edited() const
{
    return {m_title->text().trimmed(), m_notes->toPlainText().trimmed()};
}
