#pragma once

#include <QStringView>

#include <cstdint>
#include <optional>

namespace guscino {

// Positions, sizes and counters are 16-bit signed integers. These helpers
// give that arithmetic a defined result: a value that would leave -32768 … 32767 comes
// back as nothing, so that callers decide what happens at the edge instead of wrapping.

// a + b, or nothing when the exact sum lies outside the 16-bit range.
constexpr std::optional<std::int16_t> add16(int a, int b)
{
    const long long sum = static_cast<long long>(a) + b;
    if (sum < INT16_MIN || sum > INT16_MAX)
        return std::nullopt;
    return static_cast<std::int16_t>(sum);
}

// The nearest integer to v, ties to even (12.5 → 12, 13.5 → 14), as a 16-bit value;
// nothing when v is not finite or the rounded value lies outside the 16-bit range.
std::optional<std::int16_t> round16(double v);

// Reads the number at the start of a text: blanks (space, tab, line breaks) are skipped,
// then an optional sign, digits, and optionally a period followed by more digits; reading
// stops at the first other character. The period is the decimal separator whatever the
// locale. A text that does not start with a number (the empty text included) reads as 0.
// A number too large for a double reads as ±infinity, which round16 refuses.
double readLeadingNumber(QStringView text);

} // namespace guscino
