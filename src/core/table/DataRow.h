#pragma once

#include "scenario/ScenarioKey.h"

#include <QByteArrayView>

#include <array>

// One line of the data file: 137 comma-separated fields, no quoting, field 0 one character.
namespace DataRow {

inline constexpr int FieldCount = 137;
inline constexpr int InputFieldCount = ScenarioKey::Length;

// Cuts the 18 input fields of a data row into inputs; false when the line is not a data row,
// and inputs then hold nothing of use. Only the input fields are cut out; the rest of the
// line is merely counted. (The fields are written in place because loading calls this for
// every line, where returning them by value costs more than finding them.)
bool inputFields(QByteArrayView line, ScenarioKey::FieldTexts &inputs);

// The first FieldCount fields of a line, cut at each comma; those the line lacks are empty.
// They lie in the line's own bytes: no field is copied.
using Fields = std::array<QByteArrayView, FieldCount>;
Fields fields(QByteArrayView line);

} // namespace DataRow
