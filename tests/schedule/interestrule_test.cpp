// The interest rule on rates of many digits, month by month against the exact reference,
// and the 128-bit product under it.
#include "interestrule.h"
#include "referencescript.h"
#include "schedule.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

void ExpectRow(const ReferenceRow& expected, const ScheduleRow& actual) {
    SCOPED_TRACE("month " + std::to_string(expected.period));
    EXPECT_EQ(expected.period, actual.period);
    EXPECT_EQ(expected.payment, actual.payment);
    EXPECT_EQ(expected.principal, actual.principal);
    EXPECT_EQ(expected.interest, actual.interest);
    EXPECT_EQ(expected.extra, actual.extra);
    EXPECT_EQ(expected.totalInterest, actual.totalInterest);
    EXPECT_EQ(expected.balance, actual.balance);
}

// Rates of 17 significant digits, as the Rate case books them: the half-cent decision then
// compares products of about 2^81 on both sides, so every bit of the 128-bit products
// counts. Every row is checked against tests/schedule/reference_schedule.py (exact
// fractions), run here on the same terms; the spot rows are what it printed for them.
struct ManyDigitLoan {
    const char* name;
    LoanTerms terms;
    std::vector<ReferenceRow> spotRows; // period, date (unused), then the amounts
};

void PrintTo(const ManyDigitLoan& loan, std::ostream* os) {
    *os << loan.name;
}

// The rate as the script reads it: the shortest decimal of the double, which the schedule
// takes as typed.
std::string RateText(double rate) {
    char text[40];
    return std::string(text, std::to_chars(text, text + sizeof text, rate).ptr);
}

// The Rate case's terms: the typed payment, loan and months with the solved rate.
LoanTerms RateCase(double payment, double loanAmount, int months) {
    return SolveLoan(LoanCase::Rate, {payment, loanAmount, 0, months}).terms;
}

const ManyDigitLoan ManyDigitLoans[] = {
    // python3 reference_schedule.py 25000000 0.06499991405452346 135624 1200
    {"month 3 of 0.064999914054523461",
     {25000000, 0.064999914054523461, 135624, 1200},
     {{3, "", 135624, 210, 135414, 0, 406245, 24999373, ""}}},
    // python3 reference_schedule.py 25000000 0.06499996710817412 135624 1200
    {"month 137 of 0.06499996710817412",
     {25000000, 0.06499996710817412, 135624, 1200},
     {{137, "", 135624, 432, 135192, 0, 18538517, 24958029, ""}}},
    {"solved: 1933.28 on 100000 over 60 months", RateCase(1933.28, 100000, 60), {}},
    {"solved: 1356.24 on 250000 over 1200 months", RateCase(1356.24, 250000, 1200), {}},
    {"solved: 599.55 on 100000 over 360 months", RateCase(599.55, 100000, 360), {}},
    {"solved: 2345.67 on 98765.43 over 48 months", RateCase(2345.67, 98765.43, 48), {}},
    {"solved below 0 %: 800 on 100000 over 120 months", RateCase(800, 100000, 120), {}},
};

class ManyDigitRate : public testing::TestWithParam<ManyDigitLoan> {};

TEST_P(ManyDigitRate, EveryMonthMatchesTheExactReference) {
    const ManyDigitLoan& loan = GetParam();
    const Schedule schedule = BuildSchedule(loan.terms);
    ASSERT_EQ(ScheduleStatus::Ok, schedule.status);
    const auto reference = RunReference(
        std::to_string(loan.terms.principal) + " " + RateText(loan.terms.annualRate) + " " +
            std::to_string(loan.terms.payment) + " " + std::to_string(loan.terms.months),
        false);
    ASSERT_TRUE(reference.has_value());
    ASSERT_EQ(reference->size(), schedule.rows.size());
    for (std::size_t i = 0; i < schedule.rows.size(); ++i) {
        ExpectRow((*reference)[i], schedule.rows[i]);
    }
    for (const ReferenceRow& expected : loan.spotRows) {
        ExpectRow(expected, schedule.rows.at(static_cast<std::size_t>(expected.period - 1)));
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, ManyDigitRate, testing::ValuesIn(ManyDigitLoans));

// The 128-bit product at the edges of 128 bits, by hand: (2^64 + 1)(2^64 - 1) = 2^128 - 1
// fits, one more times 2^64 - 1 does not; the carry from the low half into the high half.
TEST(WideProduct, KeepsEveryBitAndMarksWhatDoesNotFit) {
    using Bits = Wide::Bits;
    const std::uint64_t max64 = std::numeric_limits<std::uint64_t>::max();
    const Bits two64 = static_cast<Bits>(1) << 64;

    const Wide fits = Times({two64 + 1}, max64);
    EXPECT_FALSE(fits.huge);
    EXPECT_EQ(~static_cast<Bits>(0), fits.value);
    EXPECT_TRUE(Times({two64 + 2}, max64).huge);
    EXPECT_TRUE(Times({static_cast<Bits>(1) << 127}, 2).huge);
    // (2^64 - 1)^2 = 2^128 - 2^65 + 1: the high half is 2^64 - 2, the low half 1.
    const Wide square = Times({max64}, max64);
    EXPECT_EQ(max64 - 1, static_cast<std::uint64_t>(square.value >> 64));
    EXPECT_EQ(1u, static_cast<std::uint64_t>(square.value));
    // (2^65 - 1) * 2 = 2^66 - 2: the low half's product carries into the high half.
    EXPECT_EQ((static_cast<Bits>(1) << 66) - 2, Times({two64 + max64}, 2).value);

    const Wide huge{0, true};
    EXPECT_TRUE(Times(huge, 0).huge);
    EXPECT_TRUE(NotLess(huge, {~static_cast<Bits>(0)}));
    EXPECT_FALSE(NotLess({~static_cast<Bits>(0)}, huge));
    // Only the high halves differ: a comparison of the low halves alone would say less.
    EXPECT_TRUE(NotLess({two64}, {max64}));
    EXPECT_FALSE(NotLess({max64}, {two64}));
}

} // namespace
