// Loan formulas, cent rounding and money texts.
#include "loan.h"
#include "scopedlocale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

const double Inf = std::numeric_limits<double>::infinity();
const double NaN = std::numeric_limits<double>::quiet_NaN();

TEST(MonthlyRate, IsTheAnnualFractionOverTwelve) {
    EXPECT_DOUBLE_EQ(0.005, MonthlyRate(0.06));
    EXPECT_DOUBLE_EQ(0.1 / 12.0, MonthlyRate(0.1));
    EXPECT_EQ(0.0, MonthlyRate(0.0));
}

// Reference values from a spreadsheet's PMT/PV/NPER and from a numeric finance library.
struct FormulaCase {
    const char* what;
    double (*formula)(double, double, double);
    double a, b, c;
    double expected;
    double tolerance;
};

double Payment(double principal, double rate, double months) {
    return CalcPayment(principal, rate, static_cast<int>(months));
}
double Principal(double payment, double rate, double months) {
    return CalcPrincipal(payment, rate, static_cast<int>(months));
}
double Periods(double payment, double principal, double rate) {
    return CalcPeriods(payment, principal, rate);
}

TEST(LoanFormulas, MatchIndependentReferenceValues) {
    const FormulaCase cases[] = {
        {"payment 100000 at 6%/12 over 60", Payment, 100000, 0.005, 60, 1933.2801529428, 1e-7},
        {"payment 100000 at 10%/12 over 24", Payment, 100000, 0.10 / 12, 24, 4614.49263375167,
         1e-8},
        {"payment 15000 at 8%/12 over 60", Payment, 15000, 0.08 / 12, 60, 304.145914, 1e-6},
        {"payment 200000 at 7.5%/12 over 180", Payment, 200000, 0.075 / 12, 180, 1854.0247200054619,
         1e-8},
        {"principal of 2000 at 6%/12 over 60", Principal, 2000, 0.005, 60, 103451.1215022619, 1e-6},
        {"principal with no months", Principal, 2000, 0.005, 0, 0.0, 0.0},
        {"months for 2000 on 100000 at 6%/12", Periods, 2000, 100000, 0.005, 57.6801359577763,
         1e-9},
        {"months for 150 on 8000 at 7%/12", Periods, 150, 8000, 0.07 / 12, 64.07335, 1e-5},
        // Interest-free loans: the limit of each formula at a zero rate.
        {"payment at 0%", Payment, 1200, 0.0, 12, 100.0, 0.0},
        {"principal at 0%", Principal, 100, 0.0, 12, 1200.0, 0.0},
        {"months at 0%", Periods, 100, 1200, 0.0, 12.0, 0.0},
        {"payment at a rate too small to change 1", Payment, 1200, 1e-17, 12, 100.0, 0.0},
        {"payment at 0% over -12 months", Payment, 1200, 0.0, -12, -100.0, 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.expected, c.formula(c.a, c.b, c.c), c.tolerance) << c.what;
    }
}

TEST(LoanFormulas, ZeroRateIsTheLimitOfTinyRates) {
    // The interest-free answer must agree with the formula just above zero (to a
    // millionth: a rate of 1e-9 a month still moves the answer a little).
    EXPECT_NEAR(CalcPayment(250000, 1e-9, 360) / CalcPayment(250000, 0.0, 360), 1.0, 1e-6);
    EXPECT_NEAR(CalcPrincipal(800, 1e-9, 360) / CalcPrincipal(800, 0.0, 360), 1.0, 1e-6);
    EXPECT_NEAR(CalcPeriods(800, 250000, 1e-9) / CalcPeriods(800, 250000, 0.0), 1.0, 1e-6);
}

TEST(LoanFormulas, PaymentAndPrincipalAreInverse) {
    const struct {
        double principal, rate;
        int months;
    } cases[] = {{100000, 0.005, 60}, {350000, 0.045 / 12, 360}, {5000, 0.0, 7}, {1e6, 0.2, 1}};
    for (const auto& c : cases) {
        const double payment = CalcPayment(c.principal, c.rate, c.months);
        EXPECT_NEAR(c.principal, CalcPrincipal(payment, c.rate, c.months), c.principal * 1e-12);
        EXPECT_NEAR(c.months, CalcPeriods(payment, c.principal, c.rate), 1e-8);
    }
}

TEST(LoanFormulas, InputsWithoutAnAnswerFollowIeeeArithmetic) {
    EXPECT_EQ(Inf, CalcPayment(100000, 0.005, 0)) << "no months";
    EXPECT_EQ(Inf, CalcPayment(100000, 0.0, 0)) << "no months, no interest";
    EXPECT_EQ(Inf, CalcPeriods(500, 100000, 0.005)) << "payment equals the first interest";
    EXPECT_TRUE(std::isnan(CalcPeriods(400, 100000, 0.005))) << "payment below the interest";
    EXPECT_EQ(Inf, CalcPeriods(0, 100000, 0.0)) << "no payment, no interest";
    EXPECT_TRUE(std::isnan(CalcPeriods(0, 0, 0.0))) << "nothing at all";
}

TEST(RoundCents, RoundsHalvesAwayFromZero) {
    const struct {
        double amount, expected;
    } cases[] = {
        {0.125, 0.13},   {-0.125, -0.13},    {1933.2801529, 1933.28},
        {12.344, 12.34}, {12.345001, 12.35}, {-7.0, -7.0},
        {0.0, 0.0},      {1e300, 1e300},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, RoundCents(c.amount)) << c.amount;
    }
    EXPECT_TRUE(std::isnan(RoundCents(NaN)));
    EXPECT_EQ(-Inf, RoundCents(-Inf));
}

TEST(MoneyText, PrintsTwoDecimalsWithoutGrouping) {
    const struct {
        double amount;
        const char* expected;
    } cases[] = {
        {1933.2801529428, "1933.28"},
        {103451.12150226, "103451.12"},
        {1000000, "1000000.00"},
        {-0.001, "-0.00"},
        {-1234.5, "-1234.50"},
        {0.0, "0.00"},
        {0.005, "0.01"},
        {1e21, "1000000000000000000000.00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, MoneyText(c.amount)) << c.amount;
    }
}

TEST(MoneyText, AgreesWithPrintfForFiniteAmounts) {
    // The C library's "%.2f" in the C locale is the reference, ties included.
    const double amounts[] = {0.125,
                              0.135,
                              2.675,
                              1.005,
                              -2.675,
                              1e-300,
                              5e-3,
                              123456789.125,
                              4.35,
                              -0.005,
                              1.7976931348623157e308};
    for (double amount : amounts) {
        char expected[400];
        std::snprintf(expected, sizeof expected, "%.2f", amount);
        EXPECT_EQ(wxString(expected), MoneyText(amount)) << amount;
    }
}

TEST(MoneyText, ValuesThatAreNotNumbersReadAsOneWord) {
    for (double value : {Inf, -Inf, NaN, -NaN}) {
        EXPECT_EQ(NonFiniteMoneyText, MoneyText(value)) << value;
    }
    EXPECT_EQ(wxString("undefined"), wxString(NonFiniteMoneyText));
}

TEST(MoneyText, UsesAPeriodInACommaLocale) {
    const ScopedLocale german(CommaLocale);
    ASSERT_TRUE(german.ok()) << CommaLocale << " is missing: run scripts/setup-deps.sh";
    // The locale does write a comma, so the checks below can tell the difference.
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    ASSERT_STREQ("1,5", probe);
    EXPECT_EQ("1933.28", MoneyText(1933.2801529));
    EXPECT_EQ("4.83", TwoDecimalText(58 / 12.0));
}

} // namespace
