#include "loanoutcome.h"

#include "workup.h"

#include <algorithm>

namespace {

// Whether the prepayment is paid every month from payment 1 on.
bool MonthlyFromTheStart(const Prepayment& prepayment, std::chrono::year_month_day firstPayment) {
    const bool everyMonth =
        prepayment.repeat == PrepaymentRepeat::EveryMonth ||
        (prepayment.repeat == PrepaymentRepeat::EveryNMonths && prepayment.everyMonths == 1);
    const int start = prepayment.start.date ? PaymentOnOrAfter(firstPayment, *prepayment.start.date)
                                            : prepayment.start.payment;
    return everyMonth && prepayment.amount > 0 && start == 1;
}

// The plan's extra principal of every month, as the first payment carries it (never more
// than what was left owing then).
Cents MonthlyExtra(const LoanPlan& plan, const ScheduleRow& first) {
    // Both terms of each sum are at most first.extra (at most MaxAmountCents), so no sum
    // overflows, however many and however large the entries.
    Cents planned = 0;
    for (const Prepayment& prepayment : plan.prepayments) {
        if (MonthlyFromTheStart(prepayment, plan.firstPayment)) {
            planned = std::min(first.extra, planned + std::min(prepayment.amount, first.extra));
        }
    }
    return planned;
}

// The regular payment charged from row `index` on: its own, or the one before it when it is
// the last row (which pays what is left owing).
Cents RegularPaymentFrom(const std::vector<ScheduleRow>& rows, std::size_t index) {
    return index + 1 < rows.size() || index == 0 ? rows[index].payment : rows[index - 1].payment;
}

// The same loan paid monthly, without prepayments: its plan (rate changes given by a payment
// number move to that payment's date, so that they fall on the same days).
LoanPlan MonthlyTwinPlan(const LoanPlan& plan) {
    LoanPlan twin = plan;
    twin.prepayments.clear();
    const PaymentCalendar calendar(plan.firstPayment, plan.frequency);
    for (RateChange& change : twin.rateChanges) {
        if (!change.from.date && calendar.Dated()) {
            const std::chrono::year_month_day date = calendar.Date(change.from.payment);
            if (date.ok()) {
                change.from.date = date;
            }
        }
    }
    twin.frequency = PaymentFrequency::Monthly;
    return twin;
}

LoanOutcome::AgainstMonthly AgainstMonthlyOf(const LoanWorkup& workup) {
    LoanOutcome::AgainstMonthly against;
    const Schedule& plain = workup.plain;
    if (workup.plan.frequency == PaymentFrequency::Monthly || plain.status != ScheduleStatus::Ok ||
        plain.rows.empty()) {
        return against;
    }
    const Schedule monthly = BuildPlanSchedule(MonthlyTwinPlan(workup.plan)).schedule;
    if (monthly.status != ScheduleStatus::Ok || monthly.rows.empty()) {
        return against;
    }
    against.shown = true;
    // Totals of listed schedules: below 1.1e18 cents each, so the difference fits.
    against.monthlyInterest = monthly.totalInterest;
    against.interestSaved = monthly.totalInterest - plain.totalInterest;
    against.monthsSooner =
        static_cast<long>(monthly.rows.size()) -
        MonthsOfPayments(static_cast<long>(plain.rows.size()), PaymentsPerYear(plain.frequency));
    against.monthlyPayoff = monthly.rows.back().date;
    return against;
}

} // namespace

LoanOutcome OutcomeOf(const LoanWorkup& workup) {
    LoanOutcome outcome;
    if (!workup.Ok()) {
        outcome.status = workup.solved.status;
        outcome.problem = ScheduleStatusText(workup.solved.status);
        return outcome;
    }
    const Schedule& schedule = workup.schedule;
    if (schedule.status != ScheduleStatus::Ok || schedule.rows.empty()) {
        // Terms the solver gave always list (BuildSchedule checks the same); kept for
        // safety, not reached.
        outcome.status =
            schedule.status == ScheduleStatus::Ok ? ScheduleStatus::TooLarge : schedule.status;
        outcome.problem = ScheduleStatusText(outcome.status);
        return outcome;
    }
    // What the plan and then the costs could not do, in the schedule window's words.
    outcome.notes = workup.notes;
    for (const CostProblem& problem : workup.costs.problems) {
        outcome.notes.push_back(problem.sentence);
    }

    const ScheduleRow& first = schedule.rows.front();
    outcome.amountBorrowed = schedule.terms.principal;
    outcome.annualRate = first.annualRate;
    outcome.frequency = schedule.frequency;
    for (size_t month = 1; month < schedule.rows.size(); ++month) {
        const ScheduleRow& row = schedule.rows[month];
        if (row.annualRate != schedule.rows[month - 1].annualRate) {
            outcome.laterRates.push_back(
                {row.annualRate, row.period, row.date, RegularPaymentFrom(schedule.rows, month)});
        }
    }
    outcome.regularPayment = RegularPaymentFrom(schedule.rows, 0);
    outcome.payment = AverageMonthly(outcome.regularPayment, schedule.frequency);
    outcome.extraEachPayment = MonthlyExtra(workup.plan, first);
    outcome.monthlyExtra = AverageMonthly(outcome.extraEachPayment, schedule.frequency);
    outcome.months = static_cast<int>(schedule.rows.size());
    outcome.firstPayment = workup.plan.firstPayment;
    outcome.payoff = schedule.rows.back().date;
    outcome.totalPaid = schedule.totalPaid;
    outcome.totalInterest = schedule.totalInterest;
    outcome.interestSaved = workup.plain.totalInterest - schedule.totalInterest;
    outcome.againstMonthly = AgainstMonthlyOf(workup);
    outcome.aprUs = workup.costs.aprUs;
    outcome.monthlyCost = workup.costs.monthly.total;
    outcome.balance.reserve(schedule.rows.size() + 1);
    outcome.balance.push_back(schedule.terms.principal);
    for (const ScheduleRow& row : schedule.rows) {
        outcome.balance.push_back(row.balance);
    }
    const PaymentCalendar calendar(workup.plan.firstPayment, schedule.frequency);
    const std::chrono::year_month_day closing = calendar.Date(0);
    if (closing.ok() && std::all_of(schedule.rows.begin(), schedule.rows.end(),
                                    [](const ScheduleRow& row) { return row.date.ok(); })) {
        outcome.balanceDates.reserve(schedule.rows.size() + 1);
        outcome.balanceDates.push_back(closing);
        for (const ScheduleRow& row : schedule.rows) {
            outcome.balanceDates.push_back(row.date);
        }
    }
    return outcome;
}

LoanOutcome EvaluateLoan(const LoanDocument& document,
                         std::chrono::year_month_day defaultFirstPayment) {
    const SolvedLoan solved = SolveDocument(document);
    if (solved.status != ScheduleStatus::Ok) {
        LoanWorkup failed;
        failed.solved = solved;
        return OutcomeOf(failed);
    }
    return OutcomeOf(WorkUpSolved(document, solved.terms, defaultFirstPayment));
}
