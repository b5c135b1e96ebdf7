/*
 * Scans text into a plain ASCII buffer that std::from_chars converts to a double, and separately
 * narrows doubles to integers, rounding before the range check. Neither half keeps state between
 * calls.
 */
#include "engine/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace guscino {

namespace {

template <typename Int> std::optional<Int> roundTiesToEven(double v)
{
    // NaN compares false with both bounds below, so without this test it would reach the cast,
    // which is undefined for it.
    if (!std::isfinite(v))
        return std::nullopt;
    // The default floating-point environment rounds to nearest, ties to even; nothing in
    // this program changes it.
    const double r = std::nearbyint(v);
    // Testing the rounded value lets 32767.4 through as 32767, while 32767.5 ties to 32768 and is
    // refused.
    if (r < static_cast<double>(std::numeric_limits<Int>::min())
        || r > static_cast<double>(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return static_cast<Int>(r);
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

std::optional<std::int16_t> round16(double v)
{
    return roundTiesToEven<std::int16_t>(v);
}

double readLeadingNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;

    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }

    // The sign stays out of the buffer because std::from_chars rejects a leading plus.
    std::string digits;
    bool anyDigit = false;
    while (i < text.size() && isAsciiDigit(text[i])) {
        digits += static_cast<char>(text[i].unicode());
        anyDigit = true;
        ++i;
    }
    if (i < text.size() && text[i] == u'.') {
        digits += '.';
        ++i;
        while (i < text.size() && isAsciiDigit(text[i])) {
            digits += static_cast<char>(text[i].unicode());
            anyDigit = true;
            ++i;
        }
    }
    // A lone sign or period, such as "-.", ends here.
    if (!anyDigit)
        return 0.0;

    double value = 0.0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        // Too large, or so small that it underflows: only the integer part tells which.
        const auto point = digits.find('.');
        // In "0.00…01" the first nonzero digit follows the period, so the result is 0; without a
        // period, the whole buffer counts as integer part.
        const bool large = digits.find_first_not_of('0') < std::min(point, digits.size());
        value = large ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

} // namespace guscino
