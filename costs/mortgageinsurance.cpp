#include "mortgageinsurance.h"

#include <algorithm>

using namespace std::chrono;

namespace {

// The first payment after which the schedule's balance is at most numerator/denominator
// of the price (0: the amount borrowed already is). A complete schedule ends at 0, so for
// a price above 0 its last payment at the latest. Exact in integers: balance and price are
// at most MaxAmountCents (1e14) and the factors at most 50.
int FirstPaymentAtMost(const Schedule& schedule, Cents price, Cents numerator, Cents denominator) {
    const auto atMost = [&](Cents balance) { return balance * denominator <= price * numerator; };
    if (atMost(schedule.terms.principal)) {
        return 0;
    }
    for (std::size_t i = 0; i < schedule.rows.size(); ++i) {
        if (atMost(schedule.rows[i].balance)) {
            return static_cast<int>(i) + 1;
        }
    }
    return static_cast<int>(schedule.rows.size());
}

// The first day of the month after the midpoint of the contract's amortization period
// (4902(c), 4901(7)). The period is the contract's n payment periods, from the start of the
// first (payment 0 of the calendar: a month, half a month, 14 or 7 days before the first
// payment) to the last payment; halfway through them is the date of payment n / 2 for an
// even n, and for an odd n the day halfway from payment (n - 1) / 2 to the next one (an odd
// number of days between them: the earlier day, on which the half day falls). Not ok() for
// undated rows.
year_month_day FinalTermination(const Schedule& contract) {
    const std::size_t n = contract.rows.size();
    const year_month_day first = n > 0 ? contract.rows.front().date : year_month_day{};
    if (!first.ok()) {
        return {};
    }
    // Payment k's date (0: the start of the first period).
    const auto date = [&](std::size_t k) {
        return k == 0 ? PaymentCalendar(first, contract.frequency).Date(0)
                      : contract.rows[k - 1].date;
    };
    const year_month_day before = date(n / 2);
    const year_month_day after = n % 2 == 0 ? before : date(n / 2 + 1);
    if (!before.ok() || !after.ok()) {
        return {};
    }
    const sys_days from{before};
    const year_month_day midpoint{from + (sys_days{after} - from) / 2};
    const year_month next = midpoint.year() / midpoint.month() + months{1};
    return next / day{1};
}

// The payments of the contract due before `date` (its rows are in date order).
int PaymentsBefore(const Schedule& contract, year_month_day date) {
    const auto before = std::partition_point(
        contract.rows.begin(), contract.rows.end(),
        [&](const ScheduleRow& row) { return sys_days{row.date} < sys_days{date}; });
    return static_cast<int>(before - contract.rows.begin());
}

} // namespace

MortgageInsurance InsuranceMonths(Cents premium, Cents homePrice, const Schedule& contract,
                                  const Schedule& actual) {
    MortgageInsurance insurance;
    insurance.charged = true;
    insurance.premium = premium;
    // 4901(2): 80 % on the contract or on the actual payments, whichever first.
    insurance.mayCancel = std::min(FirstPaymentAtMost(actual, homePrice, 4, 5),
                                   FirstPaymentAtMost(contract, homePrice, 4, 5));
    // 4901(18): 78 % on the contract; 4901(7), 4902(c): the midpoint of its amortization.
    insurance.terminationDate = FirstPaymentAtMost(contract, homePrice, 39, 50);
    insurance.finalTermination = FinalTermination(contract);
    insurance.midpoint = insurance.finalTermination.ok()
                             ? PaymentsBefore(contract, insurance.finalTermination)
                             : static_cast<int>(contract.rows.size() / 2);
    insurance.endsByItself = std::min(insurance.terminationDate, insurance.midpoint);

    const int payoff = static_cast<int>(actual.rows.size());
    insurance.paymentsWithPremium = std::min(insurance.endsByItself, payoff);
    if (insurance.terminationDate <= insurance.midpoint && insurance.terminationDate <= payoff) {
        insurance.endedBy = InsuranceEnd::TerminationDate;
    } else if (insurance.midpoint <= payoff) {
        insurance.endedBy = InsuranceEnd::Midpoint;
    } else {
        insurance.endedBy = InsuranceEnd::Payoff;
    }
    insurance.paymentsUntilCancel = std::min(insurance.mayCancel, insurance.paymentsWithPremium);
    // At most MaxScheduleYears of premiums of at most MaxAmountCents a year (a rate of at
    // most 100 % a year, CheckCostInputs): 1e16.
    insurance.total = premium * insurance.paymentsWithPremium;
    insurance.totalUntilCancel = premium * insurance.paymentsUntilCancel;
    return insurance;
}
