// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// Texts are UTF-8 std::strings. A text that was never set counts as the empty text, so readers of
// optional texts see "" and the program's own comparisons are plain byte equality.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vintaro {

// Decimal digits with a leading "-" for negatives; no zero-filling, no grouping.
std::string toText(std::int64_t n);

// At least two digits: "05", "12", "100".
std::string twoDigits(std::int64_t n);

// The numeric value of a typed text. Leading ASCII blanks are skipped, then an optional sign, then
// decimal digits with an optional fraction ("12", "-3", "7.5", ".5"). The first character that does
// not fit ends the number, so "12ab" is 12 and "1e5" is 1. A text with no digits at all (empty,
// "abc", full-width "１２") is 0.
double toNumber(std::string_view text);

// The value of a typed field when the whole text is a number: blanks around it are allowed, then an
// optional sign and decimal digits with an optional fraction ("12", " -3 ", "7.5", ".5"). An empty (or
// blank) text is 0. Anything else ("1e9", "2abc", "1 2", full-width "１２") has no value.
std::optional<double> readNumber(std::string_view text);

// The integer part, rounding toward zero. Values beyond the 32-bit range saturate at its ends and NaN
// gives 0: typed field values can reach this, and a plain cast would be undefined there.
std::int32_t truncToInt(double value);

// Joins its arguments in order.
template <typename... Parts>
std::string concatTexts(const Parts&... parts) {
    std::string joined;
    (joined.append(std::string_view(parts)), ...);
    return joined;
}

}  // namespace vintaro
