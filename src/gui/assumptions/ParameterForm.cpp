/*
 * Builds one line edit per value of a parameter text, grouped by section, and turns the edits back
 * into text. The constructor walks the values of the ClinicAssumptions parsed from the text. It
 * adds a group box whenever the section changes and records each field with its section, key and
 * error label in m_fields. text merges the trimmed edits back into the parsed assumptions.
 * validate checks that text with ClinicAssumptions::problemIn and shows the one problem found
 * beside its field, its section or the whole form.
 */
#include "ParameterForm.h"

#include "widgets/Colours.h"
#include "widgets/PageBuilder.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Error labels start hidden in a red style; validate hides them all, and showProblem shows the one
// that applies.
QLabel *errorLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: #b00000;"));
    label->hide();
    return label;
}

QHash<std::pair<QString, QString>, QString> valuesOf(const ClinicAssumptions &assumptions)
{
    QHash<std::pair<QString, QString>, QString> values;
    // Values are keyed by section and key, so the same key in two sections stays apart; a repeated
    // pair keeps its last value.
    for (const ClinicAssumptions::Value &value : assumptions.values())
        values.insert({value.section, value.key}, value.value);
    return values;
}

// A reader speaks a key's or a section's words, not its underscores (nor the brackets the form
// puts around a section).
QString spokenWords(QString name)
{
    // For example, max_queue_length becomes max queue length.
    return name.replace(QLatin1Char('_'), QLatin1Char(' '));
}

// A field is read by its key and the unit the eye finds to the right of it.
QString spokenName(const ClinicAssumptions::Value &entry)
{
    const QString words = spokenWords(entry.key);
    // For example, key service_time with unit min is read as "service time, min"; with no unit it
    // is just "service time".
    return entry.unit.isEmpty() ? words : QStringLiteral("%1, %2").arg(words, entry.unit);
}

} // namespace

ParameterForm::ParameterForm(const QByteArray &parameterText, const QByteArray &shippedText, QWidget *parent)
    : QWidget(parent)
    , m_assumptions(parameterText)
{
    setObjectName(QStringLiteral("parameterForm"));
    auto *layout = new QVBoxLayout(this);
    m_formError = errorLabel(QStringLiteral("formError"), this);
    layout->addWidget(m_formError);

    // Without shipped values there is nothing to show beside the fields.
    const auto shipped = valuesOf(ClinicAssumptions(shippedText));
    QGridLayout *grid = nullptr;
    QString section;
    for (const ClinicAssumptions::Value &entry : m_assumptions.values()) {
        // A new group starts at the first value and whenever the section differs from the value
        // before. If a section's values are not together, it gets a second group, and
        // m_sectionErrors keeps the later group's label.
        if (!grid || entry.section != section) {
            section = entry.section;
            auto *group = new QGroupBox(QStringLiteral("[%1]").arg(section), this);
            group->setObjectName(QStringLiteral("group_%1").arg(section));
            group->setAccessibleName(spokenWords(section));
            auto *groupLayout = new QVBoxLayout(group);
            m_sectionErrors[section] = errorLabel(QStringLiteral("error_%1").arg(section), group);
            groupLayout->addWidget(m_sectionErrors[section]);
            grid = new QGridLayout;
            groupLayout->addLayout(grid);
            layout->addWidget(group);
        }
        const QString name = QStringLiteral("%1_%2").arg(entry.section, entry.key);
        // Each value is placed at the grid's current row count, below every row used before. It
        // takes two rows, or three with a note.
        const int row = grid->rowCount();
        auto *edit = new QLineEdit(entry.value, this);
        edit->setObjectName(QStringLiteral("value_") + name);
        edit->setAccessibleName(spokenName(entry));
        edit->setAccessibleDescription(entry.explanation);
        auto *label = new QLabel(entry.key, this);
        label->setBuddy(edit);
        // A reader names a field by the label pointing at it, which must say the same.
        label->setAccessibleName(edit->accessibleName());
        const auto shippedValue = shipped.constFind({entry.section, entry.key});
        const QString shippedText =
            shippedValue == shipped.cend() ? QString() : QStringLiteral("shipped: %1").arg(*shippedValue);
        auto *shippedLabel = new QLabel(shippedText, this);
        shippedLabel->setObjectName(QStringLiteral("shipped_") + name);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(new QLabel(entry.unit, this), row, 2);
        grid->addWidget(shippedLabel, row, 3);
        // The error spans the value, unit and shipped columns on the row below the field.
        QLabel *error = errorLabel(QStringLiteral("error_") + name, this);
        grid->addWidget(error, row + 1, 1, 1, 3);
        if (!entry.explanation.isEmpty()) {
            auto *note = new QLabel(entry.explanation, this);
            note->setObjectName(QStringLiteral("note_") + name);
            note->setWordWrap(true);
            PageBuilder::setTextColour(note, Colours::quietText());
            grid->addWidget(note, row + 2, 1, 1, 3);
        }
        m_fields.push_back({entry.section, entry.key, edit, error});
        // Only typing emits edited, and the form's owner revalidates on it.
        connect(edit, &QLineEdit::textEdited, this, &ParameterForm::edited);
    }
    layout->addStretch();
}

QList<QWidget *> ParameterForm::fieldsInOrder() const
{
    QList<QWidget *> edits;
    for (const Field &field : m_fields)
        edits.append(field.edit);
    return edits;
}

QByteArray ParameterForm::text() const
{
    QList<ClinicAssumptions::Change> changes;
    for (const Field &field : m_fields)
        changes.append({field.section, field.key, field.edit->text().trimmed()});
    // withValues puts the changes into the parsed text, which, per the header, keeps every note.
    return m_assumptions.withValues(changes);
}

bool ParameterForm::validate()
{
    // Every earlier message is hidden first, so only the problem found now is shown.
    for (const Field &field : m_fields)
        field.error->hide();
    for (QLabel *label : std::as_const(m_sectionErrors))
        label->hide();
    m_formError->hide();

    for (const Field &field : m_fields) {
        // A value with a line break is refused before the model sees it, and only the first such
        // field is marked.
        if (field.edit->text().contains(QLatin1Char('\n'))) {
            showProblem(field.section, field.key, QStringLiteral("must stay on one line"));
            return false;
        }
    }
    // The model reports at most one problem, found in the same text that text() returns.
    const std::optional<ClinicAssumptions::Problem> problem = ClinicAssumptions::problemIn(text());
    if (!problem)
        return true;
    showProblem(problem->section, problem->key, problem->message);
    return false;
}

void ParameterForm::showProblem(const QString &section, const QString &key, const QString &message)
{
    // A problem naming a field goes beside that field. Otherwise it goes to the section's label,
    // and for an unknown section the default of value falls back to the form's own label.
    for (const Field &field : m_fields) {
        if (field.section == section && field.key == key) {
            field.error->setText(message);
            field.error->show();
            return;
        }
    }
    QLabel *label = m_sectionErrors.value(section, m_formError);
    label->setText(message);
    label->show();
}
