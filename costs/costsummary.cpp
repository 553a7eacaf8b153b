#include "costsummary.h"

#include "apr.h"

#include <algorithm>
#include <limits>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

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

// What each month of the schedule pays (payment + extra, PaymentStream), with the premium
// added to payments 1 .. `withPremium`.
std::vector<Cents> StreamWithPremium(const Schedule& schedule, Cents premium, int withPremium) {
    std::vector<Cents> stream = PaymentStream(schedule);
    const std::size_t months = std::min(stream.size(), static_cast<std::size_t>(withPremium));
    for (std::size_t k = 0; k < months; ++k) {
        stream[k] += premium; // each at most 2 MaxAmountCents
    }
    return stream;
}

Cents Sum(const std::vector<Cents>& stream) {
    Cents total = 0;
    for (const Cents payment : stream) {
        total += payment; // at most 5,200 payments of 2 MaxAmountCents: below 1.1e18
    }
    return total;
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
    // Not-a-number gives 0 and amounts beyond 64 bits of cents saturate; the schedule
    // then says why it has no rows.
    borrowed.payment = LevelPaymentCents(borrowed.principal, loan.annualRate, loan.months);
    return borrowed;
}

CostSummary SummarizeCosts(const CostInputs& typed, const Schedule& actual,
                           const Schedule& contract) {
    CostSummary summary;
    summary.problems = CheckCostInputs(typed);
    const CostInputs inputs = WithoutBadFields(typed, summary.problems);
    const LoanCosts& loan = inputs.loan;
    const HomeCosts& home = inputs.home;
    const bool actualComplete = Complete(actual);
    const bool contractComplete = Complete(contract);

    // The loan: every amount here is from 0 to MaxAmountCents, so no sum or difference
    // comes near the limits of 64 bits.
    summary.amountBorrowed = contractComplete ? contract.terms.principal
                             : actualComplete ? actual.terms.principal
                                              : 0;
    summary.feesFinanced = loan.feesFinanced;
    summary.feesAtClosing = loan.feesAtClosing;
    summary.otherClosingCosts = loan.otherClosingCosts;
    summary.loan = std::max<Cents>(summary.amountBorrowed - loan.feesFinanced, 0);
    summary.points = PercentOfCents(summary.loan, MicroPercent(loan.pointsPercent));
    summary.amountFinanced =
        summary.amountBorrowed - summary.points - loan.feesAtClosing - loan.feesFinanced;
    summary.receivedWithPlan = summary.amountFinanced - loan.otherClosingCosts;
    summary.paidAtClosing =
        home.downPayment + summary.points + loan.feesAtClosing + loan.otherClosingCosts;

    // The home: the insurance decides the premiums in the rates.
    summary.loanToValue =
        home.homePrice > 0 && summary.amountBorrowed > 0
            ? static_cast<double>(summary.amountBorrowed) / static_cast<double>(home.homePrice)
            : NaN;
    // Paid other than monthly, the payment period is the unit period (apr.h) and the
    // premium is the year's / p with each payment.
    const int periods = PaymentsPerYear(contract.frequency);
    MortgageInsurance& insurance = summary.mortgageInsurance;
    const bool insured = home.pmiPercentYear > 0 && home.homePrice > 0;
    if (insured && actualComplete && contractComplete) {
        insurance = InsuranceMonths(
            PercentOfCents(summary.amountBorrowed, MicroPercent(home.pmiPercentYear), periods),
            home.homePrice, contract, actual);
    }

    // The contract: its payments and the premiums the creditor requires.
    summary.aprUs = NaN;
    summary.aprEu = NaN;
    std::vector<Cents> contractPayments;
    if (contractComplete) {
        contractPayments = StreamWithPremium(contract, insurance.premium, insurance.endsByItself);
        summary.totalOfPayments = Sum(contractPayments);
        summary.financeCharge = summary.totalOfPayments - summary.amountFinanced;
        if (summary.amountFinanced > 0) {
            const AprPair aprs = Aprs(summary.amountFinanced, contractPayments, periods);
            summary.aprUs = aprs.us;
            summary.aprEu = aprs.eu;
        }
    }
    if (!contractComplete) {
        summary.problems.push_back({CostField::Apr, "The loan has no schedule, so it has no APR."});
    } else if (summary.amountFinanced <= 0) {
        summary.problems.push_back(
            {CostField::Apr, "The points and fees take up the whole loan, so there is no APR."});
    }
    if (insured && !insurance.charged) {
        summary.problems.push_back(
            {CostField::MortgageInsurance,
             contract.frequency == PaymentFrequency::Monthly
                 ? "The loan has no schedule, so the months of mortgage insurance are unknown."
                 : "The loan has no schedule, so the payments that carry mortgage insurance "
                   "are unknown."});
    }

    // The person's own: the actual payments and the premiums until they may cancel.
    summary.rateWithPlan = NaN;
    summary.effectiveRateWithPlan = NaN;
    if (actualComplete) {
        const std::vector<Cents> payments =
            StreamWithPremium(actual, insurance.premium, insurance.paymentsUntilCancel);
        summary.paidWithPlan = Sum(payments);
        if (summary.receivedWithPlan > 0) {
            // Without prepayments, other closing costs or a premium that stops earlier, the
            // person's stream and amount are the contract's: the same root.
            const bool asContract = contractComplete && summary.amountFinanced > 0 &&
                                    summary.receivedWithPlan == summary.amountFinanced &&
                                    payments == contractPayments;
            const AprPair rates = asContract ? AprPair{summary.aprUs, summary.aprEu}
                                             : Aprs(summary.receivedWithPlan, payments, periods);
            summary.rateWithPlan = rates.us;
            summary.effectiveRateWithPlan = rates.eu;
        } else if (summary.amountFinanced > 0) {
            summary.problems.push_back({CostField::OtherClosingCosts,
                                        "The closing costs take up the whole loan, so there is "
                                        "no rate with the plan."});
        }
    }

    MonthlyHousingCost& monthly = summary.monthly;
    // What the payments take in an average month (payment * p / 12; monthly: the payment).
    monthly.principalAndInterest =
        contractComplete ? AverageMonthly(contract.rows.front().payment, contract.frequency) : 0;
    monthly.propertyTax = MonthlyShare(home.propertyTaxYear);
    monthly.insurance = MonthlyShare(home.insuranceYear);
    monthly.dues = home.duesMonth;
    monthly.mortgageInsurance = insurance.paymentsWithPremium > 0
                                    ? AverageMonthly(insurance.premium, contract.frequency)
                                    : 0;
    monthly.total = monthly.principalAndInterest + monthly.propertyTax + monthly.insurance +
                    monthly.dues + monthly.mortgageInsurance;
    Cents extraInAMonth = 0;
    if (actualComplete) {
        const auto withExtra = std::find_if(actual.rows.begin(), actual.rows.end(),
                                            [](const ScheduleRow& row) { return row.extra > 0; });
        if (withExtra != actual.rows.end()) {
            monthly.extraPayment = withExtra->period;
            monthly.extra = withExtra->extra;
            extraInAMonth = monthly.extra;
            if (actual.frequency != PaymentFrequency::Monthly) {
                // The extras of the year of payments from that one, / 12: like the other
                // figures, what they take in an average month.
                const auto yearEnd =
                    withExtra + std::min<std::ptrdiff_t>(PaymentsPerYear(actual.frequency),
                                                         actual.rows.end() - withExtra);
                Cents year = 0;
                for (auto row = withExtra; row != yearEnd; ++row) {
                    year += row->extra; // at most 52 extras of at most MaxAmountCents
                }
                extraInAMonth = MonthlyShare(year);
            }
        }
    }
    monthly.totalWithExtra = monthly.total + extraInAMonth;
    return summary;
}

CostSummary SummarizeCosts(const CostInputs& inputs, const Schedule& schedule) {
    return SummarizeCosts(inputs, schedule, schedule);
}
