#include "costshtml.h"

#include "apr.h"
#include "loandocument.h"
#include "schedulehtml.h"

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

std::string DateText(const std::chrono::year_month_day& date) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return buffer;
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

} // namespace

bool AnyCostEntered(const CostEntries& entries) {
    for (const std::string* text :
         {&entries.pointsPercent, &entries.feesAtClosing, &entries.feesFinanced, &entries.homePrice,
          &entries.downPayment, &entries.propertyTaxYear, &entries.insuranceYear,
          &entries.duesMonth, &entries.pmiPercentYear}) {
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
    std::string text = "payment " + std::to_string(payment) + " (" + PayoffText(payment) + ")";
    if (static_cast<std::size_t>(payment) <= schedule.rows.size()) {
        const std::chrono::year_month_day& date =
            schedule.rows[static_cast<std::size_t>(payment) - 1].date;
        if (date.ok()) {
            text += ", " + DateText(date);
        }
    }
    return text;
}

std::vector<CostSection> CostSections(const CostSummary& summary, const Schedule& actual) {
    const MortgageInsurance& insurance = summary.mortgageInsurance;
    const MonthlyHousingCost& monthly = summary.monthly;
    const auto after = [&](int payment) {
        return insurance.charged ? "after " + PaymentMonthText(actual, payment) : None;
    };
    std::string paidInAll = None;
    if (insurance.charged) {
        paidInAll = CentsText(insurance.total) + " (" +
                    std::to_string(insurance.paymentsWithPremium) +
                    (insurance.paymentsWithPremium == 1 ? " payment)" : " payments)");
    }
    return {
        {"The loan",
         {
             {"Amount borrowed", CentsText(summary.amountBorrowed)},
             {"Amount financed", CentsText(summary.amountFinanced)},
             {"Finance charge", CentsText(summary.financeCharge)},
             {"Cash at closing", CentsText(summary.paidAtClosing)},
             {"APR (US, Regulation Z)", PercentText(summary.aprUs, AprDecimals), true},
             {"Effective rate (EU)", PercentText(summary.aprEu, AprDecimals), true},
             {"Loan-to-value", PercentText(summary.loanToValue, 2)},
         }},
        {"Each month",
         {
             {"Principal and interest", CentsText(monthly.principalAndInterest)},
             {"Property tax", CentsText(monthly.propertyTax)},
             {"Home insurance", CentsText(monthly.insurance)},
             {"Association dues", CentsText(monthly.dues)},
             {"Mortgage insurance", CentsText(monthly.mortgageInsurance)},
             {"Total a month", CentsText(monthly.total)},
         }},
        {"Mortgage insurance",
         {
             {"Cancel on request", after(insurance.mayCancel)},
             {"Ends by itself", after(insurance.endsByItself)},
             {"Paid in all", paidInAll},
         }},
    };
}

std::string BorrowedText(const CostSummary& summary) {
    if (summary.feesFinanced <= 0 || summary.amountBorrowed <= 0) {
        return {};
    }
    return "The loan amount includes " + CentsText(summary.feesFinanced) +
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
    return "APR (US, Regulation Z): the monthly rate at which the amount financed equals the "
           "present value of all the payments, times 12 (appendix J, actuarial method). "
           "Section 1026.22(a)(2) counts a lender's stated APR as accurate if it is \"not more "
           "than 1/8 of 1 percentage point above or below\" that rate for a regular loan (1/4 "
           "for an irregular one); shown here is the rate itself.\n"
           "Effective rate (EU): the yearly rate X at which the amount drawn equals the "
           "payments, each discounted by (1 + X) to the power of minus its time in years "
           "(annex I of directives 2008/48/EC and 2014/17/EU).\n"
           "Both count every payment of the schedule in cents, extras included; the amount "
           "financed (drawn) is the amount borrowed less the points and every fee.";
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
