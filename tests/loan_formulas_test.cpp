// Loan formulas, cent rounding and money texts.
#include "loan.h"
#include "scopedlocale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>
#include <string>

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
        // Below -100 % a month only the power of whole months is defined. By hand:
        // (1 - 1.5)^-2 = 4, so 1000 * -1.5 / (1 - 4) = 500 and (1 - 4) * 500 / -1.5 = 1000.
        {"payment at -150% a month", Payment, 1000, -1.5, 2, 500.0, 0.0},
        {"principal at -150% a month", Principal, 500, -1.5, 2, 1000.0, 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.expected, c.formula(c.a, c.b, c.c), c.tolerance) << c.what;
    }
}

// ---- Exact to the last digits for every rate, however small ---------------------------

// Exact values for the doubles the formulas receive, from tests/tools/annuity_reference.py:
// Python's decimal module at 80 significant digits on the exact binary value of each input,
// rounded once to the nearest double. Rates run from 1e-17 to 0.1 a month (and two negative
// ones); 4e-13 / 100 / 12 is an annual rate typed as 4e-13 %. The Periods rows take the
// payment to the cent and keep only loans whose first month's interest is at most 99 % of
// the payment, where the months are well conditioned.
struct ExactCase {
    double a;
    double b;
    double c;
    double exact;
};

const ExactCase PaymentCases[] = {
    // {principal, rate, months, payment}
    {342083.23, 1e-17, 1, 342083.23},
    {342083.23, 1e-17, 12, 28506.935833333333},
    {342083.23, 1e-17, 360, 950.2311944444461},
    {342083.23, 1e-17, 659, 519.0944309559956},
    {342083.23, 1e-17, 1200, 285.069358333335},
    {342083.23, 1e-15, 1, 342083.23000000033},
    {342083.23, 1e-15, 12, 28506.93583333352},
    {342083.23, 1e-15, 360, 950.2311944446159},
    {342083.23, 1e-15, 659, 519.0944309561652},
    {342083.23, 1e-15, 1200, 285.0693583335045},
    {342083.23, 4e-13 / 100 / 12, 1, 342083.2300000001},
    {342083.23, 4e-13 / 100 / 12, 12, 28506.935833333395},
    {342083.23, 4e-13 / 100 / 12, 360, 950.2311944445015},
    {342083.23, 4e-13 / 100 / 12, 659, 519.094430956051},
    {342083.23, 4e-13 / 100 / 12, 1200, 285.06935833339037},
    {342083.23, 1e-12, 1, 342083.23000034207},
    {342083.23, 1e-12, 12, 28506.935833518626},
    {342083.23, 1e-12, 360, 950.2311946159612},
    {342083.23, 1e-12, 659, 519.094431127295},
    {342083.23, 1e-12, 1200, 285.0693585045175},
    {342083.23, 1e-9, 1, 342083.2303420832},
    {342083.23, 1e-9, 12, 28506.936018628414},
    {342083.23, 1e-9, 360, 950.2313659611852},
    {342083.23, 1e-9, 659, 519.0946022571749},
    {342083.23, 1e-9, 1200, 285.0695295175172},
    {342083.23, 1e-6, 1, 342083.57208322996},
    {342083.23, 1e-6, 12, 28507.121128755956},
    {342083.23, 1e-6, 360, 950.4027214374541},
    {342083.23, 1e-6, 659, 519.2657509042273},
    {342083.23, 1e-6, 1200, 285.2405766912938},
    {342083.23, 1e-4, 1, 342117.438323},
    {342083.23, 1e-4, 12, 28525.468738531596},
    {342083.23, 1e-4, 360, 967.485484334142},
    {342083.23, 1e-4, 659, 536.4123844657727},
    {342083.23, 1e-4, 1200, 302.5297571311525},
    {342083.23, 0.045 / 12, 1, 343366.0421125},
    {342083.23, 0.045 / 12, 12, 29206.56043689087},
    {342083.23, 0.045 / 12, 360, 1733.28547378788},
    {342083.23, 0.045 / 12, 659, 1401.7821547985861},
    {342083.23, 0.045 / 12, 1200, 1297.3461380481817},
    {342083.23, 0.005, 1, 343793.64615},
    {342083.23, 0.005, 12, 29441.882268766105},
    {342083.23, 0.005, 360, 2050.9618019244976},
    {342083.23, 0.005, 659, 1776.8224582988535},
    {342083.23, 0.005, 1200, 1714.730563647439},
    {342083.23, 0.05, 1, 359187.39149999997},
    {342083.23, 0.05, 12, 38595.6806859949},
    {342083.23, 0.05, 360, 17104.161902674507},
    {342083.23, 0.05, 659, 17104.161500000188},
    {342083.23, 0.05, 1200, 17104.1615},
    {342083.23, 0.1, 1, 376291.55299999996},
    {342083.23, 0.1, 12, 50205.26887501405},
    {342083.23, 0.1, 360, 34208.32300000004},
    {342083.23, 0.1, 659, 34208.323},
    {342083.23, 0.1, 1200, 34208.323},
    {342083.23, -1e-9, 1, 342083.22965791676},
    {342083.23, -1e-9, 12, 28506.93564803825},
    {342083.23, -1e-9, 360, 950.2310229277241},
    {342083.23, -1e-9, 659, 519.0942596548505},
    {342083.23, -1e-9, 1200, 285.06918714921784},
    {342083.23, -0.005, 1, 340372.81385},
    {342083.23, -0.005, 12, 27588.9738958911},
    {342083.23, -0.005, 360, 336.89347226815556},
    {342083.23, -0.005, 659, 65.27980006303838},
    {342083.23, -0.005, 1200, 4.186589773069597},
};

const ExactCase PrincipalCases[] = {
    // {payment, rate, months, principal}
    {519.09, 1e-17, 1, 519.09},
    {519.09, 1e-17, 12, 6229.08},
    {519.09, 1e-17, 360, 186872.39999999967},
    {519.09, 1e-17, 659, 342080.3099999989},
    {519.09, 1e-17, 1200, 622907.9999999963},
    {519.09, 1e-15, 1, 519.0899999999995},
    {519.09, 1e-15, 12, 6229.07999999996},
    {519.09, 1e-15, 360, 186872.3999999663},
    {519.09, 1e-15, 659, 342080.30999988713},
    {519.09, 1e-15, 1200, 622907.999999626},
    {519.09, 4e-13 / 100 / 12, 1, 519.0899999999998},
    {519.09, 4e-13 / 100 / 12, 12, 6229.079999999987},
    {519.09, 4e-13 / 100 / 12, 360, 186872.39999998876},
    {519.09, 4e-13 / 100 / 12, 659, 342080.3099999624},
    {519.09, 4e-13 / 100 / 12, 1200, 622907.9999998753},
    {519.09, 1e-12, 1, 519.0899999994809},
    {519.09, 1e-12, 12, 6229.079999959511},
    {519.09, 1e-12, 360, 186872.39996626956},
    {519.09, 1e-12, 659, 342080.3098871135},
    {519.09, 1e-12, 1200, 622907.9996259438},
    {519.09, 1e-9, 1, 519.08999948091},
    {519.09, 1e-9, 12, 6229.07995951098},
    {519.09, 1e-9, 360, 186872.36626953588},
    {519.09, 1e-9, 659, 342080.1971135226},
    {519.09, 1e-9, 1200, 622907.6259438959},
    {519.09, 1e-6, 1, 519.0894809105191},
    {519.09, 1e-6, 12, 6229.039511168949},
    {519.09, 1e-6, 360, 186838.67360157383},
    {519.09, 1e-6, 659, 341967.4483662435},
    {519.09, 1e-6, 1200, 622534.0935728094},
    {519.09, 1e-4, 1, 519.038096190381},
    {519.09, 1e-4, 12, 6225.032986779269},
    {519.09, 1e-4, 360, 183539.68791884393},
    {519.09, 1e-4, 659, 331036.3239237078},
    {519.09, 1e-4, 1200, 586957.0833117057},
    {519.09, 0.045 / 12, 1, 517.1506849315069},
    {519.09, 0.045 / 12, 12, 6079.866345247845},
    {519.09, 0.045 / 12, 360, 102448.20402991003},
    {519.09, 0.045 / 12, 659, 126675.87702756443},
    {519.09, 0.045 / 12, 1200, 136873.25121100812},
    {519.09, 0.005, 1, 516.5074626865672},
    {519.09, 0.005, 12, 6031.271446563731},
    {519.09, 0.005, 360, 86579.85911491733},
    {519.09, 0.005, 659, 99937.94429563271},
    {519.09, 0.005, 1200, 103556.78473647949},
    {519.09, 0.05, 1, 494.3714285714286},
    {519.09, 0.05, 12, 4600.825291964213},
    {519.09, 0.05, 360, 10381.799755586611},
    {519.09, 0.05, 659, 10381.799999999886},
    {519.09, 0.05, 1200, 10381.8},
    {519.09, 0.1, 1, 471.90000000000003},
    {519.09, 0.1, 12, 3536.919288347309},
    {519.09, 0.1, 360, 5190.899999999993},
    {519.09, 0.1, 659, 5190.9},
    {519.09, 0.1, 1200, 5190.9},
    {519.09, -1e-9, 1, 519.09000051909},
    {519.09, -1e-9, 12, 6229.080040489021},
    {519.09, -1e-9, 360, 186872.4337304723},
    {519.09, -1e-9, 659, 342080.4228865272},
    {519.09, -1e-9, 1200, 622908.3740564039},
    {519.09, -0.005, 1, 521.6984924623116},
    {519.09, -0.005, 12, 6436.338826183974},
    {519.09, -0.005, 360, 527086.4486188644},
    {519.09, -0.005, 659, 2720167.397712999},
    {519.09, -0.005, 1200, 42414469.40967055},
};

const ExactCase PeriodsCases[] = {
    // {payment, principal, rate, months}
    {342083.23, 342083.23, 1e-17, 1.0},
    {28506.94, 342083.23, 1e-17, 11.999998246041141},
    {950.23, 342083.23, 1e-17, 360.0004525220216},
    {519.09, 342083.23, 1e-17, 659.0056252287678},
    {285.07, 342083.23, 1e-17, 1199.997298909047},
    {342083.23, 342083.23, 1e-15, 1.000000000000001},
    {28506.94, 342083.23, 1e-15, 11.999998246041217},
    {950.23, 342083.23, 1e-15, 360.00045252208594},
    {519.09, 342083.23, 1e-15, 659.0056252289831},
    {285.07, 342083.23, 1e-15, 1199.9972989097605},
    {342083.23, 342083.23, 4e-13 / 100 / 12, 1.0000000000000004},
    {28506.94, 342083.23, 4e-13 / 100 / 12, 11.999998246041166},
    {950.23, 342083.23, 4e-13 / 100 / 12, 360.0004525220426},
    {519.09, 342083.23, 4e-13 / 100 / 12, 659.0056252288381},
    {285.07, 342083.23, 4e-13 / 100 / 12, 1199.99729890928},
    {342083.23, 342083.23, 1e-12, 1.000000000001},
    {28506.94, 342083.23, 1e-12, 11.999998246119139},
    {950.23, 342083.23, 1e-12, 360.0004525870011},
    {519.09, 342083.23, 1e-12, 659.0056254462394},
    {285.07, 342083.23, 1e-12, 1199.9972996296367},
    {342083.23, 342083.23, 1e-9, 1.000000001},
    {28506.94, 342083.23, 1e-9, 11.999998324041117},
    {950.23, 342083.23, 1e-9, 360.00051750219967},
    {519.09, 342083.23, 1e-9, 659.005842702571},
    {285.07, 342083.23, 1e-9, 1199.9980195063736},
    {342083.57, 342083.23, 1e-6, 1.0000000060898306},
    {28507.12, 342083.23, 1e-6, 12.000000475149813},
    {950.4, 342083.23, 1e-6, 360.0010310330958},
    {519.27, 342083.23, 1e-6, 658.9946057408291},
    {285.24, 342083.23, 1e-6, 1200.0024275870742},
    {342117.44, 342083.23, 1e-4, 0.9999999950979294},
    {28525.47, 342083.23, 1e-4, 11.999999469011145},
    {967.49, 342083.23, 1e-4, 359.9982891255674},
    {536.41, 342083.23, 1e-4, 659.0030280815731},
    {302.53, 342083.23, 1e-4, 1199.9989764678853},
    {343366.04, 342083.23, 0.045 / 12, 1.000000006163855},
    {29206.56, 342083.23, 0.045 / 12, 12.00000018359619},
    {1733.29, 342083.23, 0.045 / 12, 359.9980132749861},
    {1401.78, 342083.23, 0.045 / 12, 659.0044283059927},
    {1297.35, 342083.23, 0.045 / 12, 1199.9298138297456},
    {343793.65, 342083.23, 0.005, 0.9999999887734488},
    {29441.88, 342083.23, 0.005, 12.000000952942338},
    {2050.96, 342083.23, 0.005, 360.000884749413},
    {1776.82, 342083.23, 0.005, 659.0071450440527},
    {359187.39, 342083.23, 0.05, 1.0000000042796464},
    {38595.68, 342083.23, 0.05, 12.000000289924278},
    {376291.55, 342083.23, 0.1, 1.0000000083648373},
    {50205.27, 342083.23, 0.1, 11.999999497248703},
    {342083.23, 342083.23, -1e-9, 0.999999999},
    {28506.94, 342083.23, -1e-9, 11.999998168041161},
    {950.23, 342083.23, -1e-9, 360.0003875418734},
    {519.09, 342083.23, -1e-9, 659.0054077551513},
    {285.07, 342083.23, -1e-9, 1199.996578312859},
    {340372.81, 342083.23, -0.005, 1.0000000112828253},
    {27588.97, 342083.23, -0.005, 12.000001644585739},
    {336.89, 342083.23, -0.005, 360.00171784319707},
    {65.28, 342083.23, -0.005, 658.9994114426902},
    {4.19, 342083.23, -0.005, 1199.837958637525},
};

struct ExactTable {
    const char* name;
    const ExactCase* begin;
    const ExactCase* end;
    double (*formula)(double, double, double);
};

class ExactFormula : public testing::TestWithParam<ExactTable> {};

TEST_P(ExactFormula, StaysWithin1e14OfTheExactValue) {
    const ExactTable& table = GetParam();
    double worst = 0.0;
    for (const ExactCase* c = table.begin; c != table.end; ++c) {
        const double got = table.formula(c->a, c->b, c->c);
        const double error = std::fabs(got - c->exact) / std::fabs(c->exact);
        EXPECT_LE(error, 1e-14) << table.name << "(" << c->a << ", " << c->b << ", " << c->c
                                << ") = " << got << ", exact " << c->exact;
        worst = std::max(worst, error);
    }
    RecordProperty("worst_relative_error", testing::PrintToString(worst));
    std::printf("worst relative error of %s: %.3g\n", table.name, worst);
}

INSTANTIATE_TEST_SUITE_P(LoanFormulas, ExactFormula,
                         testing::Values(ExactTable{"CalcPayment", std::begin(PaymentCases),
                                                    std::end(PaymentCases), Payment},
                                         ExactTable{"CalcPrincipal", std::begin(PrincipalCases),
                                                    std::end(PrincipalCases), Principal},
                                         ExactTable{"CalcPeriods", std::begin(PeriodsCases),
                                                    std::end(PeriodsCases), Periods}),
                         [](const testing::TestParamInfo<ExactTable>& info) {
                             return std::string(info.param.name);
                         });

// ---- How far a Periods estimate may stray ----------------------------------------------

// The bound must cover the true error: the distance of CalcPeriods from the exact term of
// the doubles it is given (the exact table above) and from that of the decimals a person
// types (this table, from `annuity_reference.py typed`, 80 digits).
const struct {
    double payment, loan, ratePercent, exact;
} TypedPeriodsCases[] = {
    {0.01, 0.14, 0, 14.0},
    {99999.99, 99999990.01, 0, 1000.0000001},
    {1000, 2689.28, 300, 5.0},
    {3125, 781.2, 4800, 6.0},
    {500.01, 100000, 6, 2169.3650589699364},
    {1297.35, 342083.23, 4.5, 1199.929813829746},
    {2000, 100000, -1199, 0.5544380401498049},
    {0.02, 1000000, -0.0001, 19706732.001971215},
};

TEST(PeriodsRoundingError, BoundsTheErrorOfEveryExactCase) {
    for (const ExactCase& c : PeriodsCases) {
        const double estimate = CalcPeriods(c.a, c.b, c.c);
        EXPECT_LE(std::fabs(estimate - c.exact), PeriodsRoundingError(c.a, c.b, c.c, estimate))
            << "CalcPeriods(" << c.a << ", " << c.b << ", " << c.c << ")";
    }
    for (const auto& c : TypedPeriodsCases) {
        const double rate = MonthlyRate(c.ratePercent / 100.0);
        const double estimate = CalcPeriods(c.payment, c.loan, rate);
        EXPECT_LE(std::fabs(estimate - c.exact),
                  PeriodsRoundingError(c.payment, c.loan, rate, estimate))
            << c.payment << " on " << c.loan << " at " << c.ratePercent << " %";
    }
}

TEST(WholeMonths, CountsATrueFractionAndNoRoundingResidue) {
    for (const auto& c : TypedPeriodsCases) {
        const double rate = MonthlyRate(c.ratePercent / 100.0);
        const double estimate = CalcPeriods(c.payment, c.loan, rate);
        // Every exact term here is a whole number or at least 1e-7 from one.
        const double expected = std::max(1.0, std::ceil(c.exact));
        EXPECT_EQ(expected, WholeMonths(estimate, c.payment, c.loan, rate))
            << c.payment << " on " << c.loan << " at " << c.ratePercent << " %, estimate "
            << testing::PrintToString(estimate);
    }
    // No term: the estimate comes back for the caller to name.
    EXPECT_TRUE(std::isnan(WholeMonths(NaN, 400, 100000, 0.005)));
    EXPECT_EQ(Inf, WholeMonths(Inf, 500, 100000, 0.005));
    EXPECT_EQ(-3.5, WholeMonths(-3.5, -2000, 7000, 0.0));
    // A payment that repays everything at once still takes one month.
    EXPECT_EQ(1.0, WholeMonths(0.0, Inf, 100000, 0.005));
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
    for (double rate : {0.005, 1e-12, -0.005, -1.5}) {
        EXPECT_EQ(0.0, CalcPrincipal(100, rate, 0)) << "no months repay nothing at " << rate;
    }
}

// ---- The rate that a payment implies ------------------------------------------------

// |got - expected| within 1e-12 relative, or 1e-15 absolute for a rate close to zero (there
// the payment's own last digit moves the rate by about 1e-16).
::testing::AssertionResult SameRate(double expected, double got) {
    const double error = std::fabs(got - expected);
    if (error <= std::max(1e-12 * std::fabs(expected), 1e-15)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "rate " << testing::PrintToString(got) << ", expected "
           << testing::PrintToString(expected) << ", off by " << error;
}

TEST(CalcRate, GivesBackTheRateOfEveryPayment) {
    // Annual rates in percent, -5 % to 40 % and 0; terms of 1 to 1200 months; amounts
    // of 100 to 10,000,000. The payment comes from CalcPayment, exact to a few units in
    // the last place (see ExactFormula above).
    const double annualPercents[] = {-5, -1, -0.01, 0, 1e-9, 0.01, 1, 3, 6, 12, 25, 40};
    const int terms[] = {1, 2, 12, 60, 359, 360, 600, 1200};
    const double amounts[] = {100, 12345.67, 250000, 10000000};
    double worstRelative = 0.0;
    double worstUlps = 0.0;
    for (double percent : annualPercents) {
        const double rate = MonthlyRate(percent / 100);
        for (int months : terms) {
            for (double principal : amounts) {
                const double payment = CalcPayment(principal, rate, months);
                const double solved = CalcRate(payment, principal, months);
                EXPECT_TRUE(SameRate(rate, solved))
                    << percent << " % a year, " << months << " months, " << principal;
                if (std::fabs(rate) >= 1e-3) {
                    worstRelative = std::max(worstRelative, std::fabs(solved - rate) / rate);
                }
                // Fed back, the rate gives the payment to a few units in the last place.
                const double ulps = std::fabs(CalcPayment(principal, solved, months) - payment) /
                                    (payment * std::numeric_limits<double>::epsilon());
                EXPECT_LE(ulps, 8.0) << percent << " % a year, " << months << " months";
                worstUlps = std::max(worstUlps, ulps);
            }
        }
    }
    std::printf("round trip: worst relative error %.3g for rates of 1.2 %% a year or more, "
                "worst payment %.2f units in the last place\n",
                worstRelative, worstUlps);
}

TEST(CalcRate, SolvesWhereSpreadsheetRateFunctionsGiveUp) {
    // Roots from tests/tools/annuity_reference.py: bisection at 80 digits on the exact
    // binary inputs. Long terms at high rates, payments barely above the interest or
    // barely above P/n (the flat, the steep and the nearly singular ends of the
    // equation for a guess-started Newton iteration), negative rates and a huge one.
    const struct {
        double payment, principal;
        int months;
        double rate;
    } cases[] = {
        {5000.0, 100000.0, 1200, 0.05},
        {3333.34, 100000.0, 1200, 0.0333334},
        {1000.01, 100000.0, 1200, 0.010000034786448222},
        {277.78, 100000.0, 360, 4.432121210455205e-08},
        {83.34, 100000.0, 1200, 1.3321876824785513e-07},
        {8333.34, 100000.0, 12, 1.2307689530842066e-07},
        {1500.0, 100000.0, 60, -0.0033919372332390963},
        {100.0, 10000000.0, 1200, -0.005199477068800817},
        {0.01, 10000000.0, 1200, -0.013594390069005908},
        {10000000.0, 100.0, 2, 99999.9999900002},
        {1933.28, 100000.0, 60, 0.0049999972590145094},
    };
    for (const auto& c : cases) {
        int iterations = 0;
        EXPECT_TRUE(SameRate(c.rate, CalcRate(c.payment, c.principal, c.months, &iterations)))
            << c.payment << " on " << c.principal << " over " << c.months;
        EXPECT_GE(iterations, 1);
        EXPECT_LE(iterations, 8) << "Newton's steps from the bracket need no more";
    }
}

TEST(CalcRate, IsExactlyZeroWhenThePaymentsAddUpToTheLoan) {
    const struct {
        double payment, principal;
        int months;
    } cases[] = {{100, 1200, 12}, {0.01, 12, 1200}, {2500000, 10000000, 4}, {1e-300, 2e-300, 2}};
    for (const auto& c : cases) {
        int iterations = -1;
        const double rate = CalcRate(c.payment, c.principal, c.months, &iterations);
        EXPECT_EQ(0.0, rate) << c.payment << " * " << c.months;
        EXPECT_FALSE(std::signbit(rate));
        EXPECT_EQ(0, iterations);
    }
}

TEST(CalcRate, GivesNotANumberWhenNoRateExists) {
    const struct {
        double payment, principal;
        int months;
    } cases[] = {
        {0, 100000, 60},
        {-1933.28, 100000, 60},
        {1933.28, 0, 60},
        {1933.28, -100000, 60},
        {1933.28, 100000, 0},
        {1933.28, 100000, -60},
        {1933.28, 100000, INT_MIN},
        {NaN, 100000, 60},
        {1933.28, NaN, 60},
        {Inf, 100000, 60},
        {1933.28, Inf, 60},
        {-Inf, -Inf, 60},
    };
    for (const auto& c : cases) {
        int iterations = -1;
        EXPECT_TRUE(std::isnan(CalcRate(c.payment, c.principal, c.months, &iterations)))
            << c.payment << " on " << c.principal << " over " << c.months;
        EXPECT_EQ(0, iterations);
    }
}

TEST(CalcRate, AnswersEverySolvableInputInAFewSteps) {
    // Amounts from 1e-300 to 1e300 against each other and terms up to INT_MAX: a rate
    // above -100 % a month, or +infinity where A/P exceeds the largest double, and a rate
    // that grows with the payment.
    const int terms[] = {1, 2, 3, 12, 1200, 1000000, INT_MAX};
    int most = 0;
    for (int months : terms) {
        for (double principal = 1e-300; principal < 1e300; principal *= 3.7e13) {
            double previous = -1.0;
            for (double payment = 1e-300; payment < 1e300; payment *= 1.9e12) {
                int iterations = 0;
                const double rate = CalcRate(payment, principal, months, &iterations);
                EXPECT_GT(rate, -1.0) << payment << " on " << principal << " over " << months;
                EXPECT_GE(rate, previous) << payment << " on " << principal << " over " << months;
                EXPECT_LE(iterations, 10) << payment << " on " << principal << " over " << months;
                previous = rate;
                most = std::max(most, iterations);
            }
        }
    }
    std::printf("most evaluations for one rate: %d\n", most);
    // At the ends of the range. r + r / ((1 + r)^n - 1) = A/P: for the largest A/P the
    // root is A/P less a fraction, the largest double. For A = 4.9e-324 on 1 over two
    // months, (1 + r)^2 is about A/P, so 1 + r is far below the spacing of the doubles next
    // to -1: the double above -1 is the answer.
    const double largest = std::numeric_limits<double>::max();
    EXPECT_EQ(largest, CalcRate(largest, 1, 2));
    EXPECT_EQ(largest, CalcRate(largest, 1, INT_MAX));
    EXPECT_EQ(std::nextafter(-1.0, 0.0), CalcRate(4.9e-324, 1, 2)) << "the double above -1";
    EXPECT_EQ(Inf, CalcRate(1e300, 1e-300, 12)) << "A/P beyond the largest double";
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

TEST(DecimalText, AgreesWithPrintfForEachCountOfDecimals) {
    // The rates of the report print with three and five decimals; "%.*f" in the C locale
    // is the reference. Counts outside 0..20 are taken as the nearest of the two.
    const double values[] = {6.0, 0.4999997259, -4.0703246799, -1e-7, 119999999.98800024, 2.5};
    for (int decimals : {0, 3, 5, 20}) {
        for (double value : values) {
            char expected[400];
            std::snprintf(expected, sizeof expected, "%.*f", decimals, value);
            EXPECT_EQ(wxString(expected), DecimalText(value, decimals)) << value;
        }
    }
    EXPECT_EQ("2", DecimalText(2.5, -1));
    EXPECT_EQ("0.10000000000000000555", DecimalText(0.1, 25));
    EXPECT_EQ(NonFiniteMoneyText, DecimalText(-Inf, 3));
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
    EXPECT_EQ("0.50000", DecimalText(0.5, 5));
}

} // namespace
