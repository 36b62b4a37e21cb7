#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <optional>

// The 18-byte scenario key: nine station characters, then nine numbers stored as value + 32.
// The results table forms it from data rows and the main window from the entry choices;
// both go through inputCharacters() so the two can never disagree.
namespace ScenarioKey {

inline constexpr int Length = 18;
inline constexpr int StationCount = 9;
inline constexpr int NumberOffset = 32;

// Input texts in data-file field order: fields 0-8 stations, 9-17 numbers.
using Inputs = std::array<QByteArrayView, Length>;

// The key characters contributed by input field `field`: a station text goes in unchanged;
// a number becomes the byte of code value + 32, or nothing when that code is not a byte.
QByteArray inputCharacters(int field, QByteArrayView text);

QByteArray fromInputs(const Inputs &inputs);

// The value a numeric key character stands for.
int decodeNumber(char keyCharacter);

} // namespace ScenarioKey
