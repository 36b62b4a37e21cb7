#include "ParameterForm.h"

#include "ParameterCatalogue.h"
#include "ParameterText.h"
#include "widgets/Colours.h"
#include "widgets/PageBuilder.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

using rostrel::model::CatalogueEntry;

QString fromModel(const std::string &value)
{
    return QString::fromStdString(value);
}

QLabel *errorLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: #b00000;"));
    label->hide();
    return label;
}

std::map<std::pair<std::string, std::string>, std::string> valuesOf(const QByteArray &text)
{
    std::map<std::pair<std::string, std::string>, std::string> values;
    try {
        for (const CatalogueEntry &entry : rostrel::model::parameterCatalogue(text.toStdString(), "shipped"))
            values[{entry.section, entry.key}] = entry.value;
    } catch (const std::exception &) {
        // Without shipped values there is nothing to show beside the fields.
    }
    return values;
}

} // namespace

ParameterForm::ParameterForm(const QByteArray &parameterText, const QByteArray &shippedText, QWidget *parent)
    : QWidget(parent)
    , m_text(parameterText)
{
    setObjectName(QStringLiteral("parameterForm"));
    auto *layout = new QVBoxLayout(this);
    m_formError = errorLabel(QStringLiteral("formError"), this);
    layout->addWidget(m_formError);

    const auto shipped = valuesOf(shippedText);
    QGridLayout *grid = nullptr;
    std::string section;
    for (const CatalogueEntry &entry : rostrel::model::parameterCatalogue(parameterText.toStdString(), "parameters")) {
        if (!grid || entry.section != section) {
            section = entry.section;
            auto *group = new QGroupBox(QStringLiteral("[%1]").arg(fromModel(section)), this);
            group->setObjectName(QStringLiteral("group_%1").arg(fromModel(section)));
            auto *groupLayout = new QVBoxLayout(group);
            m_sectionErrors[section] = errorLabel(QStringLiteral("error_%1").arg(fromModel(section)), group);
            groupLayout->addWidget(m_sectionErrors[section]);
            grid = new QGridLayout;
            groupLayout->addLayout(grid);
            layout->addWidget(group);
        }
        const QString name = QStringLiteral("%1_%2").arg(fromModel(entry.section), fromModel(entry.key));
        const int row = grid->rowCount();
        auto *edit = new QLineEdit(fromModel(entry.value), this);
        edit->setObjectName(QStringLiteral("value_") + name);
        auto *label = new QLabel(fromModel(entry.key), this);
        label->setBuddy(edit);
        const auto shippedValue = shipped.find({entry.section, entry.key});
        const QString shippedText = shippedValue == shipped.end()
                                        ? QString()
                                        : QStringLiteral("shipped: %1").arg(fromModel(shippedValue->second));
        auto *shippedLabel = new QLabel(shippedText, this);
        shippedLabel->setObjectName(QStringLiteral("shipped_") + name);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(new QLabel(fromModel(entry.unit), this), row, 2);
        grid->addWidget(shippedLabel, row, 3);
        QLabel *error = errorLabel(QStringLiteral("error_") + name, this);
        grid->addWidget(error, row + 1, 1, 1, 3);
        if (!entry.explanation.empty()) {
            auto *note = new QLabel(fromModel(entry.explanation), this);
            note->setObjectName(QStringLiteral("note_") + name);
            note->setWordWrap(true);
            PageBuilder::setTextColour(note, Colours::quietText());
            grid->addWidget(note, row + 2, 1, 1, 3);
        }
        m_fields.push_back({entry.section, entry.key, edit, error});
        connect(edit, &QLineEdit::textEdited, this, &ParameterForm::edited);
    }
    layout->addStretch();
}

QByteArray ParameterForm::text() const
{
    std::vector<rostrel::model::ParameterChange> changes;
    for (const Field &field : m_fields)
        changes.push_back({field.section, field.key, field.edit->text().trimmed().toStdString()});
    return QByteArray::fromStdString(rostrel::model::withValues(m_text.toStdString(), changes, "parameters"));
}

bool ParameterForm::validate()
{
    for (const Field &field : m_fields)
        field.error->hide();
    for (const auto &[section, label] : m_sectionErrors)
        label->hide();
    m_formError->hide();

    for (const Field &field : m_fields) {
        if (field.edit->text().contains(QLatin1Char('\n'))) {
            showProblem(field.section, field.key, QStringLiteral("must stay on one line"));
            return false;
        }
    }
    const std::optional<rostrel::model::ParameterProblem> problem =
        rostrel::model::findParameterProblem(text().toStdString(), "parameters");
    if (!problem)
        return true;
    showProblem(problem->section, problem->key, fromModel(problem->message));
    return false;
}

void ParameterForm::showProblem(const std::string &section, const std::string &key, const QString &message)
{
    for (const Field &field : m_fields) {
        if (field.section == section && field.key == key) {
            field.error->setText(message);
            field.error->show();
            return;
        }
    }
    const auto sectionError = m_sectionErrors.find(section);
    QLabel *label = sectionError == m_sectionErrors.end() ? m_formError : sectionError->second;
    label->setText(message);
    label->show();
}
