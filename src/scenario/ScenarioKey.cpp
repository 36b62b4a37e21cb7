/*
 * Turns input texts into key bytes: a station field is copied as it stands, a number field becomes
 * one byte holding its rounded value plus NumberOffset.
 */
#include "ScenarioKey.h"

#include "table/Numbers.h"

namespace ScenarioKey {

QByteArray inputCharacters(int field, QByteArrayView text)
{
    if (field < StationCount)
        return text.toByteArray();
    // For "5" the code is 37; "2.5" gives 34.5, which rounds to 34; "-40" gives -8 and so
    // contributes no byte, leaving the key shorter than Length.
    const double code = Numbers::roundHalfEven(Numbers::leading(text) + NumberOffset);
    if (!(code >= 0 && code <= 255))
        return {};
    return QByteArray(1, static_cast<char>(static_cast<unsigned char>(code)));
}

QByteArray fromInputs(const Inputs &inputs)
{
    QByteArray key;
    key.reserve(Length);
    for (int field = 0; field < Length; ++field)
        key += inputCharacters(field, inputs[field]);
    return key;
}

int decodeNumber(char keyCharacter)
{
    return static_cast<unsigned char>(keyCharacter) - NumberOffset;
}

} // namespace ScenarioKey
