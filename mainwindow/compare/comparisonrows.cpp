#include "comparisonrows.h"

#include "apr.h"
#include "chartdescription.h"
#include "schedulehtml.h"
#include "words.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <functional>
#include <optional>
#include <system_error>

namespace {

using namespace std::chrono;

// Which end of a row is best.
enum class Best { None, Lowest, Highest };

// One loan's cell: its text, and the number it is compared by (none: no value).
struct Cell {
    std::string text = NoValue;
    std::optional<double> key;
};

Cell AmountCell(Cents amount) {
    // Amounts of a listed schedule are at most about 2.4e17 cents in sum, so comparing
    // them as doubles can merge two that differ by a few cents only beyond 2^53 cents
    // (90 billion): none a schedule lists.
    return {words::MoneyText(amount), static_cast<double>(amount)};
}

Cell DateCell(const year_month_day& date) {
    if (!date.ok()) {
        return {};
    }
    return {LocaleDateText(date), static_cast<double>(sys_days(date).time_since_epoch().count())};
}

// The APR as stated, compared as stated: two loans whose rates state the same tie.
Cell AprCell(double apr) {
    const std::optional<std::string> text = AprText(apr);
    if (!text) {
        return {};
    }
    double stated = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), stated);
    if (error != std::errc() || end != text->data() + text->size()) {
        return {};
    }
    return {*text + " %", stated};
}

std::string Plural(int count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// The term: "30 years (360 payments)" monthly, "Biweekly, 26 a year: 638 payments" paid
// otherwise; compared by its length in months from the loan's start to its last payment
// (PayoffMonths), the rule the schedule window's "Paid off after" follows.
Cell TermCell(const LoanOutcome& loan) {
    const std::string payments = Plural(loan.months, "payment", "payments");
    if (loan.frequency == PaymentFrequency::Monthly) {
        return {TermText(loan.months) + " (" + payments + ")",
                static_cast<double>(loan.payoffMonths)};
    }
    return {FrequencyText(loan.frequency) + ": " + payments,
            static_cast<double>(loan.payoffMonths)};
}

// What leaves the account each month: the amount required plus the plan's extra principal
// of every month, compared by that sum, the parenthesis saying the extra: "2,196.20
// (1,896.20 + 300.00 extra a month)", or with sumOf false "2,596.20 (with 300.00 extra a
// month)".
Cell WithMonthlyExtra(Cents required, Cents extra, bool sumOf) {
    if (extra <= 0) {
        return AmountCell(required);
    }
    // Both are amounts of one month of a listed schedule (at most MaxAmountCents each).
    Cell cell = AmountCell(required + extra);
    cell.text += " (" + (sumOf ? words::MoneyText(required) + " + " : std::string("with ")) +
                 words::MoneyText(extra) + " extra a month)";
    return cell;
}

// The regular payment. Monthly: what leaves the account each month (WithMonthlyExtra);
// paid otherwise, the payment named by its frequency, then what it comes to in an average
// month, by which it is compared: "1,454.01 every 14 days; 3,150.36 average a month" (with
// an extra from payment 1: "1,554.01 every 14 days (1,454.01 + 100.00 extra); 3,366.69
// average a month"). Each later payment (with the same extra) follows with the year it
// starts ("; rises to 2,075.33 from 2032"), and the loan is compared by the highest of them: a
// payment that rises is not the lowest for its first years alone. inMixed: some other loan is not
// paid monthly, so a monthly one says "a month" too.
Cell PaymentCell(const LoanOutcome& loan, bool inMixed) {
    Cell cell;
    const bool monthly = loan.frequency == PaymentFrequency::Monthly;
    if (monthly && !inMixed) {
        cell = WithMonthlyExtra(loan.payment, loan.monthlyExtra, true);
    } else if (monthly) {
        // Both amounts of one month of a listed schedule (at most MaxAmountCents each).
        cell = AmountCell(loan.payment + loan.monthlyExtra);
        cell.text += " a month";
        if (loan.monthlyExtra > 0) {
            cell.text += " (" + words::MoneyText(loan.payment) + " + " +
                         words::MoneyText(loan.monthlyExtra) + " extra)";
        }
    } else {
        // Amounts of one payment of a listed schedule (at most MaxAmountCents each).
        const Cents paid = loan.regularPayment + loan.extraEachPayment;
        cell.text = words::MoneyText(paid);
        if (loan.extraEachPayment > 0) {
            cell.text += " (" + words::MoneyText(loan.regularPayment) + " + " +
                         words::MoneyText(loan.extraEachPayment) + " extra)";
        }
        cell.text += " " + PaidEveryText(loan.frequency) + "; " +
                     words::MoneyText(loan.payment + loan.monthlyExtra) + " average a month";
        cell.key = static_cast<double>(loan.payment + loan.monthlyExtra);
    }
    Cents before = loan.regularPayment;
    for (const LoanOutcome::RateFrom& change : loan.laterRates) {
        if (change.regularPayment == before) {
            continue;
        }
        cell.text += std::string("; ") + (change.regularPayment > before ? "rises" : "falls") +
                     " to " + words::MoneyText(change.regularPayment + loan.extraEachPayment) +
                     " from " +
                     (change.date.ok() ? std::to_string(static_cast<int>(change.date.year()))
                                       : "payment " + std::to_string(change.payment));
        const double average = static_cast<double>(
            AverageMonthly(change.regularPayment, loan.frequency) + loan.monthlyExtra);
        cell.key = std::max(*cell.key, average);
        before = change.regularPayment;
    }
    return cell;
}

// What paying at the loan's frequency saves against the same loan paid monthly: "saves
// 60,436.36 in interest, paid off 3 years 6 months sooner"; compared by the interest saved.
// No value for a monthly loan.
Cell AgainstMonthlyCell(const LoanOutcome& loan) {
    const LoanOutcome::AgainstMonthly& against = loan.againstMonthly;
    if (!against.shown) {
        return {};
    }
    Cell cell;
    cell.text = against.interestSaved >= 0
                    ? "saves " + words::MoneyText(against.interestSaved) + " in interest"
                    : "costs " + words::MoneyText(-against.interestSaved) + " more in interest";
    if (against.monthsSooner > 0) {
        cell.text += ", paid off " + TermText(against.monthsSooner) + " sooner";
    } else if (against.monthsSooner < 0) {
        cell.text += ", paid off " + TermText(-against.monthsSooner) + " later";
    } else {
        cell.text += ", paid off in as many months";
    }
    cell.key = static_cast<double>(against.interestSaved);
    return cell;
}

// The first month's rate, then each change with the year of its first payment (the payment
// number for undated rows): "6.5 %; 7.5 % from 2032".
std::string RatesText(const LoanOutcome& loan) {
    std::string text = words::PercentText(loan.annualRate);
    for (const LoanOutcome::RateFrom& change : loan.laterRates) {
        text += "; " + words::PercentText(change.annualRate) + " from " +
                (change.date.ok() ? std::to_string(static_cast<int>(change.date.year()))
                                  : "payment " + std::to_string(change.payment));
    }
    return text;
}

struct RowSpec {
    const char* label;
    Best best;
    std::function<Cell(const LoanOutcome&)> cell; // for a loan with a schedule
};

// inMixed: some loan is not paid monthly; the payment row is then "Payment".
std::vector<RowSpec> RowSpecs(bool inMixed) {
    return {
        {"Amount borrowed", Best::None,
         [](const LoanOutcome& loan) { return AmountCell(loan.amountBorrowed); }},
        {"Interest rate", Best::None,
         [](const LoanOutcome& loan) {
             return Cell{RatesText(loan), {}};
         }},
        {inMixed ? "Payment" : "Monthly payment", Best::Lowest,
         [inMixed](const LoanOutcome& loan) { return PaymentCell(loan, inMixed); }},
        {"Term", Best::Lowest, TermCell},
        {"Payoff date", Best::Lowest,
         [](const LoanOutcome& loan) { return DateCell(loan.payoff); }},
        {"Total paid", Best::Lowest,
         [](const LoanOutcome& loan) { return AmountCell(loan.totalPaid); }},
        {"Total interest", Best::Lowest,
         [](const LoanOutcome& loan) { return AmountCell(loan.totalInterest); }},
        {"Interest saved by extras", Best::Highest,
         [](const LoanOutcome& loan) { return AmountCell(loan.interestSaved); }},
        {"Against monthly payments", Best::Highest, AgainstMonthlyCell},
        {"APR (US)", Best::Lowest, [](const LoanOutcome& loan) { return AprCell(loan.aprUs); }},
        {"Monthly housing cost", Best::Lowest,
         [](const LoanOutcome& loan) {
             return WithMonthlyExtra(loan.monthlyCost, loan.monthlyExtra, false);
         }},
    };
}

// Marks the best keys of the row: at least two values that are not all the same.
std::vector<bool> BestOf(const std::vector<Cell>& cells, Best best) {
    std::vector<bool> marks(cells.size(), false);
    std::optional<double> lowest;
    std::optional<double> highest;
    for (const Cell& cell : cells) {
        if (cell.key) {
            lowest = lowest ? std::min(*lowest, *cell.key) : *cell.key;
            highest = highest ? std::max(*highest, *cell.key) : *cell.key;
        }
    }
    if (best == Best::None || !lowest || *lowest == *highest) {
        return marks;
    }
    const double target = best == Best::Lowest ? *lowest : *highest;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        marks[i] = cells[i].key && *cells[i].key == target;
    }
    return marks;
}

std::string Joined(const std::vector<std::string>& sentences) {
    std::string text;
    for (const std::string& sentence : sentences) {
        text += (text.empty() ? "" : " ") + sentence;
    }
    return text;
}

// "August 2026"; NoValue for a date that is not one.
std::string MonthText(const year_month_day& date) {
    return date.ok() ? words::MonthYearText(date.year() / date.month()) : std::string(NoValue);
}

} // namespace

std::vector<ComparisonRow> ComparisonRows(const std::vector<LoanOutcome>& loans) {
    std::vector<ComparisonRow> rows;
    const bool inMixed = std::any_of(loans.begin(), loans.end(), [](const LoanOutcome& loan) {
        return loan.status == ScheduleStatus::Ok && loan.frequency != PaymentFrequency::Monthly;
    });
    for (const RowSpec& spec : RowSpecs(inMixed)) {
        std::vector<Cell> cells;
        bool anyValue = false;
        for (const LoanOutcome& loan : loans) {
            cells.push_back(loan.status == ScheduleStatus::Ok ? spec.cell(loan) : Cell{});
            anyValue = anyValue || cells.back().text != NoValue;
        }
        if (!anyValue) {
            continue;
        }
        ComparisonRow row{spec.label, {}, BestOf(cells, spec.best)};
        for (const Cell& cell : cells) {
            row.values.push_back(cell.text);
        }
        rows.push_back(std::move(row));
    }

    ComparisonRow notes{"Notes", {}, std::vector<bool>(loans.size(), false)};
    bool anyNote = false;
    for (const LoanOutcome& loan : loans) {
        const std::string text =
            loan.status == ScheduleStatus::Ok ? Joined(loan.notes) : loan.problem;
        anyNote = anyNote || !text.empty();
        notes.values.push_back(text.empty() ? "none" : text);
    }
    if (anyNote) {
        rows.push_back(std::move(notes));
    }
    return rows;
}

std::string MarkedValue(const ComparisonRow& row, std::size_t loan) {
    if (loan >= row.values.size()) {
        return {};
    }
    const bool best = loan < row.best.size() && row.best[loan];
    return best ? row.values[loan] + " (best)" : row.values[loan];
}

std::string BalancesDescription(const std::vector<std::string>& names,
                                const std::vector<LoanOutcome>& loans) {
    const std::size_t count = std::min(names.size(), loans.size());
    if (count == 0) {
        return "No loans to compare.";
    }
    std::string text =
        "Balance of " + Plural(static_cast<int>(count), "loan", "loans") + " over time.";
    for (std::size_t i = 0; i < count; ++i) {
        const LoanOutcome& loan = loans[i];
        text += " " + names[i] + ": ";
        if (loan.status != ScheduleStatus::Ok || loan.balance.empty()) {
            text += "no schedule.";
            continue;
        }
        text += "from " + words::MoneyText(loan.balance.front()) + " in " +
                MonthText(loan.firstPayment) + " to " + words::MoneyText(loan.balance.back()) +
                " in " + MonthText(loan.payoff) + ", " +
                Plural(loan.months, "payment", "payments") + ".";
    }
    return text;
}

std::vector<BalanceSeries> BalanceSeriesOf(const std::vector<std::string>& names,
                                           const std::vector<LoanOutcome>& loans) {
    std::vector<BalanceSeries> series;
    for (std::size_t i = 0; i < names.size() && i < loans.size(); ++i) {
        const LoanOutcome& loan = loans[i];
        if (loan.status != ScheduleStatus::Ok || loan.balance.empty() ||
            loan.balanceDates.size() != loan.balance.size()) {
            continue;
        }
        BalanceSeries line;
        line.name = names[i];
        for (std::size_t k = 0; k < loan.balance.size(); ++k) {
            line.months.push_back(MonthsOnCalendar(loan.balanceDates[k]));
            line.balance.push_back(static_cast<double>(loan.balance[k]) / 100.0);
        }
        series.push_back(std::move(line));
    }
    return series;
}
