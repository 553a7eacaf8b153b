// The HTML result report. This file is compiled once per combination of the report
// switches; every expectation follows ShowLoanSummary, ShowAmortization and RoundToCents.
#include "loan.h"
#include "report.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

// The payment of 100000 at 6 % over 60 months, as the formulas give it.
const double Payment60 = 1933.2801529428275;

std::vector<std::string> Lines(const wxString& text) {
    std::vector<std::string> lines;
    std::string all = text.ToStdString();
    size_t start = 0;
    for (size_t end; (end = all.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(all.substr(start, end - start));
    }
    EXPECT_EQ(all.size(), start) << "the report must end with a newline";
    return lines;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line + "\n";
    }
    return text;
}

size_t Count(const std::vector<std::string>& lines, const std::string& prefix) {
    size_t n = 0;
    for (const auto& line : lines) {
        n += line.compare(0, prefix.size(), prefix) == 0;
    }
    return n;
}

std::string ScheduleRow(int index, const char* principal, const char* interest, const char* payment,
                        const char* total, const char* balance) {
    return "<tr><td align=\"right\">" + std::to_string(index) + "</td><td align=\"right\">" +
           principal + "</td><td align=\"right\">" + interest + "</td><td align=\"right\">" +
           payment + "</td><td align=\"right\">" + total + "</td><td align=\"right\">" + balance +
           "</td></tr>";
}

const std::vector<std::string> CalculatedDataHead = {
    "<h1>Calculated Data</h1>",
    "<p><table class=\"stdtbl\">",
    "<tr><th>Parameter</th><th>Value</th><th>Calculation</th></tr>",
};

std::vector<std::string> CalculatedData(std::vector<std::string> rows) {
    std::vector<std::string> lines = CalculatedDataHead;
    lines.insert(lines.end(), rows.begin(), rows.end());
    lines.push_back("</table></p>");
    return lines;
}

const std::string MonthlyHeader =
    "<tr><th>Month</th><th>Principal Paid</th><th>Interest Paid</th><th>Payment</th>"
    "<th>Total Interest</th><th>Principal Balance</th></tr>";
const std::string AnnualHeader =
    "<tr><th>Year</th><th>Principal Paid</th><th>Interest Paid</th><th>Payment</th>"
    "<th>Total Interest</th><th>Principal Balance</th></tr>";

// ---- Calculated Data of each case writer ------------------------------------------

struct WriterCase {
    const char* what;
    std::function<void()> write;
    std::vector<std::string> calculated;
    // What the optional sections must receive: payment and principal as money texts.
    const char* payment;
    const char* principal;
    int months;
    const char* ratePercent;
};

std::vector<WriterCase> WriterCases() {
    return {
        {"payment of 100000 at 6% over 60 months", [] { ReportPayment(100000, 6, 60); },
         CalculatedData({"<tr><td>Monthly payment</td><td>1933.28</td><td>&nbsp;</td></tr>"}),
         "1933.28", "100000.00", 60, "6.00"},
        {"principal that 2000 repays at 6% over 60 months", [] { ReportPrincipal(2000, 6, 60); },
         CalculatedData({"<tr><td>Loan Amount</td><td>103451.12</td><td>&nbsp;</td></tr>"}),
         "2000.00", "103451.12", 60, "6.00"},
        {"months that 2000 needs for 100000 at 6%", [] { ReportPeriods(2000, 100000, 6); },
         CalculatedData({
             "<tr><td>Estimated Months</td><td>57.68</td><td>&nbsp;</td></tr>",
             "<tr><td>Months</td><td>58</td><td>&nbsp;</td></tr>",
             "<tr><td>Years</td><td>4.83</td><td>58/12</td></tr>",
             "<tr><td>Adjusted Monthly Payment</td><td>1990.48</td><td></td></tr>",
         }),
         "1990.48", "100000.00", 58, "6.00"},
        {"interest-free payment", [] { ReportPayment(1200, 0, 12); },
         CalculatedData({"<tr><td>Monthly payment</td><td>100.00</td><td>&nbsp;</td></tr>"}),
         "100.00", "1200.00", 12, "0.00"},
        {"interest-free principal", [] { ReportPrincipal(100, 0, 12); },
         CalculatedData({"<tr><td>Loan Amount</td><td>1200.00</td><td>&nbsp;</td></tr>"}), "100.00",
         "1200.00", 12, "0.00"},
        {"interest-free term that needs a last partial month", [] { ReportPeriods(110, 1200, 0); },
         CalculatedData({
             "<tr><td>Estimated Months</td><td>10.91</td><td>&nbsp;</td></tr>",
             "<tr><td>Months</td><td>11</td><td>&nbsp;</td></tr>",
             "<tr><td>Years</td><td>0.92</td><td>11/12</td></tr>",
             "<tr><td>Adjusted Monthly Payment</td><td>109.09</td><td></td></tr>",
         }),
         "109.09", "1200.00", 11, "0.00"},
        // An estimate without fraction keeps the payment as entered, unrounded even when
        // payments are rounded to cents: 100.125 prints as printf takes it, 100.12.
        {"term that comes out in whole months", [] { ReportPeriods(100.125, 1201.5, 0); },
         CalculatedData({
             "<tr><td>Estimated Months</td><td>12.00</td><td>&nbsp;</td></tr>",
             "<tr><td>Months</td><td>12</td><td>&nbsp;</td></tr>",
             "<tr><td>Years</td><td>1.00</td><td>12/12</td></tr>",
             "<tr><td>Adjusted Monthly Payment</td><td>100.12</td><td></td></tr>",
         }),
         "100.12", "1201.50", 12, "0.00"},
        // Terms that are whole numbers of months, worked out in fractions by hand, though
        // the double estimates lie a rounding residue above them (14.000000000000002,
        // 5.000000000000001, 6.0000000000004565): as many months, and the payment that
        // repays the loan in them.
        //   0.14 / 0.01 = 14.
        {"whole months that doubles overshoot", [] { ReportPeriods(0.01, 0.14, 0); },
         CalculatedData({
             "<tr><td>Estimated Months</td><td>14.00</td><td>&nbsp;</td></tr>",
             "<tr><td>Months</td><td>14</td><td>&nbsp;</td></tr>",
             "<tr><td>Years</td><td>1.17</td><td>14/12</td></tr>",
             "<tr><td>Adjusted Monthly Payment</td><td>0.01</td><td></td></tr>",
         }),
         "0.01", "0.14", 14, "0.00"},
        //   300 % a year is r = 1/4 a month, 1 + r = 5/4: 1000 repays
        //   1000 (1 - (4/5)^5) / (1/4) = 4000 * 0.67232 = 2689.28 in exactly 5 months.
        {"whole months at 300 %", [] { ReportPeriods(1000, 2689.28, 300); },
         CalculatedData({
             "<tr><td>Estimated Months</td><td>5.00</td><td>&nbsp;</td></tr>",
             "<tr><td>Months</td><td>5</td><td>&nbsp;</td></tr>",
             "<tr><td>Years</td><td>0.42</td><td>5/12</td></tr>",
             "<tr><td>Adjusted Monthly Payment</td><td>1000.00</td><td></td></tr>",
         }),
         "1000.00", "2689.28", 5, "300.00"},
        //   4800 % a year is r = 4, 1 + r = 5: 3125 repays 3125 (1 - 5^-6) / 4 = 781.2 in
        //   exactly 6 months. The first month's interest takes 1 - 5^-6 of the payment,
        //   which makes the estimate sensitive: its residue is 4.6e-13, about 700 times
        //   the last place of 6.
        {"whole months of a sensitive estimate", [] { ReportPeriods(3125, 781.2, 4800); },
         CalculatedData({
             "<tr><td>Estimated Months</td><td>6.00</td><td>&nbsp;</td></tr>",
             "<tr><td>Months</td><td>6</td><td>&nbsp;</td></tr>",
             "<tr><td>Years</td><td>0.50</td><td>6/12</td></tr>",
             "<tr><td>Adjusted Monthly Payment</td><td>3125.00</td><td></td></tr>",
         }),
         "3125.00", "781.20", 6, "4800.00"},
        // A true fraction, however small, is one month more: 99999990.01 / 99999.99 is
        // 1000 + 1/9999999 (Python's fractions), so 1001 months of 99999990.01 / 1001 =
        // 99900.08992...
        {"a true fraction of a ten-millionth of a month",
         [] { ReportPeriods(99999.99, 99999990.01, 0); },
         CalculatedData({
             "<tr><td>Estimated Months</td><td>1000.00</td><td>&nbsp;</td></tr>",
             "<tr><td>Months</td><td>1001</td><td>&nbsp;</td></tr>",
             "<tr><td>Years</td><td>83.42</td><td>1001/12</td></tr>",
             "<tr><td>Adjusted Monthly Payment</td><td>99900.09</td><td></td></tr>",
         }),
         "99900.09", "99999990.01", 1001, "0.00"},
        // The longest term that the tables list, 1200 / 1 = 1200 months: all of it listed.
        {"the longest listed term", [] { ReportPeriods(1, 1200, 0); },
         CalculatedData({
             "<tr><td>Estimated Months</td><td>1200.00</td><td>&nbsp;</td></tr>",
             "<tr><td>Months</td><td>1200</td><td>&nbsp;</td></tr>",
             "<tr><td>Years</td><td>100.00</td><td>1200/12</td></tr>",
             "<tr><td>Adjusted Monthly Payment</td><td>1.00</td><td></td></tr>",
         }),
         "1.00", "1200.00", 1200, "0.00"},
        {"payment with no months", [] { ReportPayment(100000, 6, 0); },
         CalculatedData({"<tr><td>Monthly payment</td><td>undefined</td><td>&nbsp;</td></tr>"}),
         "undefined", "100000.00", 0, "6.00"},
        // An annual rate typed as 4e-13 %: the interest-free loan to the cent. Exact values
        // with Python's decimal module at 60 digits: payment 519.094430956..., principal
        // 342080.30999996..., 659.00562522... months, and 518.30792424... over 660.
        {"payment at 4e-13 % a year", [] { ReportPayment(342083.23, 4e-13, 659); },
         CalculatedData({"<tr><td>Monthly payment</td><td>519.09</td><td>&nbsp;</td></tr>"}),
         "519.09", "342083.23", 659, "0.00"},
        {"principal at 4e-13 % a year", [] { ReportPrincipal(519.09, 4e-13, 659); },
         CalculatedData({"<tr><td>Loan Amount</td><td>342080.31</td><td>&nbsp;</td></tr>"}),
         "519.09", "342080.31", 659, "0.00"},
        {"months at 4e-13 % a year", [] { ReportPeriods(519.09, 342083.23, 4e-13); },
         CalculatedData({
             "<tr><td>Estimated Months</td><td>659.01</td><td>&nbsp;</td></tr>",
             "<tr><td>Months</td><td>660</td><td>&nbsp;</td></tr>",
             "<tr><td>Years</td><td>55.00</td><td>660/12</td></tr>",
             "<tr><td>Adjusted Monthly Payment</td><td>518.31</td><td></td></tr>",
         }),
         "518.31", "342083.23", 660, "0.00"},
        // Just above -100 % a month a term exists: by hand with decimal at 60 digits,
        // -ln(1 - 100000 r / 2000) / ln(1 + r) = 0.5544... for r = -11.99 / 12, and the
        // one-month payment is 100000 (1 + r) = 83.333...
        {"months at -1199 % a year", [] { ReportPeriods(2000, 100000, -1199); },
         CalculatedData({
             "<tr><td>Estimated Months</td><td>0.55</td><td>&nbsp;</td></tr>",
             "<tr><td>Months</td><td>1</td><td>&nbsp;</td></tr>",
             "<tr><td>Years</td><td>0.08</td><td>1/12</td></tr>",
             "<tr><td>Adjusted Monthly Payment</td><td>83.33</td><td></td></tr>",
         }),
         "83.33", "100000.00", 1, "-1199.00"},
        // A payment larger than any amount repays the loan in its first month: the
        // estimate is 0, the term one month, the payment 100000 * 1.005.
        {"an infinite payment", [] { ReportPeriods(Inf, 100000, 6); },
         CalculatedData({
             "<tr><td>Estimated Months</td><td>0.00</td><td>&nbsp;</td></tr>",
             "<tr><td>Months</td><td>1</td><td>&nbsp;</td></tr>",
             "<tr><td>Years</td><td>0.08</td><td>1/12</td></tr>",
             "<tr><td>Adjusted Monthly Payment</td><td>100500.00</td><td></td></tr>",
         }),
         "100500.00", "100000.00", 1, "6.00"},
        // Solved rates; roots from tests/tools/annuity_reference.py (80-digit bisection):
        // 0.0049999972590145... a month for 1933.28 (the 6 % payment to the cent), so
        // 5.99999671 % a year; -0.0033919372332... for 1500, -4.07032468 % a year.
        {"rate of the 6 % loan", [] { ReportRate(1933.28, 100000, 60); },
         CalculatedData({
             "<tr><td>Annual Interest Rate</td><td>6.000</td><td>&nbsp;</td></tr>",
             "<tr><td>Monthly Rate</td><td>0.50000</td><td>&nbsp;</td></tr>",
         }),
         "1933.28", "100000.00", 60, "6.00"},
        {"negative rate of a payment that repays 90 %", [] { ReportRate(1500, 100000, 60); },
         CalculatedData({
             "<tr><td>Annual Interest Rate</td><td>-4.070</td><td>&nbsp;</td></tr>",
             "<tr><td>Monthly Rate</td><td>-0.33919</td><td>&nbsp;</td></tr>",
         }),
         "1500.00", "100000.00", 60, "-4.07"},
        {"interest-free rate", [] { ReportRate(100, 1200, 12); },
         CalculatedData({
             "<tr><td>Annual Interest Rate</td><td>0.000</td><td>&nbsp;</td></tr>",
             "<tr><td>Monthly Rate</td><td>0.00000</td><td>&nbsp;</td></tr>",
         }),
         "100.00", "1200.00", 12, "0.00"},
        // 99999.99999000020... a month (bisection as above): the annual percent
        // 119999999.98800024 prints with three decimals, its rounding to two in the summary.
        {"rate of a payment far larger than the loan", [] { ReportRate(1e7, 100, 2); },
         CalculatedData({
             "<tr><td>Annual Interest Rate</td><td>119999999.988</td><td>&nbsp;</td></tr>",
             "<tr><td>Monthly Rate</td><td>9999999.99900</td><td>&nbsp;</td></tr>",
         }),
         "10000000.00", "100.00", 2, "119999999.99"},
    };
}

TEST(CaseWriters, WriteTheirCalculatedDataAndTheSwitchedSections) {
    for (const auto& c : WriterCases()) {
        SCOPED_TRACE(c.what);
        ReportHtml = "left over from an earlier report\n";
        c.write();
        const auto lines = Lines(ReportHtml);
        ASSERT_GE(lines.size(), c.calculated.size());
        EXPECT_EQ(Join(c.calculated), Join(std::vector<std::string>(
                                          lines.begin(), lines.begin() + c.calculated.size())));

        size_t next = c.calculated.size();
        if (ShowLoanSummary) {
            ASSERT_GE(lines.size(), next + 17);
            EXPECT_EQ("<h1>Loan Summary</h1>", lines[next]);
            EXPECT_EQ(std::string("<tr><td>Principal</td><td>") + c.principal + "</td></tr>",
                      lines[next + 3]);
            EXPECT_EQ(std::string("<tr><td>Monthly Payment</td><td>") + c.payment + "</td></tr>",
                      lines[next + 4]);
            EXPECT_EQ("<tr><td>Months</td><td>" + std::to_string(c.months) + "</td></tr>",
                      lines[next + 5]);
            // The rate arrives as a fraction and prints as a percentage again.
            EXPECT_EQ(std::string("<tr><td>Annual Interest Rate %</td><td>") + c.ratePercent +
                          "%</td></tr>",
                      lines[next + 6]);
            EXPECT_EQ("<h1>Detailed Calculations</h1>", lines[next + 8]);
            next += 17;
        }
        if (ShowAmortization) {
            ASSERT_GT(lines.size(), next);
            EXPECT_EQ("<h1>Amortization Table</h1>", lines[next]);
            const std::vector<std::string> rest(lines.begin() + next, lines.end());
            EXPECT_EQ(static_cast<size_t>(std::max(c.months, 0) + std::max(c.months, 0) / 12),
                      Count(rest, "<tr><td align=\"right\">"));
            EXPECT_EQ("", lines.back()) << "an empty line ends the annual table";
            if (c.months > 0) {
                EXPECT_NE(std::string::npos,
                          rest[3].find(std::string("<td align=\"right\">") + c.payment + "</td>"))
                    << rest[3];
            }
            next = lines.size();
        }
        EXPECT_EQ(lines.size(), next) << "nothing may follow the switched sections";
    }
}

TEST(CaseWriters, RoundThePaymentToCentsOnlyWhenSwitchedOn) {
    ReportPayment(100000, 6, 60);
    if (ShowLoanSummary) {
        // The total comes from the payment as held: 1933.2801529 * 60 against 1933.28 * 60.
        const char* expected =
            RoundToCents
                ? "<tr><td>Global Payment to Bank</td><td>115996.80</td><td>1933.28*60</td></tr>"
                : "<tr><td>Global Payment to Bank</td><td>115996.81</td><td>1933.28*60</td></tr>";
        EXPECT_NE(std::string::npos, ReportHtml.ToStdString().find(expected));
    }
    if (ShowAmortization) {
        // Rounded interest leaves a residue of a few cents after the last month.
        const std::string last =
            RoundToCents ? ScheduleRow(60, "1923.66", "9.62", "1933.28", "15996.84", "0.04")
                         : ScheduleRow(60, "1923.66", "9.62", "1933.28", "15996.81", "-0.00");
        EXPECT_NE(std::string::npos, ReportHtml.ToStdString().find(last + "\n</table></p>\n"));
    }
}

TEST(CaseWriters, RoundTheAdjustedPeriodsPaymentToCentsOnlyWhenSwitchedOn) {
    // 2000 on 100000 at 6 % needs 57.68 months: 58, at the adjusted payment
    // 100000 * 0.005 / (1 - 1.005^-58) = 1990.4811410850 (Python's decimal, 40 digits).
    // Both print as 1990.48; the total paid tells them apart: 1990.48 * 58 = 115447.84
    // against 1990.4811410850 * 58 = 115447.906.
    ReportPeriods(2000, 100000, 6);
    const std::string text = ReportHtml.ToStdString();
    EXPECT_NE(std::string::npos,
              text.find("<tr><td>Adjusted Monthly Payment</td><td>1990.48</td><td></td></tr>"));
    if (ShowLoanSummary) {
        const char* expected =
            RoundToCents
                ? "<tr><td>Global Payment to Bank</td><td>115447.84</td><td>1990.48*58</td></tr>"
                : "<tr><td>Global Payment to Bank</td><td>115447.91</td><td>1990.48*58</td></tr>";
        EXPECT_NE(std::string::npos, text.find(expected)) << text;
    }
}

TEST(CaseWriters, ASecondReportReplacesTheFirst) {
    ReportPrincipal(2000, 6, 60);
    const wxString alone = ReportHtml;
    ReportPayment(100000, 6, 360);
    ReportPrincipal(2000, 6, 60);
    EXPECT_EQ(alone, ReportHtml);
}

// ---- A payment that never repays the loan ---------------------------------------

std::vector<std::string> NeverRepaid(const char* payment, const char* interest,
                                     const std::string& message) {
    return CalculatedData({
        std::string("<tr><td>Monthly Payment</td><td>") + payment + "</td><td>&nbsp;</td></tr>",
        std::string("<tr><td>First Month's Interest</td><td>") + interest +
            "</td><td>&nbsp;</td></tr>",
        "<tr><td colspan=\"3\">" + message + "</td></tr>",
    });
}

std::string BelowInterest(const char* interest) {
    return std::string("This monthly payment does not repay the loan: a payment must be more "
                       "than the first month's interest, ") +
           interest + ".";
}

std::vector<std::string> InWords(const std::string& sentence) {
    return CalculatedData({"<tr><td colspan=\"3\">" + sentence + "</td></tr>"});
}

const std::string NoLoan = "A loan amount of 0.00 or less needs no payments.";
const std::string NoPayment = "A payment of 0.00 or less repays no loan.";

TEST(PeriodsReport, SaysInWordsWhyNoTermRepaysTheLoan) {
    const std::string tooLong = "This monthly payment does not repay the loan within 2147483647 "
                                "months, the longest term the calculator counts.";
    const std::string rateTooLow =
        "An annual interest rate of -1200 % or less has no term: each month's interest would "
        "take away the whole balance or more.";
    const struct {
        const char* what;
        double payment, loan, ratePercent;
        std::vector<std::string> expected;
    } cases[] = {
        {"payment equal to the first month's interest", 500, 100000, 6,
         NeverRepaid("500.00", "500.00", BelowInterest("500.00"))},
        {"payment below the first month's interest", 499.99, 100000, 6,
         NeverRepaid("499.99", "500.00", BelowInterest("500.00"))},
        {"payment that is not a number", NaN, 100000, 6,
         NeverRepaid("undefined", "500.00", BelowInterest("500.00"))},
        {"more months than a month count holds", 0.001, 1e10, 0,
         NeverRepaid("0.00", "0.00", tooLong)},
        // 2147483648 / 1: one month more than the longest count.
        {"one month more than a month count holds", 1, 2147483648.0, 0,
         NeverRepaid("1.00", "0.00", tooLong)},
        // Formerly an estimate of -44.74 months.
        {"negative payment", -2000, 100000, 6, InWords(NoPayment)},
        {"no payment", 0, 100000, 6, InWords(NoPayment)},
        {"no payment at no interest", 0, 100000, 0, InWords(NoPayment)},
        {"negative payment at no interest", -2000, 100000, 0, InWords(NoPayment)},
        {"payment of minus infinity", -Inf, 100000, 6, InWords(NoPayment)},
        {"no loan", 2000, 0, 6, InWords(NoLoan)},
        {"negative loan", 2000, -100000, 6, InWords(NoLoan)},
        {"nothing at all", 0, 0, 0, InWords(NoLoan)},
        // Formerly blamed on the payment.
        {"rate of -100 % a month", 2000, 100000, -1200, InWords(rateTooLow)},
        {"rate below -100 % a month", 2000, 100000, -5000, InWords(rateTooLow)},
        {"rate of minus infinity", 2000, 100000, -Inf, InWords(rateTooLow)},
        {"the rate before the amounts", 0, 0, -1e308, InWords(rateTooLow)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ReportHtml = "left over from an earlier report\n";
        ReportPeriods(c.payment, c.loan, c.ratePercent);
        // No optional section follows, whatever the switches say.
        EXPECT_EQ(Join(c.expected), ReportHtml.ToStdString());
    }
}

TEST(PeriodsReport, ACentAboveTheFirstInterestRepaysTheLoan) {
    ReportPeriods(500.01, 100000, 6);
    const auto lines = Lines(ReportHtml);
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ("<tr><td>Estimated Months</td><td>2169.37</td><td>&nbsp;</td></tr>", lines[3]);
    EXPECT_EQ("<tr><td>Months</td><td>2170</td><td>&nbsp;</td></tr>", lines[4]);
    EXPECT_EQ("<tr><td>Years</td><td>180.83</td><td>2170/12</td></tr>", lines[5]);
    EXPECT_EQ("<tr><td>Adjusted Monthly Payment</td><td>500.01</td><td></td></tr>", lines[6]);
}

TEST(PeriodsReport, CountsTheLongestTermThatAMonthCountHolds) {
    // 2147483647 / 1 = 2147483647 months, the largest signed 32-bit count: a term, though
    // too long for the tables; 2147483647 / 12 = 178956970.58 years.
    ReportPeriods(1, 2147483647, 0);
    const auto lines = Lines(ReportHtml);
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ("<tr><td>Estimated Months</td><td>2147483647.00</td><td>&nbsp;</td></tr>", lines[3]);
    EXPECT_EQ("<tr><td>Months</td><td>2147483647</td><td>&nbsp;</td></tr>", lines[4]);
    EXPECT_EQ("<tr><td>Years</td><td>178956970.58</td><td>2147483647/12</td></tr>", lines[5]);
    EXPECT_EQ("<tr><td>Adjusted Monthly Payment</td><td>1.00</td><td></td></tr>", lines[6]);
    const std::string notice = "<p>The schedule of 2147483647 months is too long to list: the "
                               "tables show loans of up to 1200 months.</p>";
    EXPECT_EQ(ShowAmortization ? 2u : 0u, Count(lines, notice));
    EXPECT_EQ(ShowLoanSummary, Count(lines, "<tr><td>Months</td><td>2147483647</td></tr>") == 1u);
}

// ---- Rate case without a rate --------------------------------------------------

TEST(RateReport, SaysInWordsWhyThereIsNoRate) {
    const std::string noTerm = "A term of 0 months or less repays no loan.";
    const std::string notFinite =
        "A payment or a loan amount that is not a finite number has no interest rate.";
    const std::string tooHigh =
        "This payment repays the loan only at an interest rate too large to print.";
    const struct {
        const char* what;
        double payment, loan;
        int months;
        std::string sentence;
    } cases[] = {
        {"no payment", 0, 100000, 60, NoPayment},
        {"negative payment", -1933.28, 100000, 60, NoPayment},
        {"no loan", 1933.28, 0, 60, NoLoan},
        {"negative loan", 1933.28, -100000, 60, NoLoan},
        {"nothing at all", 0, 0, 0, NoLoan},
        {"no months", 1933.28, 100000, 0, noTerm},
        {"the shortest month count", 1933.28, 100000, INT_MIN, noTerm},
        {"payment that is not a number", NaN, 100000, 60, notFinite},
        {"infinite payment", Inf, 100000, 60, notFinite},
        {"infinite loan", 1933.28, Inf, 60, notFinite},
        // A rate of 1e308 a month is a double, 1200 times it as an annual percent is not.
        {"annual percent beyond a double", 1e308, 1, 1, tooHigh},
        {"monthly rate beyond a double", 1e308, 1e-300, 2, tooHigh},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ReportHtml = "left over from an earlier report\n";
        ReportRate(c.payment, c.loan, c.months);
        EXPECT_EQ(Join(InWords(c.sentence)), ReportHtml.ToStdString());
    }
}

// ---- Loan Summary and Detailed Calculations ------------------------------------

TEST(LoanSummary, RestatesTheLoanAndDerivesItsTotals) {
    ReportHtml.clear();
    ReportSummary(Payment60, 100000, 0.06, 60);
    const std::vector<std::string> expected = {
        "<h1>Loan Summary</h1>",
        "<p><table class=\"stdtbl\">",
        "<tr><th>Parameter</th><th>Value</th></tr>",
        "<tr><td>Principal</td><td>100000.00</td></tr>",
        "<tr><td>Monthly Payment</td><td>1933.28</td></tr>",
        "<tr><td>Months</td><td>60</td></tr>",
        "<tr><td>Annual Interest Rate %</td><td>6.00%</td></tr>",
        "</table></p>",
        "<h1>Detailed Calculations</h1>",
        "<p><table class=\"stdtbl\">",
        "<tr><th>Parameter</th><th>Value</th><th>Calculation</th></tr>",
        "<tr><td>Global Payment to Bank</td><td>115996.81</td><td>1933.28*60</td></tr>",
        "<tr><td>Global Bank's Interest</td><td>15996.81</td><td>115996.81-100000.00</td></tr>",
        "<tr><td>Global Banks Interest Rate %</td><td>16.00%</td><td>15996.81/100000.00</td></tr>",
        "<tr><td>Average Interest each Month</td><td>266.61</td><td>15996.81/60</td></tr>",
        "<tr><td>Average Principal each Month</td><td>1666.67</td><td>100000.00/60</td></tr>",
        "</table></p>",
    };
    EXPECT_EQ(Join(expected), ReportHtml.ToStdString());
}

TEST(LoanSummary, PrintsDivisionsByZeroAsUndefined) {
    ReportHtml.clear();
    ReportSummary(100, 0, 0.06, 0);
    const std::string text = ReportHtml.ToStdString();
    EXPECT_NE(std::string::npos,
              text.find("<tr><td>Global Banks Interest Rate %</td><td>undefined%</td>"));
    EXPECT_NE(std::string::npos,
              text.find("<tr><td>Average Interest each Month</td><td>undefined</td>"));
    EXPECT_NE(std::string::npos,
              text.find("<tr><td>Average Principal each Month</td><td>undefined</td>"));
}

// ---- Amortization tables -------------------------------------------------------

TEST(Amortization, WritesTheMonthlyAndAnnualTablesExactly) {
    // Amounts that binary doubles hold exactly: 75 % a year is 6.25 % a month.
    ReportHtml.clear();
    ReportAmortization(544, 1024, 0.75, 2);
    const std::vector<std::string> expected = {
        "<h1>Amortization Table</h1>",
        "<p><table class=\"stdtbl\">",
        MonthlyHeader,
        ScheduleRow(1, "480.00", "64.00", "544.00", "64.00", "544.00"),
        ScheduleRow(2, "510.00", "34.00", "544.00", "98.00", "34.00"),
        "</table></p>",
        "<h1>Annual Amortization Table</h1>",
        "<p><table class=\"stdtbl\">",
        AnnualHeader,
        "</table></p>",
        "",
    };
    EXPECT_EQ(Join(expected), ReportHtml.ToStdString());
    EXPECT_EQ(Join(std::vector<std::string>(expected.begin() + 6, expected.end() - 1)),
              AnnualHtml.ToStdString());
}

TEST(Amortization, FollowsTheLoanMonthByMonthAndYearByYear) {
    ReportHtml.clear();
    ReportAmortization(Payment60, 100000, 0.06, 60);
    const auto lines = Lines(ReportHtml);
    // heading, opening, header, 60 rows, closing; the same for 5 years; the empty line.
    ASSERT_EQ(3u + 60 + 1 + 3 + 5 + 1 + 1, lines.size());
    EXPECT_EQ(ScheduleRow(1, "1433.28", "500.00", "1933.28", "500.00", "98566.72"), lines[3]);
    EXPECT_EQ(ScheduleRow(2, "1440.45", "492.83", "1933.28", "992.83", "97126.27"), lines[4]);
    EXPECT_EQ("<h1>Annual Amortization Table</h1>", lines[64]);
    if (RoundToCents) {
        EXPECT_EQ(ScheduleRow(60, "1923.66", "9.62", "1933.28", "15996.83", "0.02"), lines[62]);
        EXPECT_EQ(ScheduleRow(1, "17680.31", "5519.05", "23199.36", "5519.05", "82319.69"),
                  lines[67]);
        EXPECT_EQ(ScheduleRow(5, "22462.64", "736.72", "23199.36", "15996.83", "0.02"), lines[71]);
    } else {
        const std::string month60 = ScheduleRow(60, "1923.66", "9.62", "1933.28", "15996.81", "");
        const std::string prefix = month60.substr(0, month60.size() - 10);
        EXPECT_EQ(prefix, lines[62].substr(0, prefix.size()));
        // The balance is the residue of the subtractions: within a cent of zero.
        EXPECT_TRUE(lines[62].find(">0.00</td></tr>") != std::string::npos ||
                    lines[62].find(">-0.00</td></tr>") != std::string::npos)
            << lines[62];
        EXPECT_EQ(ScheduleRow(1, "17680.32", "5519.05", "23199.36", "5519.05", "82319.68"),
                  lines[67]);
        EXPECT_EQ(
            0u,
            lines[71].find(
                ScheduleRow(5, "22462.65", "736.71", "23199.36", "15996.81", "").substr(0, 150)));
    }
}

TEST(Amortization, ListsOnlyCompleteYearsInTheAnnualTable) {
    const struct {
        int months;
        size_t monthlyRows, annualRows;
    } cases[] = {{58, 58, 4}, {12, 12, 1}, {11, 11, 0}, {1, 1, 0}, {0, 0, 0}, {-5, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.months);
        ReportHtml.clear();
        ReportAmortization(1000, 50000, 0.05, c.months);
        const auto lines = Lines(ReportHtml);
        ASSERT_EQ(3 + c.monthlyRows + 1 + 3 + c.annualRows + 1 + 1, lines.size());
        EXPECT_EQ(MonthlyHeader, lines[2]);
        EXPECT_EQ("</table></p>", lines[3 + c.monthlyRows]);
        EXPECT_EQ(AnnualHeader, lines[6 + c.monthlyRows]);
        EXPECT_EQ(c.annualRows, Count(Lines(AnnualHtml), "<tr><td align=\"right\">"));
    }
}

TEST(Amortization, ReplacesASchedulePastTheBoundWithANotice) {
    static_assert(MaxScheduleMonths >= 1200, "loans of 100 years must be listed");
    ReportHtml.clear();
    ReportAmortization(700, 100000, 0.06, MaxScheduleMonths);
    EXPECT_EQ(static_cast<size_t>(MaxScheduleMonths + MaxScheduleMonths / 12),
              Count(Lines(ReportHtml), "<tr><td align=\"right\">"));

    for (int months : {MaxScheduleMonths + 1, INT_MAX}) {
        SCOPED_TRACE(months);
        ReportHtml.clear();
        ReportAmortization(700, 100000, 0.06, months);
        const std::string notice = "<p>The schedule of " + std::to_string(months) +
                                   " months is too long to list: the tables show loans of up "
                                   "to " +
                                   std::to_string(MaxScheduleMonths) + " months.</p>";
        EXPECT_EQ(Join({"<h1>Amortization Table</h1>", notice, "<h1>Annual Amortization Table</h1>",
                        notice, ""}),
                  ReportHtml.ToStdString());
    }
}

TEST(Amortization, ALongLoanStillGetsItsSummary) {
    ReportPayment(100000, 6, MaxScheduleMonths + 1);
    const std::string text = ReportHtml.ToStdString();
    EXPECT_EQ(ShowLoanSummary, text.find("<h1>Loan Summary</h1>") != std::string::npos);
    EXPECT_EQ(ShowAmortization, text.find("is too long to list") != std::string::npos);
}

// ---- Any input gives a readable report ------------------------------------------

TEST(CaseWriters, ExtremeInputsGiveAReportWithoutRawIeeeWords) {
    const double values[] = {0.0, -0.0, 1e-300, -1e-300, 1e308, -1e308, Inf, -Inf, NaN, 6.0};
    const int months[] = {0, 1, -1, 12, INT_MAX, INT_MIN};
    for (double a : values) {
        for (double b : values) {
            for (int n : months) {
                ReportPayment(a, b, n);
                ReportPrincipal(a, b, n);
                ReportRate(a, b, n);
                for (double c : {0.0, 6.0, NaN, 1e308}) {
                    ReportPeriods(a, c, b);
                    ReportPeriods(a, b, c);
                }
            }
        }
    }
    // Spot checks of what the loops produced: words, not C library output.
    for (auto write : std::vector<std::function<void()>>{
             [] { ReportPayment(Inf, 6, 60); }, [] { ReportPrincipal(NaN, -6, INT_MIN); },
             [] { ReportPeriods(1e308, -1e308, 1e308); }, [] { ReportPayment(1e308, 1e308, 1); },
             [] { ReportRate(1e308, 1e-300, INT_MAX); }, [] { ReportRate(1e-300, 1e308, 1); }}) {
        write();
        const std::string text = ReportHtml.ToStdString();
        EXPECT_EQ(std::string::npos, text.find("inf")) << text;
        EXPECT_EQ(std::string::npos, text.find("nan")) << text;
        EXPECT_FALSE(text.empty());
    }
}

} // namespace
