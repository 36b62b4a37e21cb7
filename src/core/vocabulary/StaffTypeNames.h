#pragma once

#include "vocabulary/ClinicVocabulary.h"

#include <QString>

// What the program calls each staff type. The parameter file's names belong to the model.
namespace StaffTypeNames {

// A column or row heading: "Physicians".
QString heading(StaffType type);
// One person of the type in a sentence: "one more physician".
QString one(StaffType type);
// More than one person of the type: "limited by physicians".
QString several(StaffType type);
// The word after a head count: "2 physicians", "1 nurse".
QString counted(StaffType type, int count);

} // namespace StaffTypeNames
