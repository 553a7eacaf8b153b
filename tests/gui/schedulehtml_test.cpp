// The schedule window's texts: payoff time, rate, summary, saving sentence, copied rows and
// the printed document. The rows here are written by hand, so the expected texts follow
// from them directly.
#include "schedulehtml.h"

#include "scopedlocale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct PayoffCase {
    int months;
    const char* text;
};

TEST(PayoffTextTest, WritesWholeYearsAndMonths) {
    const PayoffCase cases[] = {
        {0, "0 years 0 months"},     {1, "0 years 1 month"},       {11, "0 years 11 months"},
        {12, "1 year 0 months"},     {13, "1 year 1 month"},       {60, "5 years 0 months"},
        {359, "29 years 11 months"}, {1200, "100 years 0 months"},
    };
    for (const PayoffCase& c : cases) {
        EXPECT_EQ(PayoffText(c.months), c.text) << c.months;
    }
}

struct RateCase {
    double annualRate;
    const char* text;
};

TEST(RatePercentTextTest, WritesAtMostFourDecimalsWithAPeriodInEveryLocale) {
    const RateCase cases[] = {
        {0.06, "6 %"},
        {0.0575, "5.75 %"},
        {0.123456, "12.3456 %"},
        // 12.34567 rounds to four decimals.
        {0.1234567, "12.3457 %"},
        {0.0, "0 %"},
        {-0.0, "0 %"},
        {-0.01, "-1 %"},
        {0.00001, "0.001 %"},
        // Beyond any loan's rate the short form keeps the text bounded.
        {1e20, "1e+22 %"},
    };
    const ScopedLocale german(CommaLocale);
    ASSERT_TRUE(german.ok()) << "locale de_DE.UTF-8 is missing: run scripts/setup-deps.sh";
    for (const RateCase& c : cases) {
        EXPECT_EQ(RatePercentText(c.annualRate), c.text) << c.annualRate;
    }
}

// A loan of 300.00 over 3 months at 12 % a year (1 % a month), payment 102.01:
// interest 3.00, 2.01, 1.01 (balance times 0.01, rounded to the cent), the last payment
// taking the remaining 101.00.
class ScheduleTextsTest : public testing::Test {
protected:
    ScheduleTextsTest() {
        schedule_.status = ScheduleStatus::Ok;
        schedule_.terms = LoanTerms{30000, 0.12, 10201, 3};
        schedule_.rows = {
            {1, 10201, 9901, 300, 0, 300, 20099},
            {2, 10201, 10000, 201, 0, 501, 10099},
            {3, 10200, 10099, 101, 0, 602, 0},
        };
        schedule_.totalPaid = 30602;
        schedule_.totalInterest = 602;
    }
    Schedule schedule_;
};

TEST_F(ScheduleTextsTest, SummaryListsTheLoanAndItsTotals) {
    const std::vector<SummaryLine> lines = ScheduleSummaryLines(schedule_);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Loan amount", "300.00"},
        {"Annual interest rate", "12 %"},
        {"Monthly payment", "102.01"},
        {"Number of payments", "3"},
        {"Paid off after", "0 years 3 months"},
        {"Total paid", "306.02"},
        {"Total interest", "6.02"},
    };
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].label, expected[i].first);
        EXPECT_EQ(lines[i].value, expected[i].second);
    }
}

TEST_F(ScheduleTextsTest, SavingComparesLengthAndInterest) {
    Schedule shorter = schedule_;
    // 50.00 extra in month 1: 150.99 of principal, then month 2 pays off 149.01 with
    // 1.49 of interest.
    shorter.rows = {{1, 10201, 9901, 300, 5000, 300, 15099}, {2, 15248, 15099, 149, 0, 449, 0}};
    shorter.totalInterest = 449;
    EXPECT_EQ(ExtrasSavingText(shorter, schedule_), "Extras save 1 month and 1.53 in interest.");
    EXPECT_EQ(ExtrasSavingText(schedule_, schedule_), "");
    Schedule cheaper = schedule_;
    cheaper.totalInterest = 500;
    EXPECT_EQ(ExtrasSavingText(cheaper, schedule_), "Extras save 0 months and 1.02 in interest.");
    // At a negative rate interest is paid to the borrower: paying early forgoes some.
    Schedule forgone = shorter;
    forgone.totalInterest = -500;
    schedule_.totalInterest = -602;
    EXPECT_EQ(ExtrasSavingText(forgone, schedule_),
              "Extras save 1 month but cost 1.02 more in interest.");
}

TEST_F(ScheduleTextsTest, CopiedRowsAreTabSeparatedUnderTheirHeader) {
    const std::string header =
        "Month\tPayment\tPrincipal\tInterest\tExtra\tTotal Interest\tBalance\n";
    EXPECT_EQ(ScheduleRowsText(schedule_.rows, {0, 2}, false),
              header + "1\t102.01\t99.01\t3.00\t0.00\t3.00\t200.99\n"
                       "3\t102.00\t100.99\t1.01\t0.00\t6.02\t0.00\n");
    // Indices that name no row are left out; no selection gives the header alone.
    EXPECT_EQ(ScheduleRowsText(schedule_.rows, {-1, 1, 3, 1000}, false),
              header + "2\t102.01\t100.00\t2.01\t0.00\t5.01\t100.99\n");
    EXPECT_EQ(ScheduleRowsText(schedule_.rows, {}, true),
              "Year\tPayment\tPrincipal\tInterest\tExtra\tTotal Interest\tBalance\n");
}

size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST_F(ScheduleTextsTest, DocumentHasSummaryThenYearlyThenMonthlyTable) {
    const std::string html = ScheduleHtml(schedule_, "Extras save 1 month and 1.53 in interest.");
    const size_t summary = html.find("<td>Total interest</td><td align=\"right\">6.02</td>");
    const size_t saving = html.find("<p>Extras save 1 month and 1.53 in interest.</p>");
    const size_t yearly = html.find("<th>Year</th>");
    const size_t monthly = html.find("<th>Month</th>");
    ASSERT_NE(summary, std::string::npos) << html;
    ASSERT_NE(saving, std::string::npos) << html;
    ASSERT_NE(yearly, std::string::npos) << html;
    ASSERT_NE(monthly, std::string::npos) << html;
    EXPECT_LT(summary, saving);
    EXPECT_LT(saving, yearly);
    EXPECT_LT(yearly, monthly);
    // Rows: 7 summary lines, a header and one year, a header and three months.
    EXPECT_EQ(Count(html, "<tr>"), 7u + 2u + 4u);
    // The one year sums its months: 306.02 paid, 300.00 principal, 6.02 interest.
    EXPECT_NE(html.find("<td align=\"right\">1</td><td align=\"right\">306.02</td>"
                        "<td align=\"right\">300.00</td><td align=\"right\">6.02</td>"),
              std::string::npos)
        << html;
    EXPECT_EQ(ScheduleHtml(schedule_, "").find("<p>"), std::string::npos);
}

} // namespace
