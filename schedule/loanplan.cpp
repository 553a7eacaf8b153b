// The lender's schedule of a loan plan: BuildSchedule's month, with the plan's prepayments,
// recasts and rate changes.
#include "loanplan.h"
#include "interestrule.h"
#include "planevents.h"

#include "loan.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The level payment that repays the balance over the months left at the annual rate,
// rounded to the cent as SolveLoan books a payment (LevelPaymentCents: exact in integers at
// a rate of 0): at least 0.01, at most MaxAmountCents.
Cents RecomputedPayment(Cents balance, double annualRate, int monthsLeft) {
    return std::clamp<Cents>(LevelPaymentCents(balance, annualRate, monthsLeft), 1, MaxAmountCents);
}

void Fail(Schedule& schedule, ScheduleStatus status) {
    schedule.status = status;
    schedule.rows.clear();
    schedule.totalPaid = 0;
    schedule.totalInterest = 0;
}

} // namespace

PlanSchedule BuildPlanSchedule(const LoanPlan& plan) {
    PlanSchedule result;
    Schedule& schedule = result.schedule;
    const LoanTerms& terms = plan.terms;
    schedule.terms = terms;
    schedule.status = CheckTerms(terms);
    if (schedule.status != ScheduleStatus::Ok) {
        return result;
    }
    const PlanEvents events(plan); // needs 1 <= terms.months <= MaxListedMonths
    const bool dated = plan.firstPayment.ok();

    double annualRate = terms.annualRate;
    InterestRule rule(annualRate);
    Cents payment = terms.payment;
    bool recast = false; // an extra was paid last month and the payment follows it
    schedule.rows.reserve(static_cast<std::size_t>(terms.months));
    Cents balance = terms.principal;
    for (int month = 1; month <= terms.months && balance > 0; ++month) {
        // A rate change first, so that a recast due now takes the new rate: one new payment.
        bool newPayment = recast;
        if (const RateChange* change = events.RateChangeAt(month)) {
            annualRate = change->annualRate;
            rule = InterestRule(annualRate);
            newPayment = true;
        }
        if (newPayment) {
            payment = RecomputedPayment(balance, annualRate, terms.months - month + 1);
        }
        ScheduleRow row;
        row.period = month;
        row.annualRate = annualRate;
        if (dated) {
            row.date = PaymentDate(plan.firstPayment, month);
        }
        // From here on BuildSchedule's month. |interest| <= MaxAmountCents and
        // 0 < balance <= MaxAmountCents: no overflow.
        if (!rule.Interest(balance, row.interest)) {
            Fail(schedule, ScheduleStatus::TooLarge);
            break;
        }
        // Not negative: every rate charged is above -100 % a month.
        const Cents owed = balance + row.interest;
        if (owed > MaxAmountCents) {
            Fail(schedule, ScheduleStatus::TooLarge);
            break;
        }
        if (month == terms.months || payment >= owed) {
            // The last payment: whatever is owed, so the balance ends at exactly 0.
            row.payment = owed;
            row.principal = balance;
            balance = 0;
        } else {
            row.payment = payment;
            row.principal = payment - row.interest;
            balance = owed - payment; // still above 0 here
            row.extra = std::min(events.ExtraAt(month), balance);
            balance -= row.extra;
        }
        recast = plan.effect == PrepaymentEffect::LowerPayment && row.extra > 0;
        // At most MaxListedMonths rows of amounts up to MaxAmountCents: the sums stay below
        // 2.4e17 cents.
        schedule.totalInterest += row.interest;
        schedule.totalPaid += row.payment + row.extra;
        row.totalInterest = schedule.totalInterest;
        row.balance = balance;
        schedule.rows.push_back(row);
    }
    if (schedule.status == ScheduleStatus::Ok) {
        result.notes = events.Notes(schedule.rows);
    }
    if (!dated && plan.firstPayment != std::chrono::year_month_day{}) {
        result.notes.insert(result.notes.begin(),
                            "The first payment date is not a calendar date: the payments have "
                            "no dates.");
    }
    return result;
}

std::string RepeatText(PrepaymentRepeat repeat, int everyMonths) {
    switch (repeat) {
    case PrepaymentRepeat::Once:
        return "once";
    case PrepaymentRepeat::EveryMonth:
        return "every month";
    case PrepaymentRepeat::EveryYear:
        return "every year";
    case PrepaymentRepeat::EveryNMonths:
        return everyMonths == 1 ? "every month"
                                : "every " + std::to_string(everyMonths) + " months";
    }
    return "repeated in an unknown way";
}
