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

// A level payment as SolveLoan books one (PeriodicLevelPaymentCents), at least 0.01, at
// most MaxAmountCents.
Cents Bounded(Cents payment) {
    return std::clamp<Cents>(payment, 1, MaxAmountCents);
}

// The monthly payment to the cent divided by 2 or 4, halves away from zero.
Cents Accelerated(Cents monthlyPayment, int divisor) {
    return Bounded((monthlyPayment + divisor / 2) / divisor);
}

// The payment that repays the balance over the payments left of the term at the annual
// rate: the level payment at the periodic rate, or accelerated the monthly level payment
// over the months left, divided (see loanplan.h).
Cents RecomputedPayment(const LoanPlan& plan, Cents balance, double annualRate, int paymentsLeft) {
    const int perYear = PaymentsPerYear(plan.frequency);
    const int divisor = AcceleratedDivisor(plan.frequency);
    if (divisor == 0) {
        return Bounded(PeriodicLevelPaymentCents(
            balance, PeriodicRate(annualRate, perYear, plan.compounding), paymentsLeft));
    }
    const int monthsLeft =
        std::clamp((paymentsLeft * 12 + perYear - 1) / perYear, 1, std::max(plan.terms.months, 1));
    return Accelerated(PeriodicLevelPaymentCents(
                           balance, PeriodicRate(annualRate, 12, plan.compounding), monthsLeft),
                       divisor);
}

// The regular payment the schedule starts with.
Cents FirstPayment(const LoanPlan& plan, int payments) {
    if (plan.compounding == Compounding::WithPayments) {
        if (plan.frequency == PaymentFrequency::Monthly) {
            return plan.terms.payment; // as booked
        }
        if (const int divisor = AcceleratedDivisor(plan.frequency)) {
            return Accelerated(plan.terms.payment, divisor);
        }
    }
    return RecomputedPayment(plan, plan.terms.principal, plan.terms.annualRate, payments);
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
    schedule.frequency = plan.frequency;
    schedule.status = CheckTerms(terms);
    const int perYear = PaymentsPerYear(plan.frequency);
    if (schedule.status == ScheduleStatus::Ok &&
        !PeriodicRateAllowed(terms.annualRate, perYear, plan.compounding)) {
        schedule.status = ScheduleStatus::RateTooLow;
    }
    if (schedule.status != ScheduleStatus::Ok) {
        return result;
    }
    // 1 <= terms.months <= MaxListedMonths: 1 <= payments <= MaxListedPayments.
    const int payments = PaymentsInMonths(terms.months, plan.frequency);
    const PaymentCalendar calendar(plan.firstPayment, plan.frequency);
    const PlanEvents events(plan, payments, calendar);

    double annualRate = terms.annualRate;
    InterestRule rule(annualRate, perYear, plan.compounding);
    Cents payment = FirstPayment(plan, payments);
    bool recast = false; // an extra was paid with the last payment and the payment follows it
    schedule.rows.reserve(static_cast<std::size_t>(payments));
    Cents balance = terms.principal;
    for (int number = 1; number <= payments && balance > 0; ++number) {
        // A rate change first, so that a recast due now takes the new rate: one new payment.
        bool newPayment = recast;
        if (const RateChange* change = events.RateChangeAt(number)) {
            annualRate = change->annualRate;
            rule = InterestRule(annualRate, perYear, plan.compounding);
            newPayment = true;
        }
        if (newPayment) {
            payment = RecomputedPayment(plan, balance, annualRate, payments - number + 1);
        }
        ScheduleRow row;
        row.period = number;
        row.annualRate = annualRate;
        row.date = calendar.Date(number); // not ok() when undated
        // From here on BuildSchedule's month. |interest| <= MaxAmountCents and
        // 0 < balance <= MaxAmountCents: no overflow.
        if (!rule.Interest(balance, row.interest)) {
            Fail(schedule, ScheduleStatus::TooLarge);
            break;
        }
        // Not negative: every rate charged is above -100 % a period.
        const Cents owed = balance + row.interest;
        if (owed > MaxAmountCents) {
            Fail(schedule, ScheduleStatus::TooLarge);
            break;
        }
        if (number == payments || payment >= owed) {
            // The last payment: whatever is owed, so the balance ends at exactly 0.
            row.payment = owed;
            row.principal = balance;
            balance = 0;
        } else {
            row.payment = payment;
            row.principal = payment - row.interest;
            balance = owed - payment; // still above 0 here
            row.extra = std::min(events.ExtraAt(number), balance);
            balance -= row.extra;
        }
        recast = plan.effect == PrepaymentEffect::LowerPayment && row.extra > 0;
        // At most MaxScheduleYears * 52 = 5,200 rows of amounts up to MaxAmountCents: the sums
        // stay below 1.1e18 cents.
        schedule.totalInterest += row.interest;
        schedule.totalPaid += row.payment + row.extra;
        row.totalInterest = schedule.totalInterest;
        row.balance = balance;
        schedule.rows.push_back(row);
    }
    if (schedule.status == ScheduleStatus::Ok) {
        result.notes = events.Notes(schedule.rows);
    }
    if (!calendar.Dated() && plan.firstPayment != std::chrono::year_month_day{}) {
        result.notes.insert(result.notes.begin(),
                            "The first payment date is not a calendar date: the payments have "
                            "no dates.");
    }
    return result;
}

std::string RepeatText(PrepaymentRepeat repeat, int everyMonths, PaymentFrequency frequency) {
    if (frequency != PaymentFrequency::Monthly) {
        // Each repetition steps through the payments (planevents.cpp): a year is a year's
        // payments.
        const auto payments = [](int count) {
            return count == 1 ? std::string("every payment")
                              : "every " + std::to_string(count) + " payments";
        };
        switch (repeat) {
        case PrepaymentRepeat::Once:
            return "once";
        case PrepaymentRepeat::EveryMonth:
            return payments(1);
        case PrepaymentRepeat::EveryYear:
            return payments(PaymentsPerYear(frequency));
        case PrepaymentRepeat::EveryNMonths:
            return payments(everyMonths);
        }
        return "repeated in an unknown way";
    }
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
