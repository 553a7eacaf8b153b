#include "report.h"

#include "loan.h"
#include "reportbytes.h"

#include <climits>
#include <cmath>
#include <string>

wxString ReportHtml;
wxString AnnualHtml;

namespace {

using namespace reportbytes;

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

// The lines being written, in bytes: every character the writers write is ASCII (the
// formats above, digits, signs, periods and the sentences). Widened into ReportHtml once
// per writer by Flush. Kept from report to report, so that their room is allocated once.
std::string Pending;
std::string PendingAnnual;

// Pending widened onto the end of ReportHtml, and emptied.
void Flush() {
    if (!Pending.empty()) {
        AppendWidened(ReportHtml, Pending);
        Pending.clear();
    }
}

// Empties ReportHtml for a new report and makes room for all of it.
void StartReport(int months) {
    ReportHtml.clear();
    Pending.clear();
    size_t chars = CalculatedDataChars;
    if (ShowLoanSummary) {
        chars += SummaryChars;
    }
    if (ShowAmortization) {
        chars += ScheduleChars(months);
    }
    Pending.reserve(chars);
}

void PutHeading(std::string& out, const char* title) {
    Line(out, HeadingFormat, title);
}

// Heading, table opening and header row of the Calculated Data section.
void BeginCalculatedData() {
    PutHeading(Pending, "Calculated Data");
    PutLine(Pending, TableOpen);
    Line(Pending, Header3Format, "Parameter", "Value", "Calculation");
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
    Line(Pending, SentenceRowFormat, sentence);
    PutLine(Pending, TableClose);
    Flush();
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
    const std::string interestText = Money(firstInterest);

    BeginCalculatedData();
    Line(Pending, ValueRowFormat, "Monthly Payment", Money(payment).c_str());
    Line(Pending, ValueRowFormat, "First Month's Interest", interestText.c_str());
    std::string message;
    if (payment > firstInterest) {
        Line(message,
             "This monthly payment does not repay the loan within %d months, the longest "
             "term the calculator counts.",
             INT_MAX);
    } else {
        Line(message,
             "This monthly payment does not repay the loan: a payment "
             "must be more than the first month's interest, %s.",
             interestText.c_str());
    }
    message.pop_back(); // the line's "\n"
    Line(Pending, SentenceRowFormat, message.c_str());
    PutLine(Pending, TableClose);
    Flush();
}

// Replaces a schedule table that would be too long to read or to lay out.
void PutScheduleTooLong(std::string& out, int months) {
    Line(out,
         "<p>The schedule of %d months is too long to list: the tables "
         "show loans of up to %d months.</p>",
         months, MaxScheduleMonths);
}

void WriteSummary(std::string& out, double monthlyPayment, double principal, double annualRate,
                  int months) {
    const double totalPaid = monthlyPayment * months;
    const double totalInterest = totalPaid - principal;
    const double interestPercent = totalInterest * 100.0 / principal;
    const double averageInterest = totalInterest / months;
    const double averagePrincipal = principal / months;

    const std::string paymentText = Money(monthlyPayment);
    const std::string principalText = Money(principal);
    const std::string totalPaidText = Money(totalPaid);
    const std::string totalInterestText = Money(totalInterest);

    PutHeading(out, "Loan Summary");
    PutLine(out, TableOpen);
    Line(out, Header2Format, "Parameter", "Value");
    Line(out, "<tr><td>%s</td><td>%s</td></tr>", "Principal", principalText.c_str());
    Line(out, "<tr><td>%s</td><td>%s</td></tr>", "Monthly Payment", paymentText.c_str());
    Line(out, "<tr><td>%s</td><td>%d</td></tr>", "Months", months);
    Line(out, "<tr><td>%s %%</td><td>%s%%</td></tr>", "Annual Interest Rate",
         Decimal(annualRate * 100.0, 2).c_str());
    PutLine(out, TableClose);

    PutHeading(out, "Detailed Calculations");
    PutLine(out, TableOpen);
    Line(out, Header3Format, "Parameter", "Value", "Calculation");
    Line(out, "<tr><td>%s</td><td>%s</td><td>%s*%d</td></tr>", "Global Payment to Bank",
         totalPaidText.c_str(), paymentText.c_str(), months);
    Line(out, "<tr><td>%s</td><td>%s</td><td>%s-%s</td></tr>", "Global Bank's Interest",
         totalInterestText.c_str(), totalPaidText.c_str(), principalText.c_str());
    Line(out, "<tr><td>%s %%</td><td>%s%%</td><td>%s/%s</td></tr>", "Global Banks Interest Rate",
         Money(interestPercent).c_str(), totalInterestText.c_str(), principalText.c_str());
    Line(out, "<tr><td>%s</td><td>%s</td><td>%s/%d</td></tr>", "Average Interest each Month",
         Money(averageInterest).c_str(), totalInterestText.c_str(), months);
    Line(out, "<tr><td>%s</td><td>%s</td><td>%s/%d</td></tr>", "Average Principal each Month",
         Money(averagePrincipal).c_str(), principalText.c_str(), months);
    PutLine(out, TableClose);
}

// One row of ScheduleRowFormat: the number and five amounts, the payment as text already.
void PutScheduleRow(std::string& out, int number, double principalPaid, double interest,
                    const std::string& paymentText, double totalInterest, double balance) {
    static const char cell[] = "</td><td align=\"right\">";
    Put(out, "<tr><td align=\"right\">");
    PutInt(out, number);
    Put(out, cell);
    PutMoney(out, principalPaid);
    Put(out, cell);
    PutMoney(out, interest);
    Put(out, cell);
    out += paymentText;
    Put(out, cell);
    PutMoney(out, totalInterest);
    Put(out, cell);
    PutMoney(out, balance);
    PutLine(out, "</td></tr>");
}

// The annual table is collected in PendingAnnual and set as AnnualHtml at the end.
void WriteAmortization(std::string& out, double monthlyPayment, double principal, double annualRate,
                       int months) {
    PutHeading(out, "Amortization Table");
    std::string& annual = PendingAnnual;
    annual.clear();

    if (months > MaxScheduleMonths) {
        std::string tooLong;
        PutScheduleTooLong(tooLong, months);
        out += tooLong;
        PutHeading(annual, "Annual Amortization Table");
        annual += tooLong;
        AnnualHtml.clear();
        AppendWidened(AnnualHtml, annual);
        PutLine(out, annual.c_str());
        return;
    }

    PutLine(out, TableOpen);
    Line(out, Header6Format, "Month", "Principal Paid", "Interest Paid", "Payment",
         "Total Interest", "Principal Balance");

    double balance = principal;
    double totalInterest = 0.0;
    const double monthlyRate = MonthlyRate(annualRate);
    int year = 0;
    double yearInterest = 0.0;
    double yearPrincipal = 0.0;
    double yearEndBalance = principal;

    const int years = months > 0 ? months / 12 : 0;
    annual.reserve(ScheduleTableChars + static_cast<size_t>(years) * ScheduleRowChars);
    out.reserve(out.size() + ScheduleChars(months));
    PutHeading(annual, "Annual Amortization Table");
    PutLine(annual, TableOpen);
    Line(annual, Header6Format, "Year", "Principal Paid", "Interest Paid", "Payment",
         "Total Interest", "Principal Balance");

    // The payment is the same every month and every year: format it once.
    const std::string paymentText = Money(monthlyPayment);
    const std::string yearPaymentText = Money(12.0 * monthlyPayment);

    // months <= MaxScheduleMonths here, so the counter cannot overflow.
    for (int month = 1; month <= months; ++month) {
        double interest = monthlyRate * balance;
        if (RoundToCents) {
            interest = RoundCents(interest);
        }
        const double principalPaid = monthlyPayment - interest;
        totalInterest += interest;
        balance -= principalPaid;
        PutScheduleRow(out, month, principalPaid, interest, paymentText, totalInterest, balance);

        yearInterest += interest;
        yearPrincipal += principalPaid;
        if (month % 12 == 0) {
            yearEndBalance -= yearPrincipal;
            ++year;
            PutScheduleRow(annual, year, yearPrincipal, yearInterest, yearPaymentText,
                           totalInterest, yearEndBalance);
            yearInterest = 0.0;
            yearPrincipal = 0.0;
        }
    }

    PutLine(out, TableClose);
    PutLine(annual, TableClose);
    AnnualHtml.clear();
    AppendWidened(AnnualHtml, annual);
    out += annual;
    out += '\n';
}

void WriteExtras(double monthlyPayment, double principal, double annualRate, int months) {
    if (ShowLoanSummary) {
        WriteSummary(Pending, monthlyPayment, principal, annualRate, months);
    }
    if (ShowAmortization) {
        WriteAmortization(Pending, monthlyPayment, principal, annualRate, months);
    }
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
    Line(Pending, ValueRowFormat, "Monthly payment", Money(payment).c_str());
    PutLine(Pending, TableClose);

    WriteExtras(payment, loanAmount, annualRate, months);
    Flush();
}

void ReportPrincipal(double monthlyPayment, double annualRatePercent, int months) {
    StartReport(months);
    const double annualRate = annualRatePercent / 100.0;
    const double monthlyRate = MonthlyRate(annualRate);
    const double principal = CalcPrincipal(monthlyPayment, monthlyRate, months);

    BeginCalculatedData();
    Line(Pending, ValueRowFormat, "Loan Amount", Money(principal).c_str());
    PutLine(Pending, TableClose);

    WriteExtras(monthlyPayment, principal, annualRate, months);
    Flush();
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
    Line(Pending, ValueRowFormat, "Estimated Months", Decimal(estimate, 2).c_str());
    Line(Pending, "<tr><td>%s</td><td>%d</td><td>&nbsp;</td></tr>", "Months", months);
    Line(Pending, "<tr><td>%s</td><td>%s</td><td>%d/12</td></tr>", "Years",
         Decimal(years, 2).c_str(), months);
    Line(Pending, "<tr><td>%s</td><td>%s</td><td></td></tr>", "Adjusted Monthly Payment",
         Money(payment).c_str());
    PutLine(Pending, TableClose);

    WriteExtras(payment, loanAmount, annualRate, months);
    Flush();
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
    Line(Pending, ValueRowFormat, "Annual Interest Rate", Decimal(annualPercent, 3).c_str());
    Line(Pending, ValueRowFormat, "Monthly Rate", Decimal(monthlyRate * 100.0, 5).c_str());
    PutLine(Pending, TableClose);

    WriteExtras(monthlyPayment, loanAmount, annualRate, months);
    Flush();
}

void ReportExtras(double monthlyPayment, double principal, double annualRate, int months) {
    Flush();
    WriteExtras(monthlyPayment, principal, annualRate, months);
    Flush();
}

void ReportSummary(double monthlyPayment, double principal, double annualRate, int months) {
    Flush();
    WriteSummary(Pending, monthlyPayment, principal, annualRate, months);
    Flush();
}

void ReportAmortization(double monthlyPayment, double principal, double annualRate, int months) {
    Flush();
    WriteAmortization(Pending, monthlyPayment, principal, annualRate, months);
    Flush();
}
