/*
 * Converts between a planner's inputs and a fixed-length byte key: one Y or N per station, then
 * one byte per count and per family percentage, each stored as its value plus NumberOffset.
 * forEachNumber walks the numbers in key order, and fromInputs, inputs and fieldTextsOf all go
 * through it, so they agree on positions. fromBytes checks raw bytes. fieldCharacters and
 * fromFieldTexts build the key from one text per field.
 */
#include "ScenarioKey.h"

#include "numbers/Numbers.h"

#include <algorithm>

namespace {

// Key positions 9 to 13, in order; the four percentages follow them.
constexpr std::array<int ScenarioInputs::*, 5> CountPositions{&ScenarioInputs::physicians, &ScenarioInputs::nurses,
                                                              &ScenarioInputs::otherStaff, &ScenarioInputs::roomSize,
                                                              &ScenarioInputs::shifts};
template<typename Visit>
void forEachNumber(ScenarioInputs &inputs, Visit &&visit)
{
    // Numbers start right after the station flags: the five counts take the next five positions
    // and the percentages the four after those.
    int position = ScenarioKey::StationCount;
    for (int ScenarioInputs::*count : CountPositions)
        visit(position++, inputs.*count);
    for (int &percentage : inputs.familyPercentages)
        visit(position++, percentage);
}

} // namespace

int ScenarioKey::fieldOf(int ScenarioInputs::*count)
{
    const auto position = std::find(CountPositions.cbegin(), CountPositions.cend(), count);
    Q_ASSERT(position != CountPositions.cend());
    // The count's place in CountPositions plus the station count: shifts, the fifth, is field
    // StationCount + 4.
    return StationCount + int(position - CountPositions.cbegin());
}

int ScenarioKey::familyPercentageField(int percentage)
{
    Q_ASSERT(percentage >= 0 && percentage < ScenarioInputs::PercentageCount);
    return StationCount + int(CountPositions.size()) + percentage;
}

std::optional<ScenarioKey> ScenarioKey::fromInputs(const ScenarioInputs &inputs)
{
    ScenarioKey key;
    for (int i = 0; i < StationCount; ++i)
        key.m_bytes[i] = inputs.stationRuns[i] ? 'Y' : 'N';
    bool stored = true;
    // A copy, because forEachNumber takes the inputs by non-const reference.
    ScenarioInputs numbers = inputs;
    forEachNumber(numbers, [&](int position, int value) {
        const int code = value + NumberOffset;
        // Any value whose code falls outside a byte fails the whole key; the loop still writes
        // every byte, but the key is then discarded.
        stored = stored && code >= 0 && code <= 255;
        key.m_bytes[position] = static_cast<char>(static_cast<unsigned char>(code));
    });
    if (!stored)
        return std::nullopt;
    return key;
}

std::optional<ScenarioKey> ScenarioKey::fromBytes(QByteArrayView bytes)
{
    if (bytes.size() != Length)
        return std::nullopt;
    ScenarioKey key;
    for (int i = 0; i < Length; ++i) {
        // Only the station bytes are checked; the number bytes may hold any value.
        if (i < StationCount && bytes[i] != 'Y' && bytes[i] != 'N')
            return std::nullopt;
        key.m_bytes[i] = bytes[i];
    }
    return key;
}

ScenarioInputs ScenarioKey::inputs() const
{
    ScenarioInputs inputs;
    for (int i = 0; i < StationCount; ++i)
        inputs.stationRuns[i] = m_bytes[i] == 'Y';
    forEachNumber(inputs, [this](int position, int &value) {
        // The byte is read unsigned, so codes from 128 to 255 stay positive before the offset is
        // taken off.
        value = static_cast<unsigned char>(m_bytes[position]) - NumberOffset;
    });
    return inputs;
}

std::array<QString, ScenarioKey::Length> ScenarioKey::fieldTextsOf(const ScenarioInputs &inputs)
{
    std::array<QString, Length> texts;
    for (int i = 0; i < StationCount; ++i)
        texts[i] = inputs.stationRuns[i] ? QStringLiteral("Y") : QStringLiteral("N");
    ScenarioInputs numbers = inputs;
    forEachNumber(numbers, [&texts](int position, int value) { texts[position] = QString::number(value); });
    return texts;
}

QByteArray ScenarioKey::fieldCharacters(int field, QByteArrayView text)
{
    if (field < StationCount)
        return text.toByteArray();
    // Numeric fields take the leading number of the text as Numbers::leading reads it, plus the
    // offset, rounded; a code outside a byte, or NaN, yields no byte at all.
    const double code = Numbers::roundHalfEven(Numbers::leading(text) + NumberOffset);
    if (!(code >= 0 && code <= 255))
        return {};
    return QByteArray(1, static_cast<char>(static_cast<unsigned char>(code)));
}

QByteArray ScenarioKey::fromFieldTexts(const FieldTexts &texts)
{
    QByteArray key;
    key.reserve(Length);
    // The length is not checked here: a field that yields no byte, or a station text of another
    // length, changes the size of the result.
    for (int field = 0; field < Length; ++field)
        key += fieldCharacters(field, texts[field]);
    return key;
}
