// The root finder for a stream of monthly payments, the two APRs it gives and how they are
// stated.
#include "apr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

// `count` months of `amount`.
std::vector<Cents> Months(std::size_t count, Cents amount) {
    return std::vector<Cents>(count, amount);
}

std::vector<Cents> Join(std::vector<Cents> a, const std::vector<Cents>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct StreamExample {
    const char* name;
    Cents amount;
    std::vector<Cents> payments;
    double monthlyRate; // expected i
    double aprUs;       // 12 i
    double aprEu;       // (1 + i)^12 - 1
};

void PrintTo(const StreamExample& example, std::ostream* os) {
    *os << example.name;
}

// Expected rates from tests/costs/apr_reference.py, which bisects the same equation in
// 60-digit decimals on v = 1 / (1 + i) (an independent method on an independent
// variable), e.g. `apr_reference.py stream 500000 23000 23000 ...`; the first two are also
// published worked examples.
const StreamExample Streams[] = {
    // Regulation Z, appendix J, (c)(1)(i), "Monthly payments (regular first period)":
    // 5,000.00 advanced, 24 monthly payments of 230.00, the first a month later: the
    // appendix states 9.69 %.
    {"Regulation Z appendix J (c)(1)(i)", 500000, Months(24, 23000), 0.0080714233852339729,
     0.096857080622807675, 0.10127465263272791},
    // The worked examples annexed to directive 98/7/EC, third example: 1,000 lent, 600
    // repaid after one year and 600 after two: i = 0.1306623 a year (13.1 %, or 13.07 %).
    {"directive 98/7/EC third example", 100000,
     Join(Join(Months(11, 0), {60000}), Join(Months(11, 0), {60000})), 0.010286179706360592,
     0.12343415647632710, 0.13066238629180749},
    {"one payment after five years, twice the amount", 100000, Join(Months(59, 0), {200000}),
     0.011619440301922485, 0.13943328362306982, 0.14869835499703501},
    {"one cent back after 100 years on 10,000.00", 1000000, Join(Months(1199, 0), {1}),
     -0.011446905343061160, -0.13736286411673392, -0.12903641004391936},
    {"a rate near -100 %: 1,200 cents for 1e12 over 100 years", 100000000000000, Months(1200, 1),
     -0.023456840835973124, -0.28148209003167749, -0.24786239165596258},
    {"a rate near +infinity: one cent lent, 1e12 back a month later",
     1,
     {100000000000000},
     99999999999999.0,
     1199999999999988.0,
     1e168},
    {"a late pair of huge payments on one cent",
     1,
     {0, 0, 100000000000000, 100000000000000},
     46415.221664673604,
     556982.65997608325,
     1.0000861795536894e56},
    {"a rate near zero: one cent more than the amount",
     100000000000000,
     {1, 100000000000000},
     5e-15,
     6e-14,
     6e-14},
    {"1,201 cents on 1,200 over 100 years", 100, Join(Months(1199, 1), {2}), 0.0099999354316035880,
     0.11999922517924306, 0.12682416568928081},
};

class StreamRate : public ::testing::TestWithParam<StreamExample> {};

// Relative where the rate is large, absolute (1e-13, a ten-millionth of the stated last
// digit) where it is small.
void ExpectClose(double expected, double actual) {
    EXPECT_NEAR(expected, actual, 1e-13 * std::max(1.0, std::fabs(expected)));
}

TEST_P(StreamRate, MatchesTheReference) {
    const StreamExample& example = GetParam();
    ExpectClose(example.monthlyRate, StreamMonthlyRate(example.amount, example.payments));
    ExpectClose(example.aprUs, AprUs(example.amount, example.payments));
    ExpectClose(example.aprEu, AprEu(example.amount, example.payments));
}

INSTANTIATE_TEST_SUITE_P(Streams, StreamRate, ::testing::ValuesIn(Streams));

TEST(PublishedExamples, StatedAsPublished) {
    // Regulation Z, appendix J, (c)(1)(i): 9.69 % (two decimals); this program states three.
    const double us = AprUs(500000, Months(24, 23000));
    EXPECT_EQ("9.69", AprText(us, 2));
    EXPECT_EQ("9.686", AprText(us));
    // Directive 98/7/EC, third example: 13.1 % to one decimal, 13.07 % to two.
    const double eu =
        AprEu(100000, Join(Join(Months(11, 0), {60000}), Join(Months(11, 0), {60000})));
    EXPECT_EQ("13.1", AprText(eu, 1));
    EXPECT_EQ("13.07", AprText(eu, 2));
    EXPECT_EQ("13.066", AprText(eu));
}

TEST(StreamRate, PaymentsThatAddUpToTheAmountHaveNoInterest) {
    EXPECT_EQ(0.0, StreamMonthlyRate(120000, Months(12, 10000)));
    EXPECT_EQ(0.0, AprUs(120000, Months(12, 10000)));
    EXPECT_EQ(0.0, AprEu(120000, Months(12, 10000)));
}

struct NoRootExample {
    const char* name;
    Cents amount;
    std::vector<Cents> payments;
};

void PrintTo(const NoRootExample& example, std::ostream* os) {
    *os << example.name;
}

class StreamWithoutRate : public ::testing::TestWithParam<NoRootExample> {};

TEST_P(StreamWithoutRate, IsNotANumber) {
    const NoRootExample& example = GetParam();
    EXPECT_TRUE(std::isnan(StreamMonthlyRate(example.amount, example.payments)));
    EXPECT_TRUE(std::isnan(AprUs(example.amount, example.payments)));
    EXPECT_TRUE(std::isnan(AprEu(example.amount, example.payments)));
}

// The present value of payments of 0 or more is 0 at every rate when none is above 0, and
// above 0 when one is: it equals an amount of 0 or less nowhere.
INSTANTIATE_TEST_SUITE_P(
    Streams, StreamWithoutRate,
    ::testing::Values(NoRootExample{"no payments", 100000, {}},
                      NoRootExample{"payments of 0 only", 100000, Months(360, 0)},
                      NoRootExample{"nothing paid out", 0, Months(12, 10000)},
                      NoRootExample{"fees beyond the loan", -150000, Months(12, 10000)},
                      NoRootExample{"a payment below 0", 100000, {60000, -1, 60000}},
                      NoRootExample{"the largest amounts",
                                    std::numeric_limits<Cents>::min(),
                                    {std::numeric_limits<Cents>::max()}}));

TEST(StreamRate, TheLargestPaymentsStillHaveTheirRoot) {
    // Sums beyond 64 bits: the root of two payments of the largest Cents on one that is
    // their exact total would be 0; on the largest Cents itself, v + v^2 = 1.
    const Cents most = std::numeric_limits<Cents>::max();
    const std::vector<Cents> payments = {most, most};
    const double i = StreamMonthlyRate(most, payments);
    // v = (sqrt(5) - 1) / 2, the golden ratio's inverse: i = 1 / v - 1 = v.
    EXPECT_NEAR((std::sqrt(5.0) - 1.0) / 2.0, i, 1e-15);
}

TEST(PaymentStream, IsPaymentAndExtraOfEachRow) {
    Schedule schedule;
    schedule.rows = {ScheduleRow{.period = 1, .payment = 10000, .extra = 500},
                     ScheduleRow{.period = 2, .payment = 10000, .extra = 0},
                     ScheduleRow{.period = 3, .payment = 4321, .extra = 0}};
    EXPECT_EQ((std::vector<Cents>{10500, 10000, 4321}), PaymentStream(schedule));
    schedule.status = ScheduleStatus::TooLong;
    EXPECT_TRUE(PaymentStream(schedule).empty());
}

struct TextExample {
    double apr;
    int decimals;
    std::optional<std::string> text;
};

void PrintTo(const TextExample& example, std::ostream* os) {
    *os << example.apr << " to " << example.decimals;
}

class StatedApr : public ::testing::TestWithParam<TextExample> {};

TEST_P(StatedApr, RoundsAFiveUpInTheNextPlace) {
    EXPECT_EQ(GetParam().text, AprText(GetParam().apr, GetParam().decimals));
}

// Annex I (d): "If the figure at the following decimal place is greater than or equal to
// 5, the figure at that particular decimal place shall be increased by one." 6.0625 and
// 0.5 are exact doubles, so a nearest-even rounding would give 6.062 and 0. By hand, a
// carry into a new first digit: 9.99999 % is 10.000 and -9.9996 % is -10.000.
INSTANTIATE_TEST_SUITE_P(
    Texts, StatedApr,
    ::testing::Values(TextExample{0.061677811864, 3, "6.168"}, TextExample{0.060625, 3, "6.063"},
                      TextExample{0.005, 0, "1"}, TextExample{0.0599999988, 3, "6.000"},
                      TextExample{0.0999999, 3, "10.000"}, TextExample{0.1306623, 1, "13.1"},
                      TextExample{-0.0023804881, 3, "-0.238"}, TextExample{-0.060625, 3, "-6.063"},
                      TextExample{-0.000001, 3, "0.000"}, TextExample{0.0, 3, "0.000"},
                      TextExample{0.065, 0, "7"}, TextExample{-0.099996, 3, "-10.000"},
                      TextExample{1e20, 3, "10000000000000000000000.000"},
                      TextExample{NaN, 3, std::nullopt},
                      TextExample{std::numeric_limits<double>::infinity(), 3, std::nullopt},
                      TextExample{std::numeric_limits<double>::max(), 3, std::nullopt}));

} // namespace
