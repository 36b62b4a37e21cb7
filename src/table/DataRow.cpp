/*
 * Cuts data file lines at commas. inputFields() takes the first 18 fields as views into the line
 * and only counts the remaining commas to check that all 137 fields are there; fields() copies
 * every field.
 */
#include "DataRow.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace DataRow {

namespace {

qsizetype countCommas(const char *begin, const char *end)
{
    qsizetype count = 0;
    const char *p = begin;
#if defined(__SSE2__)
    const __m128i comma = _mm_set1_epi8(',');
    // Each pass compares 16 bytes with ',' and counts the set bits of the mask; the plain loop
    // below handles the last fewer than 16 bytes, or all of them without SSE2.
    for (; end - p >= 16; p += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        count += __builtin_popcount(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(block, comma))));
    }
#endif
    for (; p < end; ++p)
        count += *p == ',';
    return count;
}

} // namespace

std::optional<ScenarioKey::Inputs> inputFields(QByteArrayView line)
{
    const char *const begin = line.data();
    const char *const end = begin + line.size();
    ScenarioKey::Inputs inputs;
    const char *fieldStart = begin;
    for (int field = 0; field < InputFieldCount; ++field) {
        const auto *comma = static_cast<const char *>(std::memchr(fieldStart, ',', size_t(end - fieldStart)));
        if (!comma)
            return std::nullopt;
        inputs[field] = QByteArrayView(fieldStart, comma - fieldStart);
        fieldStart = comma + 1;
    }
    if (inputs[0].size() != 1)
        return std::nullopt;
    // 137 fields have 136 commas; with 18 already passed, exactly 118 must remain, so a field too
    // many or too few rejects the line.
    if (countCommas(fieldStart, end) != FieldCount - 1 - InputFieldCount)
        return std::nullopt;
    return inputs;
}

QByteArrayList fields(QByteArrayView line)
{
    QByteArrayList result;
    result.reserve(FieldCount);
    qsizetype start = 0;
    for (;;) {
        const qsizetype comma = line.indexOf(',', start);
        // With no comma left the rest is the last field, so an empty line gives one empty field
        // and a trailing comma a trailing empty one.
        if (comma < 0) {
            result.append(line.sliced(start).toByteArray());
            return result;
        }
        result.append(line.sliced(start, comma - start).toByteArray());
        start = comma + 1;
    }
}

} // namespace DataRow
