#include "DataRow.h"

#include <bit>
#include <span>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace DataRow {

namespace {

// Loading spends most of its time looking for commas, so it looks at 16 bytes at a time.
constexpr qsizetype Block = 16;

// Bit i is set when byte i of the block at p is a comma.
unsigned commaBits(const char *p)
{
#if defined(__SSE2__)
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
    return unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8(','))));
#else
    unsigned bits = 0;
    for (qsizetype i = 0; i < Block; ++i)
        bits |= unsigned(p[i] == ',') << i;
    return bits;
#endif
}

// Cuts the text before each of the first out.size() commas into out. Returns how many fields
// it cut; rest is then where the text after the last comma cut starts.
std::size_t cutAtCommas(const char *begin, const char *end, std::span<QByteArrayView> out, const char *&rest)
{
    std::size_t field = 0;
    rest = begin;
    const auto cut = [&](const char *comma) {
        out[field++] = QByteArrayView(rest, comma - rest);
        rest = comma + 1;
    };
    const char *p = begin;
    for (; field < out.size() && end - p >= Block; p += Block) {
        for (unsigned bits = commaBits(p); bits && field < out.size(); bits &= bits - 1)
            cut(p + std::countr_zero(bits));
    }
    for (; field < out.size() && p < end; ++p) {
        if (*p == ',')
            cut(p);
    }
    return field;
}

qsizetype countCommas(const char *p, const char *end)
{
    qsizetype count = 0;
#if defined(__SSE2__)
    const __m128i comma = _mm_set1_epi8(',');
    while (end - p >= Block) {
        // Each byte lane counts its commas; 255 blocks cannot overflow a lane.
        __m128i lanes = _mm_setzero_si128();
        for (int n = 0; n < 255 && end - p >= Block; ++n, p += Block) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
            lanes = _mm_sub_epi8(lanes, _mm_cmpeq_epi8(block, comma));
        }
        const __m128i sums = _mm_sad_epu8(lanes, _mm_setzero_si128());
        count += _mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4);
    }
#endif
    for (; p < end; ++p)
        count += *p == ',';
    return count;
}

} // namespace

bool inputFields(QByteArrayView line, ScenarioKey::FieldTexts &inputs)
{
    const char *const end = line.data() + line.size();
    const char *rest = nullptr;
    return cutAtCommas(line.data(), end, inputs, rest) == InputFieldCount && inputs[0].size() == 1
        && countCommas(rest, end) == FieldCount - 1 - InputFieldCount;
}

Fields fields(QByteArrayView line)
{
    Fields result;
    const char *const end = line.data() + line.size();
    const char *rest = nullptr;
    // In a line of more fields, the last one kept ends at the comma after it.
    if (const std::size_t cut = cutAtCommas(line.data(), end, result, rest); cut < result.size())
        result[cut] = QByteArrayView(rest, end - rest);
    return result;
}

} // namespace DataRow
