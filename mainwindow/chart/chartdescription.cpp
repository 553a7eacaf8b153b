#include "chartdescription.h"

#include "frequency.h"
#include "words.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <optional>
#include <system_error>

namespace {

std::optional<double> FirstFinite(const std::vector<double>& values) {
    const auto found =
        std::find_if(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
    return found == values.end() ? std::nullopt : std::optional<double>(*found);
}

std::optional<double> LastFinite(const std::vector<double>& values) {
    const auto found =
        std::find_if(values.rbegin(), values.rend(), [](double v) { return std::isfinite(v); });
    return found == values.rend() ? std::nullopt : std::optional<double>(*found);
}

// ", paid off in February 2032": the month of the last payment (payment `months` of a
// monthly loan) when payment 1 has a date.
std::string PayoffMonthText(const ChartData& data, long months) {
    if (data.lastPayment.ok()) {
        return ", paid off in " +
               words::MonthYearText(data.lastPayment.year() / data.lastPayment.month());
    }
    // Beyond the years a year_month holds no month is named.
    if (!data.firstPayment.ok() || months < 1 || months > 12L * 65536) {
        return {};
    }
    const std::chrono::year_month last =
        data.firstPayment.year() / data.firstPayment.month() + std::chrono::months(months - 1);
    if (!last.ok()) {
        return {};
    }
    return ", paid off in " + words::MonthYearText(last);
}

// "Balance falls from 100000.00 to 0.00 over 5 years, paid off in February 2032; with the
// extra payments it is paid off 6 months sooner."
std::string BalanceSentence(const ChartData& data) {
    const long payments = static_cast<long>(data.balance.size()) - 1;
    // The schedule's payoff time when given (PayoffMonths), else the months the payments span.
    const long months = data.payoffMonths >= 0 ? data.payoffMonths
                                               : MonthsOfPayments(payments, data.paymentsPerYear);
    const std::optional<double> first = FirstFinite(data.balance);
    const std::optional<double> last = LastFinite(data.balance);
    std::string text;
    if (!first || !last) {
        text = "Balance over " + TermText(months);
    } else if (*last < *first) {
        text = "Balance falls from " + AmountText(*first) + " to " + AmountText(*last) + " over " +
               TermText(months);
    } else if (*last > *first) {
        text = "Balance rises from " + AmountText(*first) + " to " + AmountText(*last) + " over " +
               TermText(months);
    } else {
        text = "Balance stays at " + AmountText(*first) + " over " + TermText(months);
    }
    if (last && *last == 0.0) {
        text += PayoffMonthText(data, payments);
    }
    if (!data.plainBalance.empty()) {
        const long plainMonths =
            data.payoffMonths >= 0
                ? months + data.monthsSooner
                : MonthsOfPayments(static_cast<long>(data.plainBalance.size()) - 1,
                                   data.paymentsPerYear);
        if (plainMonths > months) {
            text += "; with the extra payments it is paid off " + TermText(plainMonths - months) +
                    " sooner";
        } else if (plainMonths < months) {
            text += "; with the extra payments it is paid off " + TermText(months - plainMonths) +
                    " later";
        } else {
            text += "; the extra payments leave the term as it is";
        }
    }
    return text + ".";
}

std::string InterestText(double amount) {
    return std::isfinite(amount) ? AmountText(amount) : std::string("unknown");
}

// "year 3", or the calendar year ("2029") when payment 1 has a date.
std::string YearName(const ChartData& data, std::size_t year) {
    if (data.firstPayment.ok()) {
        return std::to_string(static_cast<long>(static_cast<int>(data.firstPayment.year())) +
                              static_cast<long>(year));
    }
    return "year " + std::to_string(year + 1);
}

// "Interest paid each year: 5519.05, 4417.63; 9936.68 in all." or, for a long loan,
// "Interest paid in year 1: 5966.59, year 2: ..., ..., year 30: 123.45; ... in all." With
// dates the years are calendar years: "Interest paid each year from 2027: ..." and
// "Interest paid in 2027: ..., 2028: ...".
std::string InterestSentence(const ChartData& data) {
    const std::vector<double>& yearInterest = data.yearInterest;
    double total = 0.0;
    for (const double year : yearInterest) {
        if (std::isfinite(year)) {
            total += year;
        }
    }
    const std::size_t years = yearInterest.size();
    std::string text;
    if (years <= static_cast<std::size_t>(MaxListedYears)) {
        text = data.firstPayment.ok() ? "Interest paid each year from " + YearName(data, 0) + ": "
                                      : std::string("Interest paid each year: ");
        for (std::size_t year = 0; year < years; ++year) {
            text += (year == 0 ? "" : ", ") + InterestText(yearInterest[year]);
        }
    } else {
        text = "Interest paid in " + YearName(data, 0) + ": " + InterestText(yearInterest[0]);
        for (std::size_t year = 1; year < 3; ++year) {
            text += ", " + YearName(data, year) + ": " + InterestText(yearInterest[year]);
        }
        text += ", ..., " + YearName(data, years - 1) + ": " + InterestText(yearInterest.back());
    }
    return text + "; " + AmountText(total) + " in all.";
}

} // namespace

std::string ChartName() {
    return "Chart of the balance and of each year's principal and interest";
}

std::string AmountText(double amount) {
    if (!std::isfinite(amount)) {
        return "unknown";
    }
    // Room for the longest finite double in fixed notation (309 digits, sign, point, two
    // decimals).
    char buffer[400];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, amount, std::chars_format::fixed, 2);
    if (error != std::errc()) {
        return "unknown";
    }
    std::string text(buffer, end);
    if (text == "-0.00") {
        return "0.00";
    }
    // Every amount of a loan: its cents (the digits without the point), written as the
    // windows write money.
    if (std::fabs(amount) < 1e15) {
        std::string digits = text;
        digits.erase(digits.size() - 3, 1);
        long long cents = 0;
        const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), cents);
        if (parsed.ec == std::errc() && parsed.ptr == digits.data() + digits.size()) {
            return words::MoneyText(cents);
        }
    }
    return text;
}

std::string TermText(long months) {
    months = std::max(months, 0L);
    const long years = months / 12;
    const long rest = months % 12;
    const auto count = [](long n, const char* one, const char* many) {
        return std::to_string(n) + " " + (n == 1 ? one : many);
    };
    if (years == 0) {
        return count(rest, "month", "months");
    }
    std::string text = count(years, "year", "years");
    if (rest != 0) {
        text += " " + count(rest, "month", "months");
    }
    return text;
}

std::string ChartDescription(const ChartData& data) {
    std::string text;
    if (!data.balance.empty()) {
        text = BalanceSentence(data);
    }
    if (!data.yearInterest.empty()) {
        text += (text.empty() ? "" : " ") + InterestSentence(data);
    }
    return text.empty() ? "No schedule." : text;
}
