#include "loanoutcome.h"

#include "costinputs.h"
#include "costshtml.h"
#include "costsummary.h"
#include "fieldconvert.h"
#include "loanplan.h"
#include "planentries.h"

#include <string_view>
#include <utility>

namespace {

// The main window's case choice: any index but these three is the Periods case.
constexpr int CasePayment = 0;
constexpr int CasePrincipal = 1;
constexpr int CaseRate = 3;

double Number(const std::string& text) {
    return NumberFromText(std::string_view(text));
}

int Months(const std::string& text) {
    return MonthsFromText(std::string_view(text));
}

// The fields the document's case reads, as the main window reads them on Calculate; the
// others stay 0, as they do there.
SolvedLoan SolveDocument(const LoanDocument& document) {
    LoanInputs inputs;
    switch (document.loanCase) {
    case CasePayment:
        inputs.months = Months(document.months);
        inputs.annualRatePercent = Number(document.ratePercent);
        inputs.loanAmount = Number(document.loanAmount);
        return SolveLoan(LoanCase::Payment, inputs);
    case CasePrincipal:
        inputs.months = Months(document.months);
        inputs.annualRatePercent = Number(document.ratePercent);
        inputs.payment = Number(document.payment);
        return SolveLoan(LoanCase::Principal, inputs);
    case CaseRate:
        inputs.months = Months(document.months);
        inputs.loanAmount = Number(document.loanAmount);
        inputs.payment = Number(document.payment);
        return SolveLoan(LoanCase::Rate, inputs);
    default:
        inputs.annualRatePercent = Number(document.ratePercent);
        inputs.loanAmount = Number(document.loanAmount);
        inputs.payment = Number(document.payment);
        return SolveLoan(LoanCase::Periods, inputs);
    }
}

void Append(std::vector<std::string>& notes, const std::vector<std::string>& more) {
    notes.insert(notes.end(), more.begin(), more.end());
}

} // namespace

LoanOutcome EvaluateLoan(const LoanDocument& document,
                         std::chrono::year_month_day defaultFirstPayment) {
    LoanOutcome outcome;
    const SolvedLoan solved = SolveDocument(document);
    if (solved.status != ScheduleStatus::Ok) {
        outcome.status = solved.status;
        outcome.problem = ScheduleStatusText(solved.status);
        return outcome;
    }

    // The costs, a bad field counting as none. The schedule is of the amount borrowed: with
    // fees added to the loan its payment is re-solved for the larger amount, unless that
    // loan has no schedule, in which case the fees count as none.
    const CostReading reading = ReadCostEntries(document.costs);
    CostInputs costInputs = reading.inputs;
    std::vector<std::string> costNotes;
    for (const CostProblem& problem : reading.problems) {
        costNotes.push_back(problem.sentence);
    }
    LoanTerms terms = BorrowedTerms(solved.terms, costInputs.loan);
    if (const ScheduleStatus borrowed = BuildSchedule(terms).status;
        borrowed != ScheduleStatus::Ok) {
        costNotes.push_back(FeesLeftOutText(borrowed));
        costInputs.loan.feesFinanced = 0;
        terms = solved.terms;
    }

    // The plan as the schedule window reads it; the same loan without prepayments beside it
    // (rate changes kept), for what the extras save.
    PlanReading planReading = PlanFromDocument(document, terms, defaultFirstPayment);
    const LoanPlan& plan = planReading.plan;
    Append(outcome.notes, planReading.problems);
    LoanPlan plainPlan = plan;
    plainPlan.prepayments.clear();
    Schedule plain = BuildPlanSchedule(plainPlan).schedule;
    if (plain.status != ScheduleStatus::Ok) {
        // The rate changes make amounts too large: the booked loan alone, dated.
        outcome.notes.push_back(ScheduleStatusText(plain.status));
        plainPlan.rateChanges.clear();
        plain = BuildPlanSchedule(plainPlan).schedule;
    }
    PlanSchedule planned = BuildPlanSchedule(plan);
    Schedule schedule;
    if (planned.schedule.status == ScheduleStatus::Ok) {
        schedule = std::move(planned.schedule);
        Append(outcome.notes, planned.notes);
    } else {
        if (plain.status == ScheduleStatus::Ok) {
            outcome.notes.push_back(ScheduleStatusText(planned.schedule.status));
        }
        schedule = plain;
    }
    if (schedule.status != ScheduleStatus::Ok || schedule.rows.empty()) {
        // Terms the solver gave always list (BuildSchedule checks the same); kept for
        // safety, not reached.
        outcome.status =
            schedule.status == ScheduleStatus::Ok ? ScheduleStatus::TooLarge : schedule.status;
        outcome.problem = ScheduleStatusText(outcome.status);
        outcome.notes.clear();
        return outcome;
    }

    CostSummary costs = SummarizeCosts(costInputs, schedule, plain);
    for (const CostProblem& problem : costs.problems) {
        costNotes.push_back(problem.sentence);
    }
    Append(outcome.notes, costNotes);

    const ScheduleRow& first = schedule.rows.front();
    outcome.amountBorrowed = schedule.terms.principal;
    outcome.annualRate = first.annualRate;
    outcome.payment = first.payment;
    outcome.months = static_cast<int>(schedule.rows.size());
    outcome.firstPayment = plan.firstPayment;
    outcome.payoff = schedule.rows.back().date;
    outcome.totalPaid = schedule.totalPaid;
    outcome.totalInterest = schedule.totalInterest;
    outcome.interestSaved = plain.totalInterest - schedule.totalInterest;
    outcome.aprUs = costs.aprUs;
    outcome.monthlyCost = costs.monthly.total;
    outcome.balance.reserve(schedule.rows.size() + 1);
    outcome.balance.push_back(schedule.terms.principal);
    for (const ScheduleRow& row : schedule.rows) {
        outcome.balance.push_back(row.balance);
    }
    return outcome;
}
