#pragma once

#include "ClinicParameters.h"
#include "DataSetRanges.h"

#include <QString>

#include <optional>

// The parameter file the data file was worked out from, as the clinic model reads it. Some
// shares of families (those who need form help) are assumptions of the model, not inputs, and
// only this file knows them.
class ModelParameters
{
public:
    // Reads and checks the file with the model's own rules; a file the model would refuse is
    // refused here too, with the model's reason.
    static ModelParameters fromFile(const QString &path);
    static ModelParameters fromText(const QByteArray &text, const QString &source);

    const std::optional<rostrel::model::ClinicParameters> &clinic() const { return m_clinic; }
    // The scenarios the file lists for the data file, each as its data-file key.
    const rostrel::model::DataSetRanges &dataSet() const { return m_dataSet; }
    // Why there are no parameters; empty when there are.
    QString problem() const { return m_problem; }
    // The name of the planner's assumption set the file holds; empty for the shipped file.
    QString assumptionSetName() const { return m_assumptionSetName; }

private:
    std::optional<rostrel::model::ClinicParameters> m_clinic;
    rostrel::model::DataSetRanges m_dataSet;
    QString m_problem;
    QString m_assumptionSetName;
};
