#pragma once

#include "ClinicParameters.h"
#include "Scenario.h"
#include "ScenarioResult.h"

namespace rostrel::model {

// Works out one data-file row: the best staff placement for a scenario and what it achieves.
class ClinicModel
{
public:
    explicit ClinicModel(const ClinicParameters &parameters);

    // Throws std::domain_error when no family would visit any station.
    ScenarioResult evaluate(const Scenario &scenario) const;

private:
    ClinicParameters m_parameters;
};

} // namespace rostrel::model
