#pragma once

#include "ScenarioInputs.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <optional>

// The 18-byte scenario key: nine station characters ('Y' or 'N'), then nine numbers stored as
// value + 32 (the three staff counts, room size, shifts, the four percentages). The data rows
// and the planner's inputs both come here, so the two can never disagree on the layout.
class ScenarioKey
{
public:
    static constexpr int Length = 18;
    static constexpr int StationCount = ScenarioInputs::StationCount;
    static constexpr int NumberOffset = 32;

    // The key of these inputs; none when a number cannot be stored in one key byte.
    static std::optional<ScenarioKey> fromInputs(const ScenarioInputs &inputs);
    // A key as a scenario file or the data file's index holds it; none unless it is 18 bytes
    // with a 'Y' or 'N' for every station.
    static std::optional<ScenarioKey> fromBytes(QByteArrayView bytes);

    ScenarioInputs inputs() const;
    // The texts a data row holds for these inputs, in field order ("Y" or "N", then numbers).
    static std::array<QString, Length> fieldTextsOf(const ScenarioInputs &inputs);
    QByteArrayView bytes() const { return {m_bytes.data(), Length}; }
    QByteArray toByteArray() const { return bytes().toByteArray(); }

    bool operator==(const ScenarioKey &) const = default;

    // The key field that holds each input; a data row's input texts are in the same order.
    static int fieldOf(Station station) { return inputIndexOf(station); }
    static int fieldOf(int ScenarioInputs::*count);
    static int familyPercentageField(int percentage);

    // A data row's input texts in field order: fields 0-8 stations, 9-17 numbers.
    using FieldTexts = std::array<QByteArrayView, Length>;
    // The key characters contributed by the text of input field `field`: a station text goes
    // in unchanged; a number becomes the byte of code value + 32, or nothing when that code is
    // not a byte. Rows with odd texts so form keys of another length, which no input matches.
    static QByteArray fieldCharacters(int field, QByteArrayView text);
    static QByteArray fromFieldTexts(const FieldTexts &texts);

private:
    ScenarioKey() = default;

    std::array<char, Length> m_bytes{};
};
