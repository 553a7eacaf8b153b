#include "loanoutcome.h"

#include "workup.h"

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
    outcome.payment = AverageMonthly(first.payment, schedule.frequency);
    outcome.months = static_cast<int>(schedule.rows.size());
    outcome.firstPayment = workup.plan.firstPayment;
    outcome.payoff = schedule.rows.back().date;
    outcome.totalPaid = schedule.totalPaid;
    outcome.totalInterest = schedule.totalInterest;
    outcome.interestSaved = workup.plain.totalInterest - schedule.totalInterest;
    outcome.aprUs = workup.costs.aprUs;
    outcome.monthlyCost = workup.costs.monthly.total;
    outcome.balance.reserve(schedule.rows.size() + 1);
    outcome.balance.push_back(schedule.terms.principal);
    for (const ScheduleRow& row : schedule.rows) {
        outcome.balance.push_back(row.balance);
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
