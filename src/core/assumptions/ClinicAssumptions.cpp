#include "ClinicAssumptions.h"

#include "ParameterCatalogue.h"
#include "ParameterError.h"
#include "ParameterText.h"

#include <string>
#include <vector>

namespace {

// The name the model gives the text in its messages; the editor shows them without it.
constexpr std::string_view Source = "parameters";

QString fromModel(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

ClinicAssumptions::ClinicAssumptions(const QByteArray &text)
    : m_text(text)
{
    try {
        for (const rostrel::model::CatalogueEntry &entry : rostrel::model::parameterCatalogue(text.toStdString(), Source))
            m_values.append({fromModel(entry.section), fromModel(entry.key), fromModel(entry.value),
                             fromModel(entry.unit), fromModel(entry.explanation)});
        m_usableLayout = true;
    } catch (const rostrel::model::ParameterError &) {
        m_values.clear();
    }
}

QByteArray ClinicAssumptions::withValues(const QList<Change> &changes) const
{
    if (!m_usableLayout)
        return m_text;
    std::vector<rostrel::model::ParameterChange> modelChanges;
    modelChanges.reserve(changes.size());
    for (const Change &change : changes)
        modelChanges.push_back({change.section.toStdString(), change.key.toStdString(), change.value.toStdString()});
    return QByteArray::fromStdString(rostrel::model::withValues(m_text.toStdString(), modelChanges, Source));
}

std::optional<ClinicAssumptions::Problem> ClinicAssumptions::problemIn(const QByteArray &text)
{
    const std::optional<rostrel::model::ParameterProblem> problem =
        rostrel::model::findParameterProblem(text.toStdString(), Source);
    if (!problem)
        return std::nullopt;
    return Problem{fromModel(problem->section), fromModel(problem->key), fromModel(problem->message)};
}
