#include "report.h"

#include "loan.h"

#include <climits>
#include <cmath>

wxString ReportHtml;
wxString AnnualHtml;

namespace {

const char* const TableOpen = "<p><table class=\"stdtbl\">";
const char* const TableClose = "</table></p>";
const char* const HeadingFormat = "<h1>%s</h1>";
const char* const Header2Format = "<tr><th>%s</th><th>%s</th></tr>";
const char* const Header3Format = "<tr><th>%s</th><th>%s</th><th>%s</th></tr>";
const char* const Header6Format =
    "<tr><th>%s</th><th>%s</th><th>%s</th><th>%s</th><th>%s</th><th>%s</th></tr>";
const char* const ScheduleRowFormat =
    "<tr><td align=\"right\">%d</td><td align=\"right\">%s</td><td align=\"right\">%s</td>"
    "<td align=\"right\">%s</td><td align=\"right\">%s</td><td align=\"right\">%s</td></tr>";
const char* const ValueRowFormat = "<tr><td>%s</td><td>%s</td><td>&nbsp;</td></tr>";
const char* const SentenceRowFormat = "<tr><td colspan=\"3\">%s</td></tr>";

// Why a report has no answer.
const char* const NoLoanSentence = "A loan amount of 0.00 or less needs no payments.";
const char* const NoPaymentSentence = "A payment of 0.00 or less repays no loan.";
const char* const RateTooLowSentence =
    "An annual interest rate of -1200 % or less has no term: each month's interest would "
    "take away the whole balance or more.";
const char* const NoTermSentence = "A term of 0 months or less repays no loan.";
const char* const NotFiniteSentence =
    "A payment or a loan amount that is not a finite number has no interest rate.";
const char* const RateTooHighSentence =
    "This payment repays the loan only at an interest rate too large to print.";

// Upper estimates of what the sections append, so that each writer grows the report
// once instead of once per line.
constexpr size_t CalculatedDataChars = 700;
constexpr size_t SummaryChars = 1400;
constexpr size_t ScheduleTableChars = 500;
constexpr size_t ScheduleRowChars = 260;

size_t ScheduleChars(int months) {
    if (months < 1 || months > MaxScheduleMonths) {
        return 2 * ScheduleTableChars;
    }
    const size_t rows = static_cast<size_t>(months) + static_cast<size_t>(months) / 12;
    return 2 * ScheduleTableChars + rows * ScheduleRowChars;
}

// Empties ReportHtml for a new report and makes room for all of it.
void StartReport(int months) {
    ReportHtml.clear();
    size_t chars = CalculatedDataChars;
    if (ShowLoanSummary) {
        chars += SummaryChars;
    }
    if (ShowAmortization) {
        chars += ScheduleChars(months);
    }
    ReportHtml.reserve(chars);
}

void AppendHeading(const char* title) {
    AppendReportLine(wxString::Format(HeadingFormat, title));
}

// Heading, table opening and header row of the Calculated Data section.
void BeginCalculatedData() {
    AppendHeading("Calculated Data");
    AppendReportLine(TableOpen);
    AppendReportLine(wxString::Format(Header3Format, "Parameter", "Value", "Calculation"));
}

// Whether a whole number of months (WholeMonths) fits a month count: finite, not
// negative and within a signed 32-bit integer.
bool FitsMonthCount(double wholeMonths) {
    return std::isfinite(wholeMonths) && wholeMonths >= 0.0 &&
           wholeMonths <= static_cast<double>(INT_MAX);
}

// A Calculated Data section that gives, in one sentence, the reason for having no answer.
// No optional section follows it.
void ReportInWords(const char* sentence) {
    StartReport(0);
    BeginCalculatedData();
    AppendReportLine(wxString::Format(SentenceRowFormat, sentence));
    AppendReportLine(TableClose);
}

// Says in words that a loan or a payment of zero or less has no answer; false, writing
// nothing, when both are more than zero.
bool ReportNoLoanOrPayment(double loanAmount, double payment) {
    if (loanAmount <= 0.0) {
        ReportInWords(NoLoanSentence);
        return true;
    }
    if (payment <= 0.0) {
        ReportInWords(NoPaymentSentence);
        return true;
    }
    return false;
}

// Calculated Data for a payment that never pays the loan off (or only after more months
// than a month count holds). Names the first month's interest that a payment must beat.
void ReportNeverRepaid(double payment, double loanAmount, double monthlyRate) {
    const double firstInterest = loanAmount * monthlyRate;
    const wxString interestText = MoneyText(firstInterest);
    const wxString paymentText = MoneyText(payment);

    BeginCalculatedData();
    AppendReportLine(wxString::Format(ValueRowFormat, "Monthly Payment", paymentText));
    AppendReportLine(wxString::Format(ValueRowFormat, "First Month's Interest", interestText));
    wxString message;
    if (payment > firstInterest) {
        message = wxString::Format(
            "This monthly payment does not repay the loan within %d months, the longest "
            "term the calculator counts.",
            INT_MAX);
    } else {
        message = wxString::Format("This monthly payment does not repay the loan: a payment "
                                   "must be more than the first month's interest, %s.",
                                   interestText);
    }
    AppendReportLine(wxString::Format(SentenceRowFormat, message));
    AppendReportLine(TableClose);
}

// Replaces a schedule table that would be too long to read or to lay out.
wxString ScheduleTooLongLine(int months) {
    return wxString::Format("<p>The schedule of %d months is too long to list: the tables "
                            "show loans of up to %d months.</p>",
                            months, MaxScheduleMonths);
}

} // namespace

void AppendReportLine(const wxString& line) {
    ReportHtml += line;
    ReportHtml += '\n';
}

void AppendAnnualLine(const wxString& line) {
    AnnualHtml += line;
    AnnualHtml += '\n';
}

void ReportPayment(double loanAmount, double annualRatePercent, int months) {
    StartReport(months);
    const double annualRate = annualRatePercent / 100.0;
    const double monthlyRate = MonthlyRate(annualRate);
    double payment = CalcPayment(loanAmount, monthlyRate, months);
    if (RoundToCents) {
        payment = RoundCents(payment);
    }

    BeginCalculatedData();
    AppendReportLine(wxString::Format(ValueRowFormat, "Monthly payment", MoneyText(payment)));
    AppendReportLine(TableClose);

    ReportExtras(payment, loanAmount, annualRate, months);
}

void ReportPrincipal(double monthlyPayment, double annualRatePercent, int months) {
    StartReport(months);
    const double annualRate = annualRatePercent / 100.0;
    const double monthlyRate = MonthlyRate(annualRate);
    const double principal = CalcPrincipal(monthlyPayment, monthlyRate, months);

    BeginCalculatedData();
    AppendReportLine(wxString::Format(ValueRowFormat, "Loan Amount", MoneyText(principal)));
    AppendReportLine(TableClose);

    ReportExtras(monthlyPayment, principal, annualRate, months);
}

void ReportPeriods(double monthlyPayment, double loanAmount, double annualRatePercent) {
    const double annualRate = annualRatePercent / 100.0;
    const double monthlyRate = MonthlyRate(annualRate);
    // Inputs for which no term exists, named before the formula turns them into a
    // meaningless count: its logarithm is undefined from -100 % a month down, and a loan
    // or a payment of zero or less gives a negative or infinite estimate.
    if (monthlyRate <= -1.0) {
        ReportInWords(RateTooLowSentence);
        return;
    }
    if (ReportNoLoanOrPayment(loanAmount, monthlyPayment)) {
        return;
    }

    const double estimate = CalcPeriods(monthlyPayment, loanAmount, monthlyRate);
    // Whole months, as the schedule counts them: a fraction is one month more, unless it
    // is only rounding; a loan takes at least one payment (an estimate of zero comes from
    // an infinite payment, or a first month's share too small for a double).
    const double wholeMonths = WholeMonths(estimate, monthlyPayment, loanAmount, monthlyRate);
    if (!FitsMonthCount(wholeMonths)) {
        StartReport(0);
        ReportNeverRepaid(monthlyPayment, loanAmount, monthlyRate);
        return;
    }

    const int months = static_cast<int>(wholeMonths);
    double payment = monthlyPayment;
    if (wholeMonths != estimate) {
        // Pay the loan off in exactly the whole months.
        payment = CalcPayment(loanAmount, monthlyRate, months);
        if (RoundToCents) {
            payment = RoundCents(payment);
        }
    }
    const double years = months / 12.0;

    StartReport(months);
    BeginCalculatedData();
    AppendReportLine(
        wxString::Format(ValueRowFormat, "Estimated Months", TwoDecimalText(estimate)));
    AppendReportLine(
        wxString::Format("<tr><td>%s</td><td>%d</td><td>&nbsp;</td></tr>", "Months", months));
    AppendReportLine(wxString::Format("<tr><td>%s</td><td>%s</td><td>%d/12</td></tr>", "Years",
                                      TwoDecimalText(years), months));
    AppendReportLine(wxString::Format("<tr><td>%s</td><td>%s</td><td></td></tr>",
                                      "Adjusted Monthly Payment", MoneyText(payment)));
    AppendReportLine(TableClose);

    ReportExtras(payment, loanAmount, annualRate, months);
}

void ReportRate(double monthlyPayment, double loanAmount, int months) {
    if (ReportNoLoanOrPayment(loanAmount, monthlyPayment)) {
        return;
    }
    if (months < 1) {
        ReportInWords(NoTermSentence);
        return;
    }
    if (!std::isfinite(monthlyPayment) || !std::isfinite(loanAmount)) {
        ReportInWords(NotFiniteSentence);
        return;
    }
    const double monthlyRate = CalcRate(monthlyPayment, loanAmount, months);
    const double annualRate = monthlyRate * 12.0;
    const double annualPercent = annualRate * 100.0;
    if (!std::isfinite(annualPercent)) {
        ReportInWords(RateTooHighSentence);
        return;
    }

    StartReport(months);
    BeginCalculatedData();
    AppendReportLine(
        wxString::Format(ValueRowFormat, "Annual Interest Rate", DecimalText(annualPercent, 3)));
    AppendReportLine(
        wxString::Format(ValueRowFormat, "Monthly Rate", DecimalText(monthlyRate * 100.0, 5)));
    AppendReportLine(TableClose);

    ReportExtras(monthlyPayment, loanAmount, annualRate, months);
}

void ReportExtras(double monthlyPayment, double principal, double annualRate, int months) {
    if (ShowLoanSummary) {
        ReportSummary(monthlyPayment, principal, annualRate, months);
    }
    if (ShowAmortization) {
        ReportAmortization(monthlyPayment, principal, annualRate, months);
    }
}

void ReportSummary(double monthlyPayment, double principal, double annualRate, int months) {
    const double totalPaid = monthlyPayment * months;
    const double totalInterest = totalPaid - principal;
    const double interestPercent = totalInterest * 100.0 / principal;
    const double averageInterest = totalInterest / months;
    const double averagePrincipal = principal / months;

    const wxString paymentText = MoneyText(monthlyPayment);
    const wxString principalText = MoneyText(principal);
    const wxString totalPaidText = MoneyText(totalPaid);
    const wxString totalInterestText = MoneyText(totalInterest);

    AppendHeading("Loan Summary");
    AppendReportLine(TableOpen);
    AppendReportLine(wxString::Format(Header2Format, "Parameter", "Value"));
    AppendReportLine(
        wxString::Format("<tr><td>%s</td><td>%s</td></tr>", "Principal", principalText));
    AppendReportLine(
        wxString::Format("<tr><td>%s</td><td>%s</td></tr>", "Monthly Payment", paymentText));
    AppendReportLine(wxString::Format("<tr><td>%s</td><td>%d</td></tr>", "Months", months));
    AppendReportLine(wxString::Format("<tr><td>%s %%</td><td>%s%%</td></tr>",
                                      "Annual Interest Rate", TwoDecimalText(annualRate * 100.0)));
    AppendReportLine(TableClose);

    AppendHeading("Detailed Calculations");
    AppendReportLine(TableOpen);
    AppendReportLine(wxString::Format(Header3Format, "Parameter", "Value", "Calculation"));
    AppendReportLine(wxString::Format("<tr><td>%s</td><td>%s</td><td>%s*%d</td></tr>",
                                      "Global Payment to Bank", totalPaidText, paymentText,
                                      months));
    AppendReportLine(wxString::Format("<tr><td>%s</td><td>%s</td><td>%s-%s</td></tr>",
                                      "Global Bank's Interest", totalInterestText, totalPaidText,
                                      principalText));
    AppendReportLine(wxString::Format("<tr><td>%s %%</td><td>%s%%</td><td>%s/%s</td></tr>",
                                      "Global Banks Interest Rate", MoneyText(interestPercent),
                                      totalInterestText, principalText));
    AppendReportLine(wxString::Format("<tr><td>%s</td><td>%s</td><td>%s/%d</td></tr>",
                                      "Average Interest each Month", MoneyText(averageInterest),
                                      totalInterestText, months));
    AppendReportLine(wxString::Format("<tr><td>%s</td><td>%s</td><td>%s/%d</td></tr>",
                                      "Average Principal each Month", MoneyText(averagePrincipal),
                                      principalText, months));
    AppendReportLine(TableClose);
}

void ReportAmortization(double monthlyPayment, double principal, double annualRate, int months) {
    AppendHeading("Amortization Table");
    AnnualHtml.clear();

    if (months > MaxScheduleMonths) {
        const wxString tooLong = ScheduleTooLongLine(months);
        AppendReportLine(tooLong);
        AppendAnnualLine(wxString::Format(HeadingFormat, "Annual Amortization Table"));
        AppendAnnualLine(tooLong);
        AppendReportLine(AnnualHtml);
        return;
    }

    AppendReportLine(TableOpen);
    AppendReportLine(wxString::Format(Header6Format, "Month", "Principal Paid", "Interest Paid",
                                      "Payment", "Total Interest", "Principal Balance"));

    double balance = principal;
    double totalInterest = 0.0;
    const double monthlyRate = MonthlyRate(annualRate);
    int year = 0;
    double yearInterest = 0.0;
    double yearPrincipal = 0.0;
    double yearEndBalance = principal;

    const int years = months > 0 ? months / 12 : 0;
    AnnualHtml.reserve(ScheduleTableChars + static_cast<size_t>(years) * ScheduleRowChars);
    AppendAnnualLine(wxString::Format(HeadingFormat, "Annual Amortization Table"));
    AppendAnnualLine(TableOpen);
    AppendAnnualLine(wxString::Format(Header6Format, "Year", "Principal Paid", "Interest Paid",
                                      "Payment", "Total Interest", "Principal Balance"));

    // The payment is the same every month and every year: format it once.
    const wxString paymentText = MoneyText(monthlyPayment);
    const wxString yearPaymentText = MoneyText(12.0 * monthlyPayment);

    // months <= MaxScheduleMonths here, so the counter cannot overflow.
    for (int month = 1; month <= months; ++month) {
        double interest = monthlyRate * balance;
        if (RoundToCents) {
            interest = RoundCents(interest);
        }
        const double principalPaid = monthlyPayment - interest;
        totalInterest += interest;
        balance -= principalPaid;
        AppendReportLine(wxString::Format(ScheduleRowFormat, month, MoneyText(principalPaid),
                                          MoneyText(interest), paymentText,
                                          MoneyText(totalInterest), MoneyText(balance)));

        yearInterest += interest;
        yearPrincipal += principalPaid;
        if (month % 12 == 0) {
            yearEndBalance -= yearPrincipal;
            ++year;
            AppendAnnualLine(wxString::Format(ScheduleRowFormat, year, MoneyText(yearPrincipal),
                                              MoneyText(yearInterest), yearPaymentText,
                                              MoneyText(totalInterest), MoneyText(yearEndBalance)));
            yearInterest = 0.0;
            yearPrincipal = 0.0;
        }
    }

    AppendReportLine(TableClose);
    AppendAnnualLine(TableClose);
    AppendReportLine(AnnualHtml);
}
