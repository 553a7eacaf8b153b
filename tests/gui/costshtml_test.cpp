// The texts of the schedule window's Costs page and of its printed section, without a
// window: when a payment falls, the summary's lines, the sentences and the HTML.
//
// Figures of whole loans come from tests/costs/apr_reference.py (exact fractions and
// 60-digit decimals); the command is given with each.
#include "costshtml.h"
#include "datetext.h"
#include "loandocument.h"
#include "loanplan.h"
#include "schedulehtml.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace std::chrono;

// The value of the line with this label; fails the test when there is none.
std::string ValueOf(const std::vector<CostSection>& sections, const std::string& label) {
    // The first match in page order wins, so this helper relies on labels being unique across the
    // sections.
    for (const CostSection& section : sections) {
        for (const CostLine& line : section.lines) {
            if (line.label == label) {
                return line.value;
            }
        }
    }
    // ADD_FAILURE records the failure without leaving the function, so the caller still gets an
    // empty string and its remaining checks run.
    ADD_FAILURE() << "no line " << label;
    return {};
}

TEST(PaymentMonthText, CountsFromClosingAndAddsTheDateOfADatedRow) {
    // Money is in whole cents and the rate is a fraction: 300,000.00 at 6 %, 1,798.65 a month for
    // 360 months. The schedule is not const because a row gets a date further down.
    Schedule schedule = BuildSchedule({30000000, 0.06, 179865, 360});
    // An assertion, since rows[96] is indexed below and would be out of bounds in a shorter
    // schedule.
    ASSERT_EQ(schedule.rows.size(), 360u);
    EXPECT_EQ(PaymentMonthText(schedule, 0), "closing");
    EXPECT_EQ(PaymentMonthText(schedule, 1), "payment 1 (0 years 1 month)");
    // 97 = 8 * 12 + 1.
    EXPECT_EQ(PaymentMonthText(schedule, 97), "payment 97 (8 years 1 month)");
    // A zero remainder is still written, and in the plural: 360 = 30 * 12 + 0.
    EXPECT_EQ(PaymentMonthText(schedule, 360), "payment 360 (30 years 0 months)");
    // Beyond the rows (no date to give) it still counts.
    EXPECT_EQ(PaymentMonthText(schedule, 361), "payment 361 (30 years 1 month)");
    // Rows count from 0 and payments from 1, so payment 97 is row 96. The same call gave no date
    // above because the row had none yet.
    schedule.rows[96].date = year{2034} / March / 1;
    EXPECT_EQ(PaymentMonthText(schedule, 97), "payment 97 (8 years 1 month), 03/01/2034");
}

// Paid other than monthly, the time to a payment is counted by the dates, from the start of
// the loan (one payment period before the first payment) to the payment's date, in whole
// months; undated, as the months the payments span. Dates by Python's datetime:
// 2028-05-24 + 207 * 14 days = 2036-04-30, from 2028-05-10: 7 years 11 months 20 days;
// 2027-03-05 + 52 * 7 days = 2028-03-03, from 2027-02-26: 1 year 0 months 6 days;
// semi-monthly from January 31, 2027 (pairs of the 16th and the month's end), payment 24
// is January 16, 2028, from January 16, 2027: 1 year; 26 biweekly payments span 12 months.
struct PaymentTextCase {
    PaymentFrequency frequency;
    year_month_day first; // of the plan; not ok(): undated
    int payment;
    const char* text;
};

void PrintTo(const PaymentTextCase& c, std::ostream* os) {
    *os << c.text;
}

class PaymentMonthTextByDates : public ::testing::TestWithParam<PaymentTextCase> {};

TEST_P(PaymentMonthTextByDates, CountsFromTheStartOfTheLoan) {
    const PaymentTextCase& c = GetParam();
    LoanPlan plan;
    plan.terms = {10000364, 0.0479, 52408, 360};
    plan.firstPayment = c.first;
    plan.frequency = c.frequency;
    const Schedule schedule = BuildPlanSchedule(plan).schedule;
    ASSERT_EQ(schedule.status, ScheduleStatus::Ok);
    EXPECT_EQ(PaymentMonthText(schedule, c.payment), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Frequencies, PaymentMonthTextByDates,
    ::testing::Values(
        PaymentTextCase{PaymentFrequency::Biweekly, year{2028} / May / 24, 208,
                        "payment 208 (7 years 11 months), 04/30/2036"},
        PaymentTextCase{PaymentFrequency::Weekly, year{2027} / March / 5, 53,
                        "payment 53 (1 year 0 months), 03/03/2028"},
        PaymentTextCase{PaymentFrequency::SemiMonthly, year{2027} / January / 31, 24,
                        "payment 24 (1 year 0 months), 01/16/2028"},
        PaymentTextCase{PaymentFrequency::Biweekly, {}, 26, "payment 26 (1 year 0 months)"},
        PaymentTextCase{PaymentFrequency::Biweekly, {}, 27, "payment 27 (1 year 1 month)"}));

TEST(CostSections, OfABiweeklyLoanInAnAverageMonth) {
    // apr_reference.py plan '{"principal": 10000364, "rate": "0.0479", "payment": 52408,
    //   "months": 360, "first": "2028-05-24", "prepayments": [{"amount": 10000, "start": 1,
    //   "repeat": "month", ...}], "frequency": "biweekly", ...}' --price 10680000 --pmi 0.5
    //   --tax 240000 --dues 5000
    // 241.77 every 14 days; 100.00 extra with each: 80 % after payment 86 (2031-08-27), 78 %
    // on the original schedule after payment 233 (2037-04-15); in an average month 523.84,
    // tax 200.00, dues 50.00 and the premium 19.23 * 26 / 12 = 41.67, with extra 216.67.
    LoanPlan plan;
    plan.terms = {10000364, 0.0479, 52408, 360};
    plan.firstPayment = year{2028} / May / 24;
    plan.frequency = PaymentFrequency::Biweekly;
    const Schedule contract = BuildPlanSchedule(plan).schedule;
    plan.prepayments = {{10000, {1, std::nullopt}, PrepaymentRepeat::EveryMonth, 1, std::nullopt}};
    const Schedule actual = BuildPlanSchedule(plan).schedule;
    const CostInputs inputs = {{}, {10680000, 0, 240000, 0, 5000, 0.5}};
    const std::vector<CostSection> sections =
        CostSections(SummarizeCosts(inputs, actual, contract), actual);
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_EQ(sections[1].title, "In an average month");
    EXPECT_EQ(ValueOf(sections, "Principal and interest"), "523.84");
    EXPECT_EQ(ValueOf(sections, "Mortgage insurance"), "41.67");
    EXPECT_EQ(ValueOf(sections, "Total required"), "815.51");
    EXPECT_EQ(ValueOf(sections, "Total with extra"), "1,032.18");
    EXPECT_EQ(ValueOf(sections, "Cancel on request"),
              "after payment 86 (3 years 3 months), 08/27/2031");
    EXPECT_EQ(ValueOf(sections, "Ends"),
              "at 78 % of the original value on the original schedule, after payment 233 (8 "
              "years 11 months), 04/15/2037");
    EXPECT_EQ(ValueOf(sections, "Paid in all"), "4,480.59 (233 payments)");
}

TEST(CostSections, OfALoanWithPointsFeesAndAHome) {
    // apr_reference.py loan 30000000 0.06 360 --points 2 --closing 300000 --price 37500000
    //   --pmi 0.5 --tax 360000 --insurance 120000 --dues 5000 (the premiums of payments 1-24
    //   in the finance charge and the APRs)
    const Schedule schedule = BuildSchedule({30000000, 0.06, 179865, 360});
    // The first group holds the points in percent, then the fees paid at closing and the fees
    // added to the loan, in cents. The second holds price, down payment, yearly tax, yearly
    // insurance, monthly dues and the yearly mortgage insurance percentage. Yearly amounts are
    // shown as twelfths: 3,600.00 of tax becomes 300.00 a month.
    const CostInputs inputs = {{2.0, 300000, 0}, {37500000, 7500000, 360000, 120000, 5000, 0.5}};
    const std::vector<CostSection> sections =
        CostSections(SummarizeCosts(inputs, schedule), schedule);
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_EQ(sections[0].title, "The loan");
    EXPECT_EQ(sections[1].title, "Each month");
    EXPECT_EQ(sections[2].title, "Mortgage insurance");
    // The lines of the three sections in one run, in page order. Amount financed is 300,000 -
    // 6,000 - 3,000 = 291,000. The finance charge is 347,515.44 of interest + 6,000 + 3,000 +
    // 3,000 of premiums = 359,515.44. Mortgage insurance is 0.5 % of 300,000 over 12 = 125.00, and
    // the monthly total is 1,798.65 + 300 + 100 + 50 + 125 = 2,373.65.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Amount borrowed", "300,000.00"},
        {"Amount financed", "291,000.00"},
        {"Finance charge", "359,515.44"},
        {"Cash at closing", "84,000.00"}, // 75,000 down, 6,000 of points, 3,000 of fees
        {"APR (US, Regulation Z)", "6.379 %"},
        {"Effective rate (EU)", "6.569 %"},
        // Premiums until cancellation on request: none, as the loan is 80 % from the start.
        {"Your rate with this plan", "6.287 %"},
        {"Loan-to-value", "80.00 %"},
        {"Principal and interest", "1,798.65"},
        {"Property tax", "300.00"},
        {"Home insurance", "100.00"},
        {"Association dues", "50.00"},
        {"Mortgage insurance", "125.00"},
        {"Total required", "2,373.65"},
        {"Total with extra", "none"},
        {"Cancel on request", "after closing"},
        {"Ends", "at 78 % of the original value on the original schedule, after payment 24 "
                 "(2 years 0 months)"},
        {"Paid in all", "3,000.00 (24 payments)"},
    };
    // Runs on across the sections, so a line that moves to another place fails even if its text is
    // right.
    size_t count = 0;
    for (const CostSection& section : sections) {
        for (const CostLine& line : section.lines) {
            // Stops before expected is read past its end when the page has more lines than listed.
            ASSERT_LT(count, expected.size());
            EXPECT_EQ(line.label, expected[count].first);
            EXPECT_EQ(line.value, expected[count].second) << line.label;
            // Only the three rates carry the help on the conventions.
            EXPECT_EQ(line.apr, line.label == "APR (US, Regulation Z)" ||
                                    line.label == "Effective rate (EU)" ||
                                    line.label == "Your rate with this plan");
            ++count;
        }
    }
    // The loop alone would pass if lines were missing at the end.
    EXPECT_EQ(count, expected.size());
}

TEST(CostSections, WhatDoesNotExistReadsNone) {
    // No costs: the note rate, and its monthly compounding (1.005^12 - 1 = 6.1678 %).
    const Schedule schedule = BuildSchedule({30000000, 0.06, 179865, 360});
    const std::vector<CostSection> plain = CostSections(SummarizeCosts({}, schedule), schedule);
    EXPECT_EQ(ValueOf(plain, "APR (US, Regulation Z)"), "6.000 %");
    EXPECT_EQ(ValueOf(plain, "Effective rate (EU)"), "6.168 %");
    EXPECT_EQ(ValueOf(plain, "Loan-to-value"), "none");
    EXPECT_EQ(ValueOf(plain, "Cancel on request"), "none");
    EXPECT_EQ(ValueOf(plain, "Ends"), "none");
    EXPECT_EQ(ValueOf(plain, "Paid in all"), "none");
    EXPECT_EQ(ValueOf(plain, "Your rate with this plan"), "6.000 %");
    EXPECT_EQ(ValueOf(plain, "Total required"), "1,798.65");
    EXPECT_EQ(ValueOf(plain, "Total with extra"), "none");

    // Fees that take the whole loan leave no APR.
    const CostSummary none = SummarizeCosts({{0.0, 30000000, 0}, {}}, schedule);
    const std::vector<CostSection> sections = CostSections(none, schedule);
    EXPECT_EQ(ValueOf(sections, "APR (US, Regulation Z)"), "none");
    EXPECT_EQ(ValueOf(sections, "Effective rate (EU)"), "none");
    EXPECT_EQ(CostProblemsText(none),
              "The points and fees take up the whole loan, so there is no APR.\n");
}

TEST(BorrowedText, SaysWhatTheFeesAddedToTheLoanDo) {
    // apr_reference.py loan 30000000 0.06 360 --financed 300000: 1816.64 a month.
    const Schedule borrowed = BuildSchedule({30300000, 0.06, 181664, 360});
    EXPECT_EQ(BorrowedText(SummarizeCosts({{0.0, 0, 300000}, {}}, borrowed)),
              "The loan amount includes 3,000.00 of fees added to the loan; the payment repays "
              "it all at the same rate over the same months.");
    const Schedule plain = BuildSchedule({30000000, 0.06, 179865, 360});
    // Points and fees paid at closing are cash and leave the loan amount alone, so there is
    // nothing to explain and the text is empty.
    EXPECT_EQ(BorrowedText(SummarizeCosts({{2.0, 300000, 0}, {}}, plain)), "");
}

TEST(AnyCostEntered, IsAnyFieldWithMoreThanWhiteSpace) {
    CostEntries entries;
    EXPECT_FALSE(AnyCostEntered(entries));
    entries.pointsPercent = " \t";
    EXPECT_FALSE(AnyCostEntered(entries));
    // Pointers to members let one loop fill each field in turn. A field added to CostEntries has
    // to be added here by hand to be covered.
    for (std::string CostEntries::*field :
         {&CostEntries::pointsPercent, &CostEntries::feesAtClosing, &CostEntries::feesFinanced,
          &CostEntries::homePrice, &CostEntries::downPayment, &CostEntries::propertyTaxYear,
          &CostEntries::insuranceYear, &CostEntries::duesMonth, &CostEntries::pmiPercentYear,
          &CostEntries::otherClosingCosts}) {
        // Fresh entries on each pass, so the field under test is the sole one filled and must be
        // enough by itself.
        CostEntries one;
        one.*field = "abc"; // bad input is input: its sentence is printed
        EXPECT_TRUE(AnyCostEntered(one));
    }
}

TEST(CostsHtml, CarriesTheSectionsTheSentencesAndEscapesThem) {
    const Schedule schedule = BuildSchedule({30300000, 0.06, 181664, 360});
    CostSummary summary = SummarizeCosts({{0.0, 0, 300000}, {}}, schedule);
    // Added by hand to get every character that HTML must escape into one sentence; the numeric
    // inputs above give no such text.
    summary.problems.push_back({CostField::Points, "The points <b> & \"more\"."});
    const std::string html = CostsHtml(summary, schedule);
    // rfind from position 0 can match at the very start and nowhere else, which makes this a
    // prefix check.
    EXPECT_EQ(html.rfind("<h3>Costs of the loan</h3>\n<p>The loan amount includes 3,000.00", 0), 0u)
        << html;
    for (const char* title :
         {"<h4>The loan</h4>", "<h4>Each month</h4>", "<h4>Mortgage insurance</h4>"}) {
        EXPECT_NE(html.find(title), std::string::npos) << title;
    }
    // apr_reference.py loan 30000000 0.06 360 --financed 300000: 6.093 %.
    EXPECT_NE(html.find("<tr><td>APR (US, Regulation Z)</td><td align=\"right\">6.093 %</td></tr>"),
              std::string::npos);
    EXPECT_NE(html.find("<p>The points &lt;b&gt; &amp; &quot;more&quot;.</p>"), std::string::npos);
}

TEST(ScheduleHtml, PutsTheSectionsGivenBetweenTheSummaryAndTheTables) {
    const Schedule schedule = BuildSchedule({10000000, 0.06, 193328, 60});
    LoanPlan plan;
    // The plan takes the schedule's terms so that both arguments describe the same loan.
    plan.terms = schedule.terms;
    // Writes no dates, which keeps the compared HTML independent of the locale's date format.
    const DateWriter noDate = [](std::chrono::year_month_day) { return std::string(); };
    const std::string without = ScheduleHtml(schedule, plan, "", noDate, false);
    const std::string with = ScheduleHtml(schedule, plan, "", noDate, false, "<h3>Costs</h3>\n");
    const size_t tables = without.find("<h3>Yearly schedule</h3>");
    // Without this stop, substr(npos) below would throw instead of reporting a failed test.
    ASSERT_NE(tables, std::string::npos);
    // Comparing the whole text also shows that the section goes in unescaped and that nothing
    // around it changes.
    EXPECT_EQ(with, without.substr(0, tables) + "<h3>Costs</h3>\n" + without.substr(tables));
}

TEST(AprHelpText, NamesTheConventionsAndQuotesTheUsTolerance) {
    const std::string help = AprHelpText();
    // Fragments are searched for, so the wording between them may change freely. The escaped
    // quotation marks belong to the searched text: the tolerance must appear as a quotation.
    for (const char* part :
         {"Regulation Z", "appendix J", "2014/17/EU, annex I",
          "\"not more than 1/8 of 1 percentage point above or below\"", "1026.22(a)(2)",
          "prepayments never", "amount borrowed less the points and the lender's fees",
          "premiums while the lender requires them", "Your rate with this plan"}) {
        EXPECT_NE(help.find(part), std::string::npos) << part;
    }
}

} // namespace
