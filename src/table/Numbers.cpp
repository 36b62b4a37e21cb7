/*
 * Reads the number at the start of a text leniently: optional sign, digits, optional fraction and
 * optional exponent, skipping spaces and tabs wherever they stand and stopping at the first
 * character that does not fit. NumberPrefix walks the text once and copies the accepted characters
 * into a buffer that strtod converts; a text without digits gives 0.
 */
#include "Numbers.h"

#include <cmath>
#include <cstdlib>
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

    // For " 1 2.5e3x" the buffer becomes "12.5e3" and the value 12500; "5." keeps its point and
    // gives 5.
    double value()
    {
        takeSign();
        const bool integerDigits = takeDigits();
        const bool fractionDigits = take('.') && takeDigits();
        if (!integerDigits && !fractionDigits)
            return 0.0;
        takeExponent();
        return std::strtod(m_buffer.c_str(), nullptr);
    }

private:
    char peek()
    {
        // Skipping blanks moves m_pos, so takeDigits can read m_text[m_pos] as the character just
        // peeked.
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

    bool takeDigits()
    {
        bool any = false;
        while (isDigit(peek())) {
            append(m_text[m_pos++]);
            any = true;
        }
        return any;
    }

    void takeExponent()
    {
        const char marker = peek();
        if (marker != 'e' && marker != 'E')
            return;
        // Both the position and the buffer length are kept so a failed exponent is undone with its
        // sign: "1e+x" leaves "1" and m_pos back at the e.
        const qsizetype markerPos = m_pos;
        const std::size_t markerLength = m_buffer.size();
        append(marker);
        ++m_pos;
        takeSign();
        if (!takeDigits()) {
            // "1e" or "1e+" is just 1: give the marker back.
            m_pos = markerPos;
            m_buffer.resize(markerLength);
        }
    }

    void append(char c)
    {
        m_buffer.push_back(c);
    }

    QByteArrayView m_text;
    qsizetype m_pos = 0;
    std::string m_buffer;
};

} // namespace

double leading(QByteArrayView text)
{
    return NumberPrefix(text).value();
}

double leading(const QString &text)
{
    return leading(QByteArrayView(text.toLatin1()));
}

// 2.5 gives 2, 3.5 gives 4.
double roundHalfEven(double value)
{
    // nearbyint follows the current rounding mode, which is round-to-nearest-even by default.
    return std::nearbyint(value);
}

QString plainText(double value)
{
    // Whole numbers below 1e15 print as integers, 3.0 as "3"; others get 15 significant digits,
    // 1e20 as "1e+20".
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', 15);
}

} // namespace Numbers
