#include "plantext.h"

#include "schedulehtml.h"
#include "words.h"

namespace {

// "payment 12" or the date.
std::string WhenText(const PlanWhen& when, DateWriter date) {
    if (when.date) {
        const std::string text = date(*when.date);
        return text.empty() ? "a date that is not in the calendar" : text;
    }
    return "payment " + std::to_string(when.payment);
}

// "at payment 12", "on 06/15/2030".
std::string AtText(const PlanWhen& when, DateWriter date) {
    return (when.date ? "on " : "at ") + WhenText(when, date);
}

// "10,000.00 once at payment 12", "200.00 every month from payment 1 to 12/01/2030".
std::string PrepaymentText(const Prepayment& prepayment, DateWriter date) {
    std::string text = words::MoneyText(prepayment.amount) + ' ' +
                       RepeatText(prepayment.repeat, prepayment.everyMonths);
    if (prepayment.repeat == PrepaymentRepeat::Once) {
        return text + ' ' + AtText(prepayment.start, date);
    }
    text += " from " + WhenText(prepayment.start, date);
    if (prepayment.end) {
        text += " to " + WhenText(*prepayment.end, date);
    }
    return text;
}

} // namespace

std::vector<PlanLine> PlanLines(const LoanPlan& plan, DateWriter date) {
    std::vector<PlanLine> lines;
    if (plan.firstPayment.ok()) {
        lines.push_back({"First payment", date(plan.firstPayment)});
    }
    if (plan.frequency != PaymentFrequency::Monthly ||
        plan.compounding != Compounding::WithPayments) {
        lines.push_back(
            {"Payments", FrequencyText(plan.frequency) + ", " + CompoundingText(plan.compounding)});
    }
    for (const Prepayment& prepayment : plan.prepayments) {
        lines.push_back({"Prepayment", PrepaymentText(prepayment, date)});
    }
    for (const RateChange& change : plan.rateChanges) {
        lines.push_back({"Rate change", words::PercentText(change.annualRate) + " from " +
                                            WhenText(change.from, date)});
    }
    if (!plan.prepayments.empty()) {
        lines.push_back(
            {"After a prepayment", plan.effect == PrepaymentEffect::LowerPayment
                                       ? "the term stays and the payment is recomputed (recast)"
                                       : "the payment stays and the loan is paid off sooner"});
    }
    return lines;
}
