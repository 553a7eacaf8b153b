#include "workup.h"

#include "costentries.h"
#include "planentries.h"
#include "typedtext.h"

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

void Append(std::vector<std::string>& notes, const std::vector<std::string>& more) {
    notes.insert(notes.end(), more.begin(), more.end());
}

} // namespace

CaseReading ReadCase(const LoanDocument& document) {
    CaseReading reading;
    LoanInputs& inputs = reading.inputs;
    switch (document.loanCase) {
    case CasePayment:
        reading.loanCase = LoanCase::Payment;
        inputs.months = Months(document.months);
        inputs.annualRatePercent = Number(document.ratePercent);
        inputs.loanAmount = Number(document.loanAmount);
        break;
    case CasePrincipal:
        reading.loanCase = LoanCase::Principal;
        inputs.months = Months(document.months);
        inputs.annualRatePercent = Number(document.ratePercent);
        inputs.payment = Number(document.payment);
        break;
    case CaseRate:
        reading.loanCase = LoanCase::Rate;
        inputs.months = Months(document.months);
        inputs.loanAmount = Number(document.loanAmount);
        inputs.payment = Number(document.payment);
        break;
    default:
        reading.loanCase = LoanCase::Periods;
        inputs.annualRatePercent = Number(document.ratePercent);
        inputs.loanAmount = Number(document.loanAmount);
        inputs.payment = Number(document.payment);
        break;
    }
    return reading;
}

SolvedLoan SolveDocument(const LoanDocument& document) {
    const CaseReading reading = ReadCase(document);
    return SolveLoan(reading.loanCase, reading.inputs);
}

std::chrono::year_month_day FirstOfNextMonth(std::chrono::year_month_day today) {
    const std::chrono::year_month next = today.year() / today.month() + std::chrono::months{1};
    return next / 1;
}

std::string FeesLeftOutText(ScheduleStatus status) {
    std::string reason = ScheduleStatusText(status);
    if (!reason.empty() && reason[0] >= 'A' && reason[0] <= 'Z') {
        reason[0] = static_cast<char>(reason[0] - 'A' + 'a');
    }
    return "The fees added to the loan count as none: with them, " + reason;
}

Schedule MonthlyTwin(const LoanPlan& plan) {
    LoanPlan twin = plan;
    twin.prepayments.clear();
    twin.frequency = PaymentFrequency::Monthly;
    const PaymentCalendar calendar(plan.firstPayment, plan.frequency);
    const int perYear = PaymentsPerYear(plan.frequency);
    for (RateChange& change : twin.rateChanges) {
        if (change.from.date || plan.frequency == PaymentFrequency::Monthly) {
            continue;
        }
        if (calendar.Dated()) {
            // A payment number below 1 stays as it is (the plan notes it), as does one
            // beyond the calendar (after the last payment either way).
            const std::chrono::year_month_day date = change.from.payment >= 1
                                                         ? calendar.Date(change.from.payment)
                                                         : std::chrono::year_month_day{};
            if (date.ok()) {
                change.from.date = date;
            }
        } else if (change.from.payment >= 1) {
            change.from.payment =
                static_cast<int>(MonthsOfPayments(change.from.payment - 1L, perYear)) + 1;
        }
    }
    return BuildPlanSchedule(twin).schedule;
}

LoanWorkup WorkUp(const LoanDocument& document, std::chrono::year_month_day today) {
    const SolvedLoan solved = SolveDocument(document);
    if (solved.status != ScheduleStatus::Ok) {
        LoanWorkup workup;
        workup.solved = solved;
        return workup;
    }
    return WorkUpSolved(document, solved.terms, FirstOfNextMonth(today));
}

LoanWorkup WorkUpSolved(const LoanDocument& document, const LoanTerms& solved,
                        std::chrono::year_month_day defaultFirstPayment) {
    LoanWorkup workup;
    workup.solved = {ScheduleStatus::Ok, solved};

    // The costs, a bad field counting as none. The schedule is of the amount borrowed: with
    // fees added to the loan, its payment is re-solved for the larger amount, unless that
    // loan has no schedule, in which case the fees count as none.
    const CostReading costReading = ReadCostEntries(document.costs);
    CostInputs costInputs = costReading.inputs;
    std::vector<CostProblem> costProblems = costReading.problems;
    LoanTerms terms = BorrowedTerms(solved, costInputs.loan);
    if (costInputs.loan.feesFinanced > 0) {
        const ScheduleStatus status = BuildSchedule(terms).status;
        if (status != ScheduleStatus::Ok) {
            costProblems.push_back({CostField::FeesFinanced, FeesLeftOutText(status)});
            costInputs.loan.feesFinanced = 0;
            terms = solved;
        }
    }

    // The plan as typed; what cannot be read is left out and said. A first payment outside
    // the document's years is not used (the document keeps it).
    LoanDocument planned = document;
    if (planned.firstPayment && planned.firstPayment->ok() &&
        !InDocumentYears(*planned.firstPayment)) {
        workup.notes.push_back(
            "The first payment date is not a day from " + std::to_string(MinDocumentYear) + " to " +
            std::to_string(MaxDocumentYear) + ": the first day of next month is used.");
        planned.firstPayment.reset();
    }
    PlanReading reading = PlanFromDocument(planned, terms, defaultFirstPayment);
    workup.plan = std::move(reading.plan);
    Append(workup.notes, reading.problems);

    // The same loan without prepayments beside it (rate changes kept), for what the extras
    // save; a plan without prepayments is that loan already.
    PlanSchedule planSchedule = BuildPlanSchedule(workup.plan);
    LoanPlan plainPlan = workup.plan;
    plainPlan.prepayments.clear();
    workup.plain = workup.plan.prepayments.empty() ? planSchedule.schedule
                                                   : BuildPlanSchedule(plainPlan).schedule;
    if (workup.plain.status != ScheduleStatus::Ok) {
        // The rate changes make amounts too large: the booked loan alone, dated.
        workup.notes.push_back(ScheduleStatusText(workup.plain.status));
        plainPlan.rateChanges.clear();
        workup.plain = BuildPlanSchedule(plainPlan).schedule;
    }
    if (planSchedule.schedule.status == ScheduleStatus::Ok) {
        workup.schedule = std::move(planSchedule.schedule);
        Append(workup.notes, planSchedule.notes);
    } else {
        if (workup.plain.status == ScheduleStatus::Ok) {
            workup.notes.push_back(ScheduleStatusText(planSchedule.schedule.status));
        }
        workup.schedule = workup.plain;
    }

    if (workup.plan.frequency != PaymentFrequency::Monthly) {
        workup.monthly = MonthlyTwin(workup.plan);
    }

    workup.costs = SummarizeCosts(costInputs, workup.schedule, workup.plain);
    workup.costs.problems.insert(workup.costs.problems.begin(), costProblems.begin(),
                                 costProblems.end());
    return workup;
}
