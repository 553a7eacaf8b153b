// The interest rule on rates of many digits, month by month against the exact reference,
// and the 128-bit product under it.
#include "interestrule.h"
#include "referencescript.h"
#include "schedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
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

// Compounded interest: the fixed-point interval against the exact comparisons alone.
struct CompoundedRule {
    int perYear;
    Compounding compounding;
};

const CompoundedRule CompoundedRules[] = {
    {12, Compounding::SemiAnnual}, {24, Compounding::SemiAnnual}, {26, Compounding::SemiAnnual},
    {52, Compounding::SemiAnnual}, {12, Compounding::Annual},     {24, Compounding::Annual},
    {26, Compounding::Annual},     {52, Compounding::Annual},
};

// A seeded run over many loans: typed rates of up to 3 decimals of a percent, rates of 17
// digits (as the Rate case solves them), rates below 0; balances from a cent to the largest
// amount. The exact comparisons are the reference (they match reference_schedule.py above
// and in schedule_test.cpp); every cent must agree, at the program's 64 fraction bits and at
// 12, where about one period in a hundred lies within the interval of a half cent.
TEST(CompoundedInterest, IntervalGivesTheExactCentOnRandomLoans) {
    std::mt19937_64 random(20270104);
    std::uniform_int_distribution<int> thousandths(1, 25000); // 0.001 % .. 25 %
    std::uniform_real_distribution<double> manyDigits(-0.05, 0.4);
    std::uniform_real_distribution<double> logBalance(0, std::log(double(MaxAmountCents)));
    for (const int fractionBits : {64, 12}) {
        long undecided = 0;
        for (const CompoundedRule& c : CompoundedRules) {
            for (int loan = 0; loan < 60; ++loan) {
                const double rate = loan % 3 == 0   ? thousandths(random) / 100000.0
                                    : loan % 3 == 1 ? manyDigits(random)
                                                    : -thousandths(random) / 200000.0;
                const InterestRule rule(rate, c.perYear, c.compounding, fractionBits);
                for (int period = 0; period < 200; ++period) {
                    const auto balance =
                        std::max<Cents>(1, std::llround(std::exp(logBalance(random))));
                    Cents fast = 0;
                    Cents exact = 0;
                    const bool fastOk = rule.Interest(balance, fast);
                    ASSERT_EQ(rule.ExactInterest(balance, exact), fastOk)
                        << RateText(rate) << " " << c.perYear << " " << balance;
                    std::uint64_t magnitude = 0;
                    undecided += !rule.IntervalDecides(balance, magnitude);
                    if (fastOk) {
                        ASSERT_EQ(exact, fast)
                            << "rate " << RateText(rate) << ", " << c.perYear
                            << " a year, compounding " << static_cast<int>(c.compounding)
                            << ", balance " << balance << ", " << fractionBits << " bits";
                    }
                }
            }
        }
        // The run reached the exact comparisons where the interval was too wide.
        if (fractionBits == 12) {
            EXPECT_GT(undecided, 0);
        }
    }
}

// Periods whose interest lies on a half cent, or within the interval of one: the interval
// cannot decide them, the exact comparisons do.
struct NearHalf {
    const char* name;
    double rate;
    int perYear;
    Compounding compounding;
    int fractionBits;
    Cents balance;
    Cents expected; // by hand where the rate makes y a fraction; else 0: the exact comparisons
    // The interval [L, U] leaves the cent open. Where y 2^64 is whole (y = 3/2) the exact
    // half is L itself and every number of [L, U] rounds up: the interval decides it.
    bool open = true;
};

void PrintTo(const NearHalf& c, std::ostream* os) {
    *os << c.name;
}

const NearHalf NearHalves[] = {
    // 1.5^6 = 729/64 = 11.390625, so r = 2 (11.390625 - 1) = 20.78125 gives y - 1 = 1/2:
    // 12345 * 0.5 = 6172.5, away from zero 6173.
    {"semi-annual y = 3/2: 6172.5", 20.78125, 12, Compounding::SemiAnnual, 64, 12345, 6173, false},
    // 1.5^12 = 531441/4096 = 129.746337890625: y - 1 = 1/2 annually; 7 * 0.5 = 3.5 -> 4.
    {"annual y = 3/2: 3.5", 128.746337890625, 12, Compounding::Annual, 64, 7, 4, false},
    // At 1 fraction bit the interval is [7, 14] / 2 = [3.5, 7] cents: open, so the exact
    // comparisons decide, and the same 4.
    {"annual y = 3/2 at 1 bit", 128.746337890625, 12, Compounding::Annual, 1, 7, 4, true},
    // 0.5^6 = 1/64: r = 2 (1/64 - 1) = -1.96875, y - 1 = -1/2; 5 * -0.5 = -2.5 -> -3.
    {"semi-annual y = 1/2: -2.5", -1.96875, 12, Compounding::SemiAnnual, 64, 5, -3},
    // A largest balance on the half: 99999999999999 * 0.5 = 49999999999999.5 -> ...500.
    {"semi-annual y = 3/2, largest odd balance", 20.78125, 12, Compounding::SemiAnnual, 64,
     MaxAmountCents - 1, MaxAmountCents / 2, false},
    // y = 11/10 where 1.1^m is a decimal of at most 17 digits: 1.1^6 = 1.771561 (r = 2 *
    // 0.771561 semi-annually), 1.1^12 = 3.138428376721 (r = 2.138428376721 annually,
    // 4.276856753442 semi-annually, 24 a year). y 2^64 is not whole, so the exact half B / 10
    // lies strictly inside (L, U]: 25 * 0.1 = 2.5 -> 3; 98765435 * 0.1 = 9876543.5 -> ...44.
    {"semi-annual y = 11/10: 2.5", 1.543122, 12, Compounding::SemiAnnual, 64, 25, 3},
    {"annual y = 11/10: 9876543.5", 2.138428376721, 12, Compounding::Annual, 64, 98765435, 9876544},
    {"semi-annual, 24 a year, y = 11/10: 0.5", 4.276856753442, 24, Compounding::SemiAnnual, 64, 5,
     1},
    // 0.9^6 = 0.531441: r = 2 (0.531441 - 1) = -0.937118, y - 1 = -1/10; 15 * -0.1 = -1.5 -> -2.
    {"semi-annual y = 9/10: -1.5", -0.937118, 12, Compounding::SemiAnnual, 64, 15, -2},
    // 1.1^26 and 1.1^52 have 26 and 52 decimals: their shortest doubles put y within about
    // 1e-17 of 11/10, so 5 * (y - 1) sits that close to 0.5 cents, inside the interval at 40
    // fraction bits (5 / 2^40, some 5e-12 cents wide).
    {"annual, 26 a year, y near 11/10", 10.91817653772721, 26, Compounding::Annual, 40, 5, 0},
    {"semi-annual, 52 a year, y near 11/10", 21.83635307545442, 52, Compounding::SemiAnnual, 40, 5,
     0},
    {"annual, 52 a year, y near 11/10", 141.04293198443133, 52, Compounding::Annual, 40, 5, 0},
    {"annual, 52 a year, y near 11/10, large", 141.04293198443133, 52, Compounding::Annual, 40,
     98765435, 0},
};

class NearHalfCent : public testing::TestWithParam<NearHalf> {};

TEST_P(NearHalfCent, ExactComparisonsDecide) {
    const NearHalf& c = GetParam();
    const InterestRule rule(c.rate, c.perYear, c.compounding, c.fractionBits);
    std::uint64_t magnitude = 0;
    EXPECT_EQ(!c.open, rule.IntervalDecides(c.balance, magnitude));
    Cents exact = 0;
    ASSERT_TRUE(rule.ExactInterest(c.balance, exact));
    Cents interest = 0;
    ASSERT_TRUE(rule.Interest(c.balance, interest));
    EXPECT_EQ(exact, interest);
    if (c.expected != 0) {
        EXPECT_EQ(c.expected, interest);
        // The program's rule (64 bits) gives the same cent.
        Cents program = 0;
        ASSERT_TRUE(InterestRule(c.rate, c.perYear, c.compounding).Interest(c.balance, program));
        EXPECT_EQ(c.expected, program);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, NearHalfCent, testing::ValuesIn(NearHalves));

} // namespace
