// The typed texts' conversions to numbers.
#include "typedtext.h"

#include "scopedlocale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

namespace {

// The ends at which month counts saturate: a count beyond either one is held there instead of
// wrapping round.
constexpr int IntMax = std::numeric_limits<int>::max();
constexpr int IntMin = std::numeric_limits<int>::min();

struct NumberCase {
    const char* text;
    double expected;
};

TEST(NumberFromText, ReadsTheLeadingNumberWithThousandsSeparators) {
    // A comma counts only between a first group of one to three digits and further groups of
    // exactly three. So "1,0000" stops at 1, "1,000,00" keeps its valid part, 1000, and "1234,567"
    // stops at 1234. The range is judged on the whole value, not on the exponent:
    // "0.0000000001e320" is 1e310 and "923456789e300" is about 9.2e308, both above the largest
    // double.
    const NumberCase cases[] = {
        // Thousands separators: groups of exactly three digits before the point.
        {"1,000", 1000.0},
        {"100,000", 100000.0},
        {"250,000.50", 250000.5},
        {"1,234,567", 1234567.0},
        {"-1,000.5", -1000.5},
        {"+12,345", 12345.0},
        {"  9,999,999.99", 9999999.99},
        {"1,000e3", 1000000.0},
        {"1,000abc", 1000.0},
        {"1,000.", 1000.0},
        // Any other comma ends the number.
        {"1,5", 1.0},
        {"1,50", 1.0},
        {"1,0000", 1.0},
        {"1,000,00", 1000.0},
        {"1,000,0000", 1000.0},
        {"1234,567", 1234.0},
        {",123", 0.0},
        {"1,", 1.0},
        {"1,,000", 1.0},
        {"1 000", 1.0},
        {"0.5,000", 0.5},
        // The longest leading number, as atof reads it.
        {"100000", 100000.0},
        {"12abc", 12.0},
        {"6%", 6.0},
        {"", 0.0},
        {"abc", 0.0},
        {"1e5", 100000.0},
        {"1E-2", 0.01},
        {"1e", 1.0},
        {"1e+", 1.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"  42", 42.0},
        {"\t\n-3.5", -3.5},
        {"+7", 7.0},
        {"--5", 0.0},
        {"+-5", 0.0},
        {"- 5", 0.0},
        {"0x10", 16.0},
        {"0x", 0.0},
        {"0x-1", 0.0},
        {"0xg", 0.0},
        // Out of range: atof's results.
        {"1e400", HUGE_VAL},
        {"-1e400", -HUGE_VAL},
        {"1e-400", 0.0},
        {"0.0000000001e-330", 0.0},
        {"0.0000000001e320", HUGE_VAL},
        {"923456789e300", HUGE_VAL},
        {"0x1p2000", HUGE_VAL},
        {"0x1p-2000", 0.0},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(NumberFromText(std::string_view(c.text)), c.expected)
            << "text \"" << c.text << "\"";
    }
}

TEST(NumberFromText, AgreesWithAtofOnTextsWithoutCommas) {
    // The C library's own conversion is the reference for every text that has no
    // thousands separators (this test runs in the C locale).
    const char* const texts[] = {
        "0",      "-0",        "3.14159", "  +2.5e3xyz", "1e308", "1.7976931348623157e308",
        "2e308",  "4.9e-324",  "1e-320",  "1e-330",      "inf",   "-Infinity",
        "nanx",   "0x1.8p1",   "0X.8",    "0x1p-1074",   "007",   "1e-0",
        "99.99%", "\v\f\r 12", ".",       "-.",          "e5",    "1.2.3",
    };
    for (const char* text : texts) {
        // atof follows the decimal point of the current locale, so it can serve as the reference
        // only while that is a period.
        const double expected = std::atof(text);
        const double actual = NumberFromText(std::string_view(text));
        // NaN is not equal to itself, so EXPECT_EQ would fail on "nanx" even when both functions
        // agree.
        if (std::isnan(expected)) {
            EXPECT_TRUE(std::isnan(actual)) << "text \"" << text << "\"";
        } else {
            EXPECT_EQ(actual, expected) << "text \"" << text << "\"";
        }
    }
}

// NumberFromText gives 0 both for "abc" and for "0"; ReadLeadingNumber keeps them apart with an
// empty optional. "0x" counts as a number because its leading 0 can be read.
TEST(ReadLeadingNumber, TellsNoNumberFromZero) {
    const struct {
        const char* text;
        std::optional<double> expected;
    } cases[] = {
        {"", std::nullopt},    {"abc", std::nullopt},  {"-", std::nullopt}, {".", std::nullopt},
        {"- 5", std::nullopt}, {",123", std::nullopt}, {"0", 0.0},          {"-0", -0.0},
        {"0x", 0.0},           {"0abc", 0.0},          {"12abc", 12.0},     {"1,000", 1000.0},
        {"  -2.5e1", -25.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadLeadingNumber(std::string_view(c.text)), c.expected)
            << "text \"" << c.text << "\"";
        // Ties the two functions together: the plain conversion must be the optional one with 0 in
        // place of no number.
        EXPECT_EQ(NumberFromText(std::string_view(c.text)), c.expected.value_or(0.0));
    }
}

struct MonthsCase {
    const char* text;
    int expected;
};

TEST(MonthsFromText, ReadsTheLeadingIntegerAndSaturates) {
    // Only an integer is read, so "1e5" is 1 and "0x10" is 0, where NumberFromText gives 100000
    // and 16. The long rows of nines exceed even 64 bits, so the limit must hold while digits are
    // still being read. Leading zeros must not count towards it: the long text ending in 42 is
    // still 42.
    const MonthsCase cases[] = {
        {"60", 60},
        {"60.9", 60},
        {"1,000", 1000},
        {"1,234,567", 1234567},
        {"-1,200", -1200},
        {"1,5", 1},
        {"1,0000", 1},
        {"12abc", 12},
        {"6%", 6},
        {"", 0},
        {"abc", 0},
        {"-6", -6},
        {"+6", 6},
        {" \t7", 7},
        {"1e5", 1},
        {"0x10", 0},
        {"--1", 0},
        {"inf", 0},
        {"2147483647", IntMax},
        {"2147483648", IntMax},
        {"2,147,483,648", IntMax},
        {"99999999999999999999999999", IntMax},
        {"-2147483648", IntMin},
        {"-2147483649", IntMin},
        {"-99999999999999999999999999", IntMin},
        {"000000000000000000000042", 42},
    };
    for (const MonthsCase& c : cases) {
        EXPECT_EQ(MonthsFromText(std::string_view(c.text)), c.expected)
            << "text \"" << c.text << "\"";
    }
}

struct YearsCase {
    double years;
    int expectedMonths;
};

TEST(MonthsFromYears, TruncatesTowardZeroAndSaturates) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // 5.08 years are 60.96 months, cut to 60, and -0.01 years are -0.12 months, cut to 0.
    // Converting a double that is NaN or outside the int range is undefined in C++, so those
    // inputs need results of their own: 0 for NaN and the nearer end for the rest.
    const YearsCase cases[] = {
        {5.08, 60},
        {2.5, 30},
        {-1.5, -18},
        {5.5, 66},
        {5.0, 60},
        {0.0, 0},
        {-0.01, 0},
        {nan, 0},
        {-nan, 0},
        {inf, IntMax},
        {-inf, IntMin},
        {1e300, IntMax},
        {-1e300, IntMin},
        // Around the ends of the int range: 12 * y on either side of them.
        {178956970.58, 2147483646},
        {178956970.9, IntMax},
        // 12 times this double is exactly 2^31 = 2147483648, one past INT_MAX (Python:
        // 178956970.66666667 * 12 == 2**31), the first count to saturate.
        {178956970.66666667, IntMax},
        {178956971.0, IntMax},
        {-178956970.6, -2147483647},
        {-178956970.75, IntMin},
        {-178956971.0, IntMin},
    };
    for (const YearsCase& c : cases) {
        EXPECT_EQ(MonthsFromYears(c.years), c.expectedMonths) << "years " << c.years;
    }
}

struct YearsTextCase {
    int months;
    const char* expected;
};

TEST(YearsText, PrintsTwoDecimals) {
    // Two decimals cannot hold every month count: 61 / 12 is 5.0833 and prints as "5.08". The ends
    // of the int range show that no digits are lost: 2147483647 / 12 is 178956970.583.
    const YearsTextCase cases[] = {
        {61, "5.08"},
        {60, "5.00"},
        {30, "2.50"},
        {-6, "-0.50"},
        {0, "0.00"},
        {1, "0.08"},
        {IntMax, "178956970.58"},
        {IntMin, "-178956970.67"},
    };
    for (const YearsTextCase& c : cases) {
        EXPECT_EQ(YearsText(c.months), c.expected) << "months " << c.months;
    }
}

TEST(FieldConversions, UseThePeriodUnderACommaDecimalLocale) {
    // Held in a named variable so that it lives until the end of the test; a temporary would be
    // gone before the first check.
    const ScopedLocale german(CommaLocale);
    ASSERT_TRUE(german.ok()) << "locale de_DE.UTF-8 is missing: run scripts/setup-deps.sh";
    // The locale does write a comma, so the checks below can tell the difference.
    char written[16];
    std::snprintf(written, sizeof written, "%.2f", 5.08);
    ASSERT_EQ(std::string(written), "5,08");

    EXPECT_EQ(YearsText(61), "5.08");
    // A conversion that follows the locale, such as strtod, would stop at the period here and give
    // 2.
    EXPECT_EQ(NumberFromText(std::string_view("2.5")), 2.5);
    EXPECT_EQ(NumberFromText(std::string_view("250,000.50")), 250000.5);
    EXPECT_EQ(NumberFromText(std::string_view("2,5")), 2.0);
    // Text and months do not always round-trip: YearsText(61) is "5.08", which reads back as 60
    // months.
    EXPECT_EQ(MonthsFromYears(NumberFromText(std::string_view("5.08"))), 60);
}

} // namespace
