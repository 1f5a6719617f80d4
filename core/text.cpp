// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#include "core/text.h"

#include <cmath>
#include <limits>

namespace vintaro {

std::string toText(std::int64_t n) { return std::to_string(n); }

std::string twoDigits(std::int64_t n) { return (n >= 0 && n < 10 ? "0" : "") + toText(n); }

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

struct Prefix {
    double value = 0;
    bool anyDigit = false;
    std::size_t end = 0;  // where the number stops
};

// The longest number at the start of `text`, after leading blanks.
Prefix numberPrefix(std::string_view text) {
    Prefix p;
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    for (; i < text.size() && isDigit(text[i]); ++i) {
        p.value = p.value * 10 + (text[i] - '0');
        p.anyDigit = true;
    }
    if (i < text.size() && text[i] == '.') {
        double scale = 0.1;
        for (++i; i < text.size() && isDigit(text[i]); ++i, scale /= 10) {
            p.value += (text[i] - '0') * scale;
            p.anyDigit = true;
        }
    }
    if (negative) p.value = -p.value;
    p.end = i;
    return p;
}

}  // namespace

double toNumber(std::string_view text) {
    const Prefix p = numberPrefix(text);
    return p.anyDigit ? p.value : 0;
}

std::optional<double> readNumber(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    if (text.empty()) return 0.0;
    const Prefix p = numberPrefix(text);
    if (!p.anyDigit || p.end != text.size()) return std::nullopt;
    return p.value;
}

std::int32_t truncToInt(double value) {
    using Limits = std::numeric_limits<std::int32_t>;
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<std::int32_t>(value);
}

}  // namespace vintaro
