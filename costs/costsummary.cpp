#include "costsummary.h"

#include "apr.h"
#include "loan.h"

#include <algorithm>
#include <limits>

namespace {

// The first payment after which the schedule's balance is at most numerator/denominator
// of the price (0: the amount borrowed already is; -1: never, which a complete schedule,
// ending at 0, does not give for a price above 0). Exact in integers: balance and price are at most
// MaxAmountCents (1e14) and the factors at most 50.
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
    return -1;
}

// A year's amount / 12, to the cent, halves away from zero (amount from 0 to
// MaxAmountCents).
Cents MonthlyShare(Cents yearly) {
    return (yearly + 6) / 12;
}

// A schedule with rows that repay the loan: the balance ends at 0.
bool Complete(const Schedule& schedule) {
    return schedule.status == ScheduleStatus::Ok && !schedule.rows.empty() &&
           schedule.terms.principal > 0 && schedule.terms.principal <= MaxAmountCents &&
           schedule.rows.back().balance == 0;
}

} // namespace

Cents AmountBorrowed(Cents loan, const LoanCosts& costs) {
    if (loan <= 0) {
        return loan; // no loan, whatever the fees: the schedule says so
    }
    const Cents fees = std::clamp<Cents>(costs.feesFinanced, 0, MaxAmountCents);
    return std::min(std::min(loan, MaxAmountCents + 1) + fees, MaxAmountCents + 1);
}

LoanTerms BorrowedTerms(const LoanTerms& loan, const LoanCosts& costs) {
    if (costs.feesFinanced <= 0 || loan.principal <= 0 || loan.months < 1) {
        return loan; // nothing added, or no loan to add it to: the schedule says so
    }
    LoanTerms borrowed = loan;
    borrowed.principal = AmountBorrowed(loan.principal, costs);
    // ToCents answers not-a-number with 0 and saturates beyond 64 bits of cents; the
    // schedule then says why it has no rows.
    borrowed.payment = ToCents(CalcPayment(static_cast<double>(borrowed.principal) / 100.0,
                                           MonthlyRate(loan.annualRate), loan.months));
    return borrowed;
}

CostSummary SummarizeCosts(const CostInputs& typed, const Schedule& actual,
                           const Schedule& original) {
    CostSummary summary;
    summary.problems = CheckCostInputs(typed);
    const CostInputs inputs = WithoutBadFields(typed, summary.problems);
    const LoanCosts& loan = inputs.loan;
    const HomeCosts& home = inputs.home;
    const bool complete = Complete(actual);

    // The loan: every amount here is from 0 to MaxAmountCents, so no sum or difference
    // comes near the limits of 64 bits.
    summary.amountBorrowed = complete ? actual.terms.principal : 0;
    summary.feesFinanced = loan.feesFinanced;
    summary.feesAtClosing = loan.feesAtClosing;
    summary.loan = std::max<Cents>(summary.amountBorrowed - loan.feesFinanced, 0);
    summary.points = PercentOfCents(summary.loan, MicroPercent(loan.pointsPercent));
    summary.amountFinanced =
        summary.amountBorrowed - summary.points - loan.feesAtClosing - loan.feesFinanced;
    summary.totalOfPayments = complete ? actual.totalPaid : 0;
    summary.financeCharge = summary.totalOfPayments - summary.amountFinanced;
    summary.paidAtClosing = home.downPayment + summary.points + loan.feesAtClosing;

    summary.aprUs = std::numeric_limits<double>::quiet_NaN();
    summary.aprEu = summary.aprUs;
    if (!complete) {
        summary.problems.push_back({CostField::Apr, "The loan has no schedule, so it has no APR."});
    } else if (summary.amountFinanced <= 0) {
        summary.problems.push_back(
            {CostField::Apr, "The points and fees take up the whole loan, so there is no APR."});
    } else {
        const std::vector<Cents> payments = PaymentStream(actual);
        summary.aprUs = AprUs(summary.amountFinanced, payments);
        summary.aprEu = AprEu(summary.amountFinanced, payments);
    }

    // The home.
    summary.loanToValue =
        home.homePrice > 0 && complete
            ? static_cast<double>(summary.amountBorrowed) / static_cast<double>(home.homePrice)
            : std::numeric_limits<double>::quiet_NaN();
    MortgageInsurance& insurance = summary.mortgageInsurance;
    if (home.pmiPercentYear > 0 && home.homePrice > 0) {
        if (!complete || !Complete(original)) {
            summary.problems.push_back(
                {CostField::MortgageInsurance,
                 "The loan has no schedule, so the months of mortgage insurance are unknown."});
        } else {
            insurance.charged = true;
            insurance.premium =
                PercentOfCents(summary.amountBorrowed, MicroPercent(home.pmiPercentYear), 12);
            insurance.mayCancel = std::min(FirstPaymentAtMost(actual, home.homePrice, 4, 5),
                                           FirstPaymentAtMost(original, home.homePrice, 4, 5));
            insurance.endsByItself = FirstPaymentAtMost(original, home.homePrice, 39, 50);
            insurance.paymentsWithPremium =
                std::min(insurance.endsByItself, static_cast<int>(actual.rows.size()));
            insurance.total = insurance.premium * insurance.paymentsWithPremium;
        }
    }

    MonthlyHousingCost& monthly = summary.monthly;
    monthly.principalAndInterest = complete ? actual.rows.front().payment : 0;
    monthly.propertyTax = MonthlyShare(home.propertyTaxYear);
    monthly.insurance = MonthlyShare(home.insuranceYear);
    monthly.dues = home.duesMonth;
    monthly.mortgageInsurance = insurance.paymentsWithPremium > 0 ? insurance.premium : 0;
    monthly.total = monthly.principalAndInterest + monthly.propertyTax + monthly.insurance +
                    monthly.dues + monthly.mortgageInsurance;
    return summary;
}

CostSummary SummarizeCosts(const CostInputs& inputs, const Schedule& schedule) {
    return SummarizeCosts(inputs, schedule, schedule);
}
