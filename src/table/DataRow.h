#pragma once

#include "scenario/ScenarioKey.h"

#include <QByteArrayList>
#include <QByteArrayView>

#include <optional>

// One line of the data file: 137 comma-separated fields, no quoting, field 0 one character.
namespace DataRow {

inline constexpr int FieldCount = 137;
inline constexpr int InputFieldCount = ScenarioKey::Length;

// The 18 input fields of a data row, or nothing when the line is not a data row.
// Only the input fields are cut out; the rest of the line is merely counted.
std::optional<ScenarioKey::Inputs> inputFields(QByteArrayView line);

// Every field of a line, cut at each comma.
QByteArrayList fields(QByteArrayView line);

} // namespace DataRow
