#include "mortgageinsurance.h"

#include <algorithm>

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
    insurance.midpoint = static_cast<int>(contract.rows.size() / 2);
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
    // At most MaxListedMonths payments of a premium of at most MaxAmountCents / 12.
    insurance.total = premium * insurance.paymentsWithPremium;
    insurance.totalUntilCancel = premium * insurance.paymentsUntilCancel;
    return insurance;
}
