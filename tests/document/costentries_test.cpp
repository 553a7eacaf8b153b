// The costs read from the texts a person typed: the numbers, and a plain sentence for each
// bad one.
#include "costentries.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct GoodExample {
    const char* name;
    CostEntries entries;
    CostInputs expected;
};

void PrintTo(const GoodExample& example, std::ostream* os) {
    *os << example.name;
}

bool operator==(const CostInputs& a, const CostInputs& b) {
    return a.loan.pointsPercent == b.loan.pointsPercent &&
           a.loan.feesAtClosing == b.loan.feesAtClosing &&
           a.loan.feesFinanced == b.loan.feesFinanced && a.home.homePrice == b.home.homePrice &&
           a.home.downPayment == b.home.downPayment &&
           a.home.propertyTaxYear == b.home.propertyTaxYear &&
           a.home.insuranceYear == b.home.insuranceYear && a.home.duesMonth == b.home.duesMonth &&
           a.home.pmiPercentYear == b.home.pmiPercentYear &&
           a.loan.otherClosingCosts == b.loan.otherClosingCosts;
}

class GoodEntries : public ::testing::TestWithParam<GoodExample> {};

TEST_P(GoodEntries, ReadAsTheNumbersTyped) {
    const CostReading reading = ReadCostEntries(GetParam().entries);
    EXPECT_TRUE(reading.Ok());
    EXPECT_TRUE(reading.problems.empty());
    EXPECT_TRUE(GetParam().expected == reading.inputs);
}

// Entries in the order of CostEntries: points, fees at closing, fees financed, price, down
// payment, tax a year, insurance a year, dues a month, mortgage insurance percent, other
// closing costs.
INSTANTIATE_TEST_SUITE_P(
    Costs, GoodEntries,
    ::testing::Values(
        GoodExample{"empty is none", {}, {}},
        GoodExample{"blank is none", {" ", "\t", "  ", "", "", " \n", "", "", "", ""}, {}},
        GoodExample{
            "a full purchase with thousands separators",
            {"2", "3,000", "995.00", "250,000", "12,500", "3,600", "1,250", "50", "0.55",
             "2,150.50"},
            {{2.0, 300000, 99500, 215050}, {25000000, 1250000, 360000, 125000, 5000, 0.55}}},
        // The first dropped digit decides, as typed: 0.285 is 29 cents, not the double's
        // 28.499... cents.
        GoodExample{"amounts to the cent, halves up as typed",
                    {"1.375", "0.285", "0.004", "", "", "1000.02", "", "", "", ""},
                    {{1.375, 29, 0}, {0, 0, 100002, 0, 0, 0.0}}},
        // The program's rule for every field: the leading number, the rest ignored.
        GoodExample{"trailing words ignored",
                    {"2 points", "1,850 dollars", "", "", "", "", "", "", "", ""},
                    {{2.0, 185000, 0}, {}}},
        GoodExample{"a down payment equal to the price",
                    {"", "", "", "250000", "250000", "", "", "", "", ""},
                    {{}, {25000000, 25000000, 0, 0, 0, 0.0}}},
        GoodExample{"zero percent", {"0", "", "", "", "", "", "", "", "-0", ""}, {}}));

struct BadExample {
    const char* name;
    CostEntries entries;
    std::vector<CostProblem> problems;
};

void PrintTo(const BadExample& example, std::ostream* os) {
    *os << example.name;
}

// A field's number, whatever its kind.
double FieldValue(const CostInputs& inputs, CostField field) {
    switch (field) {
    case CostField::Points:
        return inputs.loan.pointsPercent;
    case CostField::FeesAtClosing:
        return static_cast<double>(inputs.loan.feesAtClosing);
    case CostField::FeesFinanced:
        return static_cast<double>(inputs.loan.feesFinanced);
    case CostField::HomePrice:
        return static_cast<double>(inputs.home.homePrice);
    case CostField::DownPayment:
        return static_cast<double>(inputs.home.downPayment);
    case CostField::PropertyTax:
        return static_cast<double>(inputs.home.propertyTaxYear);
    case CostField::Insurance:
        return static_cast<double>(inputs.home.insuranceYear);
    case CostField::Dues:
        return static_cast<double>(inputs.home.duesMonth);
    case CostField::MortgageInsurance:
        return inputs.home.pmiPercentYear;
    case CostField::OtherClosingCosts:
        return static_cast<double>(inputs.loan.otherClosingCosts);
    case CostField::Apr:
        break;
    }
    return 0.0;
}

class BadEntries : public ::testing::TestWithParam<BadExample> {};

TEST_P(BadEntries, AreAnsweredInWordsAndReadAsNone) {
    const BadExample& example = GetParam();
    const CostReading reading = ReadCostEntries(example.entries);
    EXPECT_FALSE(reading.Ok());
    EXPECT_EQ(example.problems, reading.problems);
    // Every bad field reads as none, and the numbers left pass the numeric checks.
    for (const CostProblem& problem : reading.problems) {
        EXPECT_EQ(0.0, FieldValue(reading.inputs, problem.field));
    }
    EXPECT_TRUE(CheckCostInputs(reading.inputs).empty());
}

const char* const TooLarge = " too large: the most is 1000000000000.00.";

INSTANTIATE_TEST_SUITE_P(
    Costs, BadEntries,
    ::testing::Values(
        BadExample{"points that are not a number",
                   {"two", "", "", "", "", "", "", "", "", ""},
                   {{CostField::Points, "The points are not a number."}}},
        BadExample{"points of 100 %",
                   {"100", "", "", "", "", "", "", "", "", ""},
                   {{CostField::Points, "The points must be less than 100 % of the loan."}}},
        BadExample{"negative points",
                   {"-0.5", "", "", "", "", "", "", "", "", ""},
                   {{CostField::Points, "The points cannot be below 0."}}},
        BadExample{"negative fees at closing",
                   {"", "-250", "", "", "", "", "", "", "", ""},
                   {{CostField::FeesAtClosing, "The fees paid at closing cannot be below 0."}}},
        BadExample{"financed fees that are not a number",
                   {"", "", "fees", "", "", "", "", "", "", ""},
                   {{CostField::FeesFinanced, "The fees added to the loan are not a number."}}},
        BadExample{"a price beyond the largest amount",
                   {"", "", "", "1e20", "", "", "", "", "", ""},
                   {{CostField::HomePrice, std::string("The home price is") + TooLarge}}},
        BadExample{"a down payment above the price",
                   {"", "", "", "250,000", "250,000.01", "", "", "", "", ""},
                   {{CostField::DownPayment, "The down payment is more than the home price."}}},
        BadExample{"a down payment without a price",
                   {"", "", "", "", "10000", "", "", "", "", ""},
                   {{CostField::DownPayment, "A down payment needs the home price."}}},
        BadExample{"mortgage insurance without a price",
                   {"", "", "", "", "", "", "", "", "0.5", ""},
                   {{CostField::MortgageInsurance,
                     "Mortgage insurance needs the home price, which decides when it ends."}}},
        BadExample{"mortgage insurance of 150 % a year",
                   {"", "", "", "300000", "", "", "", "", "150", ""},
                   {{CostField::MortgageInsurance,
                     "The mortgage insurance rate must be less than 100 % of the loan a year."}}},
        BadExample{"not-a-number typed as such",
                   {"", "", "", "", "", "", "", "nan", "", ""},
                   {{CostField::Dues, "The association dues are not a number."}}},
        BadExample{"an infinite tax",
                   {"", "", "", "", "", "inf", "", "", "", ""},
                   {{CostField::PropertyTax, std::string("The property tax is") + TooLarge}}},
        BadExample{"other closing costs that are not a number",
                   {"", "", "", "", "", "", "", "", "", "title and survey"},
                   {{CostField::OtherClosingCosts, "The other closing costs are not a number."}}},
        BadExample{"other closing costs beyond the largest amount",
                   {"", "", "", "", "", "", "", "", "", "1,000,000,000,000.01"},
                   {{CostField::OtherClosingCosts,
                     std::string("The other closing costs are") + TooLarge}}},
        BadExample{"an insurance of minus one cent",
                   {"", "", "", "", "", "", "-0.01", "", "", ""},
                   {{CostField::Insurance, "The home insurance cannot be below 0."}}},
        // A bad price is unknown: nothing is compared with it.
        BadExample{"a bad price, then a down payment and insurance",
                   {"", "", "", "a lot", "20000", "", "", "", "0.5", ""},
                   {{CostField::HomePrice, "The home price is not a number."}}},
        BadExample{
            "several at once, in the order of the fields",
            {"120", "-1", "x", "", "", "", "", "-5", "-1", ""},
            {{CostField::Points, "The points must be less than 100 % of the loan."},
             {CostField::FeesAtClosing, "The fees paid at closing cannot be below 0."},
             {CostField::FeesFinanced, "The fees added to the loan are not a number."},
             {CostField::Dues, "The association dues cannot be below 0."},
             {CostField::MortgageInsurance, "The mortgage insurance rate cannot be below 0."}}}));

TEST(ReadCostEntries, AnUnknownPriceTakesWhatNeedsIt) {
    const CostReading reading =
        ReadCostEntries({"", "", "", "a lot", "20000", "1200", "", "", "0.5", ""});
    EXPECT_EQ(0, reading.inputs.home.downPayment);
    EXPECT_EQ(0.0, reading.inputs.home.pmiPercentYear);
    EXPECT_EQ(120000, reading.inputs.home.propertyTaxYear);
}

TEST(CheckCostInputs, AnswersNumbersFromElsewhere) {
    CostInputs inputs;
    inputs.loan.feesFinanced = -1;
    inputs.loan.pointsPercent = 100.0;
    inputs.home.homePrice = MaxAmountCents + 1;
    inputs.loan.otherClosingCosts = -1;
    const std::vector<CostProblem> expected = {
        {CostField::Points, "The points must be less than 100 % of the loan."},
        {CostField::FeesFinanced, "The fees added to the loan cannot be below 0."},
        {CostField::HomePrice, std::string("The home price is") + TooLarge},
        {CostField::OtherClosingCosts, "The other closing costs cannot be below 0."}};
    EXPECT_EQ(expected, CheckCostInputs(inputs));
}

struct ShareExample {
    Cents amount;
    std::int64_t microPercent;
    int divisor;
    Cents expected;
};

void PrintTo(const ShareExample& example, std::ostream* os) {
    *os << example.amount << " * " << example.microPercent << " / " << example.divisor;
}

class PercentShare : public ::testing::TestWithParam<ShareExample> {};

TEST_P(PercentShare, IsExactWithHalvesUp) {
    const ShareExample& example = GetParam();
    EXPECT_EQ(example.expected,
              PercentOfCents(example.amount, example.microPercent, example.divisor));
}

// By hand: 2 % of 200,000.00 is 4,000.00; 0.3 % of 247,500.00 a year is 61.875 a month,
// 61.88; 0.55 % of 237,500.00 a year is 108.854... a month, 108.85; 99.999999 % of the
// largest amount over 12 is 83,333,332,500.00 (exact: no product overflows); 1 % of 49
// cents is 0.49 cents, 0; of 50 cents, 0.5 cents, 1.
INSTANTIATE_TEST_SUITE_P(
    Costs, PercentShare,
    ::testing::Values(ShareExample{20000000, 2000000, 1, 400000},
                      ShareExample{24750000, 300000, 12, 6188},
                      ShareExample{23750000, 550000, 12, 10885},
                      ShareExample{MaxAmountCents, 99999999, 12, 8333333250000},
                      ShareExample{49, 1000000, 1, 0}, ShareExample{50, 1000000, 1, 1}));

TEST(MicroPercent, CountsMillionthsOfAPercent) {
    EXPECT_EQ(2125000, MicroPercent(2.125));
    EXPECT_EQ(550000, MicroPercent(0.55)); // 0.55 is stored a hair above
    EXPECT_EQ(1, MicroPercent(0.000001));
    EXPECT_EQ(0, MicroPercent(-3.0));
    EXPECT_EQ(0, MicroPercent(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_EQ(100000000, MicroPercent(std::numeric_limits<double>::infinity()));
}

} // namespace
