// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#include "core/text.h"

#include <gtest/gtest.h>

#include <limits>

namespace vintaro {
namespace {

// toNumber never fails: it skips leading blanks, takes a sign, digits and one decimal part, and
// stops at the first character that does not fit. So "12ab" gives 12, "1e5" gives 1 because
// exponents are not read, and a text that does not begin with a number gives 0.
TEST(ToNumber, ReadsTheLeadingDecimalNumberOfAnyText) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"00", 0},   {"", 0},     {"7", 7},     {"23", 23},  {"-5", -5},   {"+8", 8},
        {" 12", 12}, {"12 ", 12}, {"12ab", 12}, {"ab12", 0}, {"7.5", 7.5}, {".5", 0.5},
        {"1e5", 1},  {"-", 0},    {"１２", 0},  {"0x1F", 0}, {"000", 0},   {"  -0.25x", -0.25},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(toNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(ToNumber, HugeDigitStringsStayFinite) {
    EXPECT_GT(toNumber(std::string(300, '9')), 1e299);
    // 400 nines lie beyond the largest double, about 1.8e308, so the cut to 32 bits has to
    // saturate at the maximum.
    EXPECT_EQ(truncToInt(toNumber(std::string(400, '9'))), std::numeric_limits<std::int32_t>::max());
}

// Stricter than toNumber: "2abc" and "1e9" have no value here instead of their leading digits.
// Blanks around the number are allowed, and an empty or blank field counts as 0, not as
// unreadable.
TEST(ReadNumber, AFieldIsReadableOnlyWhenItsWholeTextIsANumber) {
    struct Case {
        std::string text;
        std::optional<double> value;
    };
    const std::optional<double> unreadable;
    const Case cases[] = {
        {"00", 0},          {"", 0},           {"   ", 0},        {"7", 7},          {" 12 ", 12},
        {"\t-5", -5},       {"+8", 8},         {"1.5", 1.5},      {".5", 0.5},       {"5.", 5},
        {"1e9", unreadable}, {"2abc", unreadable}, {"1 2", unreadable}, {"-", unreadable}, {".", unreadable},
        {"１２", unreadable}, {"0x1F", unreadable}, {"1.2.3", unreadable}, {"--1", unreadable},
    };
    for (const Case& c : cases) EXPECT_EQ(readNumber(c.text), c.value) << '"' << c.text << '"';
    // A very long run of digits is still a number: huge, and cut to the 32-bit range where it is used.
    EXPECT_GT(*readNumber(std::string(5000, '7')), 1e300);
}

// Converting a double outside the range of the integer type is undefined in C++, so values beyond
// either end, infinity and NaN each need a defined result.
TEST(TruncToInt, RoundsTowardZeroAndSaturates) {
    using L = std::numeric_limits<std::int32_t>;
    struct Case {
        double value;
        std::int32_t expected;
    };
    const Case cases[] = {
        {2.9, 2},
        {-2.9, -2},
        {0.0, 0},
        {37800.0, 37800},
        {2147483647.0, L::max()},
        {1e12, L::max()},
        {-1e12, L::min()},
        {std::numeric_limits<double>::infinity(), L::max()},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(truncToInt(c.value), c.expected) << c.value;
}

TEST(Texts, ToTextAndConcat) {
    EXPECT_EQ(toText(5), "5");
    EXPECT_EQ(toText(-42), "-42");
    // The same text that the soak test expects in the notice when the power-off is requested.
    EXPECT_EQ(concatTexts("( ", toText(1), " )"), "( 1 )");
}

}  // namespace
}  // namespace vintaro
