#include "costshtml.h"

#include "apr.h"
#include "loandocument.h"
#include "schedulehtml.h"
#include "words.h"

#include <cmath>
#include <cstdio>
#include <optional>

namespace {

const char* const None = "none";

bool Blank(const std::string& text) {
    return text.find_first_not_of(" \t\n\v\f\r") == std::string::npos;
}

// A rate (fraction) as "6.287 %" with the given decimals; "none" where there is none.
std::string PercentText(double rate, int decimals) {
    const std::optional<std::string> text = AprText(rate, decimals);
    return text ? *text + " %" : None;
}

std::string Escaped(const std::string& text) {
    std::string html;
    for (const char c : text) {
        switch (c) {
        case '&':
            html += "&amp;";
            break;
        case '<':
            html += "&lt;";
            break;
        case '>':
            html += "&gt;";
            break;
        case '"':
            html += "&quot;";
            break;
        default:
            html += c;
        }
    }
    return html;
}

// The whole months from the start of the loan (one payment period before the first payment,
// the calendar's payment 0) to payment `payment` of a schedule paid other than monthly: by
// the dates when the rows have them (26 payments of 14 days: 11 months 28 days, so 11),
// else the months the payments span (MonthsOfPayments).
int MonthsToPayment(const Schedule& schedule, int payment) {
    using namespace std::chrono;
    const int perYear = PaymentsPerYear(schedule.frequency);
    const year_month_day first =
        schedule.rows.empty() ? year_month_day{} : schedule.rows.front().date;
    const PaymentCalendar calendar(first, schedule.frequency);
    const year_month_day start = calendar.Date(0);
    const year_month_day date = calendar.Date(payment);
    if (!start.ok() || !date.ok()) {
        return static_cast<int>(MonthsOfPayments(payment, perYear));
    }
    int months = (static_cast<int>(date.year()) - static_cast<int>(start.year())) * 12 +
                 static_cast<int>(static_cast<unsigned>(date.month())) -
                 static_cast<int>(static_cast<unsigned>(start.month()));
    if (date.day() < start.day()) {
        --months; // the month is not yet complete
    }
    return months;
}

} // namespace

bool AnyCostEntered(const CostEntries& entries) {
    for (const std::string* text :
         {&entries.pointsPercent, &entries.feesAtClosing, &entries.feesFinanced, &entries.homePrice,
          &entries.downPayment, &entries.propertyTaxYear, &entries.insuranceYear,
          &entries.duesMonth, &entries.pmiPercentYear, &entries.otherClosingCosts}) {
        if (!Blank(*text)) {
            return true;
        }
    }
    return false;
}

std::string PaymentMonthText(const Schedule& schedule, int payment) {
    if (payment <= 0) {
        return "closing";
    }
    // Monthly, payment k falls k months after the start; otherwise by the payments' dates.
    const int months = schedule.frequency == PaymentFrequency::Monthly
                           ? payment
                           : MonthsToPayment(schedule, payment);
    std::string text = "payment " + std::to_string(payment) + " (" + PayoffText(months) + ")";
    if (static_cast<std::size_t>(payment) <= schedule.rows.size()) {
        const std::chrono::year_month_day& date =
            schedule.rows[static_cast<std::size_t>(payment) - 1].date;
        if (date.ok()) {
            text += ", " + LocaleDateText(date);
        }
    }
    return text;
}

std::string InsuranceEndText(const MortgageInsurance& insurance, const Schedule& actual) {
    const char* what = nullptr;
    switch (insurance.endedBy) {
    case InsuranceEnd::NotCharged:
        return None;
    case InsuranceEnd::TerminationDate:
        what = "at 78 % of the original value on the original schedule";
        break;
    case InsuranceEnd::Midpoint:
        what = "at the midpoint of the amortization period";
        break;
    case InsuranceEnd::Payoff:
        what = "at the payoff";
        break;
    }
    return std::string(what) + ", after " + PaymentMonthText(actual, insurance.paymentsWithPremium);
}

std::vector<CostSection> CostSections(const CostSummary& summary, const Schedule& actual) {
    const MortgageInsurance& insurance = summary.mortgageInsurance;
    const MonthlyHousingCost& monthly = summary.monthly;
    // Paid other than monthly, the figures are what the payments take in an average month.
    const bool monthlyPaid = actual.frequency == PaymentFrequency::Monthly;
    std::string paidInAll = None;
    if (insurance.charged) {
        paidInAll = words::MoneyText(insurance.total) + " (" +
                    std::to_string(insurance.paymentsWithPremium) +
                    (insurance.paymentsWithPremium == 1 ? " payment)" : " payments)");
    }
    return {
        {"The loan",
         {
             {"Amount borrowed", words::MoneyText(summary.amountBorrowed)},
             {"Amount financed", words::MoneyText(summary.amountFinanced)},
             {"Finance charge", words::MoneyText(summary.financeCharge)},
             {"Cash at closing", words::MoneyText(summary.paidAtClosing)},
             {"APR (US, Regulation Z)", PercentText(summary.aprUs, AprDecimals), true},
             {"Effective rate (EU)", PercentText(summary.aprEu, AprDecimals), true},
             {"Your rate with this plan", PercentText(summary.rateWithPlan, AprDecimals), true},
             {"Loan-to-value", PercentText(summary.loanToValue, 2)},
         }},
        {monthlyPaid ? "Each month" : "In an average month",
         {
             {"Principal and interest", words::MoneyText(monthly.principalAndInterest)},
             {"Property tax", words::MoneyText(monthly.propertyTax)},
             {"Home insurance", words::MoneyText(monthly.insurance)},
             {"Association dues", words::MoneyText(monthly.dues)},
             {"Mortgage insurance", words::MoneyText(monthly.mortgageInsurance)},
             {"Total required", words::MoneyText(monthly.total)},
             {"Total with extra",
              monthly.extraPayment > 0 ? words::MoneyText(monthly.totalWithExtra) : None},
         }},
        {"Mortgage insurance",
         {
             {"Cancel on request",
              insurance.charged ? "after " + PaymentMonthText(actual, insurance.mayCancel) : None},
             {"Ends", InsuranceEndText(insurance, actual)},
             {"Paid in all", paidInAll},
         }},
    };
}

std::string BorrowedText(const CostSummary& summary) {
    if (summary.feesFinanced <= 0 || summary.amountBorrowed <= 0) {
        return {};
    }
    return "The loan amount includes " + words::MoneyText(summary.feesFinanced) +
           " of fees added to the loan; the payment repays it all at the same rate over the "
           "same months.";
}

std::string CostProblemsText(const CostSummary& summary) {
    std::string text;
    for (const CostProblem& problem : summary.problems) {
        text += problem.sentence + "\n";
    }
    return text;
}

std::string AprHelpText() {
    return "APR (US, Regulation Z): from the contract: its scheduled payments, the plan's "
           "rate changes included and prepayments never (12 CFR 1026.17(c)(1)), with the "
           "mortgage insurance premiums while the lender requires them (1026.4(b)(5)); the "
           "amount financed is the amount borrowed less the points and the lender's fees, paid "
           "at closing or added to the loan (1026.18(b)). It is the rate of one payment period "
           "(a month when paid monthly) at which the amount financed equals the present value "
           "of the payments, times the payments a year (appendix J, actuarial method). Section "
           "1026.22(a)(2) counts a lender's stated APR as accurate if it is \"not more than 1/8 of "
           "1 percentage point above or below\" that rate for "
           "a regular loan (1/4 for an irregular one); shown here is the rate itself. Other "
           "closing costs (title, appraisal, survey, notary, credit report) are not in it "
           "(1026.4(c)(7)).\n"
           "Effective rate (EU): the same amount and payments, the yearly rate X at which the "
           "amount equals the payments, each discounted by (1 + X) to the power of minus its "
           "time in years (directive 2014/17/EU, annex I; as in 2008/48/EC).\n"
           "Your rate with this plan: the same root times the payments a year over what you "
           "really receive (the amount financed less the other closing costs) and pay (the "
           "payments with your prepayments, the premiums until you may ask to cancel them).";
}

std::vector<CostLine> CostKeyLines(const CostSummary& summary, const Schedule& actual) {
    // Each key figure by its line's label on the Costs page, and its name in the summary.
    static const struct {
        const char* line;
        const char* name;
    } keys[] = {{"APR (US, Regulation Z)", "APR (US, Regulation Z)"},
                {"Effective rate (EU)", "Effective rate (EU)"},
                {"Total required", "Housing cost each month"},
                {"Ends", "Mortgage insurance ends"}};
    const std::vector<CostSection> sections = CostSections(summary, actual);
    std::vector<CostLine> lines;
    for (const auto& key : keys) {
        for (const CostSection& section : sections) {
            for (const CostLine& line : section.lines) {
                if (line.label == key.line) {
                    lines.push_back({key.name, line.value, line.apr});
                }
            }
        }
    }
    return lines;
}

std::string CostsHtml(const CostSummary& summary, const Schedule& actual) {
    std::string html = "<h3>Costs of the loan</h3>\n";
    const std::string borrowed = BorrowedText(summary);
    if (!borrowed.empty()) {
        html += "<p>" + Escaped(borrowed) + "</p>\n";
    }
    for (const CostSection& section : CostSections(summary, actual)) {
        html += "<h4>" + Escaped(section.title) + "</h4>\n<table cellpadding=\"2\">\n";
        for (const CostLine& line : section.lines) {
            html += "<tr><td>" + Escaped(line.label) + "</td><td align=\"right\">" +
                    Escaped(line.value) + "</td></tr>\n";
        }
        html += "</table>\n";
    }
    for (const CostProblem& problem : summary.problems) {
        html += "<p>" + Escaped(problem.sentence) + "</p>\n";
    }
    return html;
}
