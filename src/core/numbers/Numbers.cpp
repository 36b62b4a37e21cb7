#include "Numbers.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <cmath>
#include <limits>
#include <string>

namespace Numbers {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Collects the longest prefix that forms a number, dropping blanks wherever they stand.
class NumberPrefix
{
public:
    explicit NumberPrefix(QByteArrayView text) : m_text(text) {}

    double value()
    {
        takeSign();
        const bool integerDigits = takeDigits(Part::Integer);
        const bool fractionDigits = take('.') && takeDigits(Part::Fraction);
        if (!integerDigits && !fractionDigits)
            return 0.0;
        takeExponent();
        // Not strtod: it reads the decimal point of the process's locale, which the
        // toolkit sets from the user's, and a German one would stop "1296.6" at the point.
        const char *first = m_buffer.data() + (m_buffer.front() == '+' ? 1 : 0);
        double parsed = 0.0;
        if (std::from_chars(first, m_buffer.data() + m_buffer.size(), parsed).ec == std::errc::result_out_of_range)
            return outOfRange();
        return parsed;
    }

private:
    char peek()
    {
        while (m_pos < m_text.size() && isBlank(m_text[m_pos]))
            ++m_pos;
        return m_pos < m_text.size() ? m_text[m_pos] : '\0';
    }

    bool take(char wanted)
    {
        if (peek() != wanted)
            return false;
        append(wanted);
        ++m_pos;
        return true;
    }

    void takeSign()
    {
        if (!take('-'))
            take('+');
    }

    enum class Part { Integer, Fraction, Exponent };

    bool takeDigits(Part part)
    {
        bool any = false;
        while (isDigit(peek())) {
            const char digit = m_text[m_pos++];
            append(digit);
            any = true;
            noteDigit(part, digit);
        }
        return any;
    }

    // Where the first significant digit stands: 1 for the units, 2 for the tens, 0 for the
    // tenths, -1 for the hundredths; enough to tell a number too large for a double from
    // one too small.
    void noteDigit(Part part, char digit)
    {
        if (part == Part::Exponent) {
            m_exponent = std::min(m_exponent * 10 + (digit - '0'), ExponentCap);
        } else if (m_significantSeen) {
            m_significantPlace += part == Part::Integer ? 1 : 0;
        } else if (digit != '0') {
            m_significantSeen = true;
            m_significantPlace = part == Part::Integer ? 1 : m_significantPlace;
        } else if (part == Part::Fraction) {
            --m_significantPlace;
        }
    }

    // As strtod gives them: too large is infinite, too small is zero, with the sign kept.
    double outOfRange() const
    {
        const bool tooLarge = m_significantPlace + (m_negativeExponent ? -m_exponent : m_exponent) > 0;
        const double magnitude = tooLarge ? std::numeric_limits<double>::infinity() : 0.0;
        return m_buffer.front() == '-' ? -magnitude : magnitude;
    }

    void takeExponent()
    {
        const char marker = peek();
        if (marker != 'e' && marker != 'E')
            return;
        const qsizetype markerPos = m_pos;
        const std::size_t markerLength = m_buffer.size();
        append(marker);
        ++m_pos;
        m_negativeExponent = peek() == '-';
        takeSign();
        if (!takeDigits(Part::Exponent)) {
            // "1e" or "1e+" is just 1: give the marker back.
            m_pos = markerPos;
            m_buffer.resize(markerLength);
        }
    }

    void append(char c)
    {
        m_buffer.push_back(c);
    }

    static constexpr int ExponentCap = 1 << 20;

    QByteArrayView m_text;
    qsizetype m_pos = 0;
    std::string m_buffer;
    bool m_significantSeen = false;
    int m_significantPlace = 0;
    int m_exponent = 0;
    bool m_negativeExponent = false;
};

// Up to 15 digits stay below 2^53; powers of ten up to 10^22 are exact doubles.
constexpr int MaxPlainDigits = 15;
constexpr std::array<double, MaxPlainDigits + 1> PowersOfTen = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                                1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Every lookup reads a row of over a hundred plain decimals such as "1296.6". When the
// digits form a whole number that a double holds exactly and the decimal places are few
// enough for their power of ten to be exact too, one division gives the correctly rounded
// value, the same that from_chars gives. Anything else (blanks, an exponent, more digits)
// is left to NumberPrefix: none when the text needs it.

std::optional<double> plainDecimal(QByteArrayView text)
{
    qsizetype pos = 0;
    const bool negative = !text.isEmpty() && text[0] == '-';
    pos += negative || (!text.isEmpty() && text[0] == '+') ? 1 : 0;
    std::int64_t digits = 0;
    int count = 0;
    int decimals = 0;
    bool point = false;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (isDigit(c)) {
            if (++count > MaxPlainDigits)
                return std::nullopt;
            digits = digits * 10 + (c - '0');
            decimals += point ? 1 : 0;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (count == 0 || (pos < text.size() && (isBlank(text[pos]) || text[pos] == 'e' || text[pos] == 'E')))
        return std::nullopt;
    const double magnitude = double(digits) / PowersOfTen[decimals];
    return negative ? -magnitude : magnitude;
}

} // namespace

double leading(QByteArrayView text)
{
    if (const std::optional<double> plain = plainDecimal(text))
        return *plain;
    return NumberPrefix(text).value();
}

double leading(const QString &text)
{
    return leading(QByteArrayView(text.toLatin1()));
}

double roundHalfEven(double value)
{
    // nearbyint follows the current rounding mode, which is round-to-nearest-even by default.
    return std::nearbyint(value);
}

QString plainText(double value)
{
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', 15);
}

} // namespace Numbers
