// The program's words, each by a table of cases written by hand: ISO 8601's calendar date
// form (YYYY-MM-DD, at least four digits of year), the English month names, percent with
// up to four decimals, repetitions, and amounts with commas between groups of three
// digits.
#include "loanplan.h"
#include "schedule.h"
#include "scopedlocale.h"
#include "words.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>

namespace {

using namespace std::chrono;

TEST(IsoDateText, YearMonthDayWithTheirDigits) {
    struct Case {
        year_month_day date;
        const char* text;
    };
    const Case cases[] = {
        {2027y / March / 1, "2027-03-01"},
        {1900y / January / 1, "1900-01-01"},
        {2300y / December / 31, "2300-12-31"},
        // Leap days: 2028 and 2000 (divisible by 400) have one.
        {2028y / February / 29, "2028-02-29"},
        {2000y / February / 29, "2000-02-29"},
        // 1900 has no February 29 (divisible by 100, not by 400): written as given.
        {1900y / February / 29, "1900-02-29"},
        {2030y / February / 30, "2030-02-30"},
        {year{2027} / month{13} / day{1}, "2027-13-01"},
        // At least four digits of year, a minus before a year below 0.
        {year{999} / January / 5, "0999-01-05"},
        {year{-1} / January / 1, "-0001-01-01"},
        {year{32767} / December / 31, "32767-12-31"},
        {year{-32767} / month{255} / day{255}, "-32767-255-255"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(words::IsoDateText(c.date), c.text);
    }
}

TEST(MonthYearText, EnglishMonthAndYear) {
    EXPECT_EQ(words::MonthYearText(2057y / February), "February 2057");
    EXPECT_EQ(words::MonthYearText(2031y / December), "December 2031");
    EXPECT_EQ(words::MonthYearText(1900y / January), "January 1900");
    EXPECT_EQ(words::MonthYearText(2300y / December), "December 2300");
    EXPECT_EQ(words::MonthYearText(year_month{}), "");
    EXPECT_EQ(words::MonthYearText(year{2027} / month{13}), "");
}

TEST(PercentText, AtMostFourDecimalsWithAPeriodInEveryLocale) {
    struct Case {
        double annualRate;
        const char* text;
    };
    const Case cases[] = {
        {0.06, "6 %"},
        {0.0575, "5.75 %"},
        {0.065, "6.5 %"},
        {0.123456, "12.3456 %"},
        // 12.34567 rounds to four decimals.
        {0.1234567, "12.3457 %"},
        // No rate at all, and a rate change to none: "0 %", never "000 %".
        {0.0, "0 %"},
        {-0.0, "0 %"},
        {-0.01, "-1 %"},
        {-0.005, "-0.5 %"},
        {0.00001, "0.001 %"},
        // Four decimals would write these as 0: four significant digits instead.
        {0.0000001, "1e-05 %"},
        {-0.000000123456, "-1.235e-05 %"},
        {0.000001, "0.0001 %"},
        // Beyond any loan's rate the short form keeps the text bounded.
        {1e20, "1e+22 %"},
        {1e13, "1e+15 %"},
        {1e12, "100000000000000 %"},
    };
    const ScopedLocale german(CommaLocale);
    ASSERT_TRUE(german.ok()) << "locale de_DE.UTF-8 is missing: run scripts/setup-deps.sh";
    for (const Case& c : cases) {
        EXPECT_EQ(words::PercentText(c.annualRate), c.text) << c.annualRate;
    }
}

TEST(RepeatText, EachRepetitionInWords) {
    struct Case {
        PrepaymentRepeat repeat;
        int everyMonths;
        const char* text;
    };
    const Case cases[] = {
        {PrepaymentRepeat::Once, 0, "once"},
        {PrepaymentRepeat::EveryMonth, 0, "every month"},
        {PrepaymentRepeat::EveryYear, 0, "every year"},
        {PrepaymentRepeat::EveryNMonths, 3, "every 3 months"},
        {PrepaymentRepeat::EveryNMonths, 1, "every month"},
        {PrepaymentRepeat::EveryNMonths, 1200, "every 1200 months"},
        {static_cast<PrepaymentRepeat>(99), 0, "repeated in an unknown way"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RepeatText(c.repeat, c.everyMonths), c.text);
    }
}

TEST(MoneyText, CommasBetweenGroupsOfThree) {
    struct Case {
        std::int64_t cents;
        const char* text;
    };
    const Case cases[] = {
        {0, "0.00"},
        {5, "0.05"},
        {-5, "-0.05"},
        {99999, "999.99"},
        // Carries into a new group.
        {100000, "1,000.00"},
        {99999999, "999,999.99"},
        {100000000, "1,000,000.00"},
        {30000000, "300,000.00"},
        {-123456789, "-1,234,567.89"},
        {MaxAmountCents, "1,000,000,000,000.00"},
        // The ends of the type: 2^63 - 1 and -2^63 cents.
        {std::numeric_limits<std::int64_t>::max(), "92,233,720,368,547,758.07"},
        {std::numeric_limits<std::int64_t>::min(), "-92,233,720,368,547,758.08"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(words::MoneyText(c.cents), c.text);
    }
}

// Counts group their digits as amounts do (by hand: the digits, a comma before each group of
// three from the right).
TEST(CountText, CommasBetweenGroupsOfThree) {
    struct Case {
        std::int64_t count;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {5198, "5,198"},
        {-1094, "-1,094"},
        {1234567, "1,234,567"},
        {std::numeric_limits<std::int64_t>::max(), "9,223,372,036,854,775,807"},
        {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(words::CountText(c.count), c.text);
    }
}

} // namespace
