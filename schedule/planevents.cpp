#include "planevents.h"
#include "interestrule.h"

#include "loan.h"
#include "words.h"

#include <algorithm>
#include <cmath>

using namespace std::chrono;

namespace {

// ---- Texts of the notes -------------------------------------------------------------------

std::string WhenText(const PlanWhen& when) {
    return when.date ? words::IsoDateText(*when.date) : "payment " + std::to_string(when.payment);
}

// "The prepayment of 200.00 every month from payment 3"
std::string PrepaymentText(const Prepayment& prepayment, PaymentFrequency frequency) {
    // A repetition the schedule does not know is said after the entry (see below).
    const bool repeats = prepayment.repeat == PrepaymentRepeat::EveryMonth ||
                         prepayment.repeat == PrepaymentRepeat::EveryYear ||
                         prepayment.repeat == PrepaymentRepeat::EveryNMonths;
    const std::string repeat =
        repeats ? " " + RepeatText(prepayment.repeat, prepayment.everyMonths, frequency)
                : std::string();
    return "The prepayment of " + words::MoneyText(prepayment.amount) + repeat + " from " +
           WhenText(prepayment.start);
}

// "The rate change to 6.5 % from payment 61"
std::string RateChangeText(const RateChange& change) {
    return "The rate change to " + words::PercentText(change.annualRate) + " from " +
           WhenText(change.from);
}

// "the last payment (314)", with its date when the rows have dates.
std::string LastPaymentText(const std::vector<ScheduleRow>& rows) {
    const ScheduleRow& last = rows.back();
    return "the last payment (" + std::to_string(rows.size()) +
           (last.date.ok() ? ", on " + words::IsoDateText(last.date) : "") + ")";
}

// "Only the first 1000 prepayments are used: 2 more are not made."
std::string BeyondTheLimitNote(std::size_t count, std::size_t limit, const char* entries) {
    const std::size_t more = count - limit;
    return "Only the first " + std::to_string(limit) + " " + entries +
           " are used: " + std::to_string(more) + (more == 1 ? " more is" : " more are") +
           " not made.";
}

// ---- Placing a moment on the payments -------------------------------------------------------

// The payment a start falls on (a date: the first payment on or after it), or false and
// why not.
bool StartPayment(const PlanWhen& when, const PaymentCalendar& calendar, std::int64_t& payment,
                  std::string& why) {
    if (!when.date) {
        payment = when.payment;
        why = "is before payment 1";
        return when.payment >= 1;
    }
    if (!when.date->ok()) {
        why = "is not on a calendar date";
        return false;
    }
    if (!calendar.Dated()) {
        why = "has a date, but the payments have none";
        return false;
    }
    payment = calendar.OnOrAfter(*when.date);
    return true;
}

// The last payment an end allows (a date: the last payment on or before it; 0 when that
// is before the first payment), or false and why not.
bool EndPayment(const PlanWhen& when, const PaymentCalendar& calendar, std::int64_t& payment,
                std::string& why) {
    if (!when.date) {
        payment = when.payment;
        return true;
    }
    if (!when.date->ok()) {
        why = "ends on " + words::IsoDateText(*when.date) + ", which is not a calendar date";
        return false;
    }
    if (!calendar.Dated()) {
        why = "has an end date, but the payments have no dates";
        return false;
    }
    // Beyond the listed payments the end allows every payment a schedule lists.
    payment = calendar.OnOrBefore(*when.date);
    return true;
}

} // namespace

PlanEvents::PlanEvents(const LoanPlan& plan, int payments, const PaymentCalendar& calendar)
    : plan_(plan), calendar_(calendar), months_(payments),
      maxPayments_(MaxListedPayments(plan.frequency)),
      extraAt_(static_cast<std::size_t>(payments) + 1, 0),
      rateChangeAt_(static_cast<std::size_t>(payments) + 1, -1) {
    prepayments_.resize(std::min(plan.prepayments.size(), MaxPrepayments));
    for (std::size_t i = 0; i < prepayments_.size(); ++i) {
        PlacePrepayment(plan.prepayments[i], prepayments_[i]);
    }
    rateChanges_.resize(std::min(plan.rateChanges.size(), MaxRateChanges));
    for (std::size_t i = 0; i < rateChanges_.size(); ++i) {
        PlaceRateChange(i, rateChanges_);
    }
}

void PlanEvents::PlacePrepayment(const Prepayment& prepayment, Placed& placed) {
    const std::string what = PrepaymentText(prepayment, plan_.frequency);
    std::string why;
    if (prepayment.amount <= 0) {
        placed.note = what + " has an amount of 0.00 or less: not made.";
        return;
    }
    if (prepayment.repeat == PrepaymentRepeat::EveryNMonths && prepayment.everyMonths < 1) {
        placed.note = what + " has no interval of 1 month or more: not made.";
        return;
    }
    if (!StartPayment(prepayment.start, calendar_, placed.start, why)) {
        placed.note = what + " " + why + ": not made.";
        return;
    }
    placed.end = maxPayments_; // no end: every payment a schedule lists
    if (prepayment.end) {
        if (!EndPayment(*prepayment.end, calendar_, placed.end, why)) {
            placed.note = what + " " + why + ": not made.";
            return;
        }
        if (placed.end < placed.start) {
            placed.note =
                what + " ends before it starts (" + WhenText(*prepayment.end) + "): not made.";
            return;
        }
    }
    switch (prepayment.repeat) {
    case PrepaymentRepeat::Once:
        placed.step = maxPayments_; // from payment 1 or later, beyond every listed one
        break;
    case PrepaymentRepeat::EveryMonth:
        placed.step = 1;
        break;
    case PrepaymentRepeat::EveryYear:
        placed.step = PaymentsPerYear(plan_.frequency); // a year of payments
        break;
    case PrepaymentRepeat::EveryNMonths:
        placed.step = prepayment.everyMonths;
        break;
    }
    if (placed.step < 1) { // a value outside the enumeration: no step to loop on
        placed.note = what + " repeats in a way the schedule does not know: not made.";
        return;
    }
    // At most MaxListedPayments occurrences, each sum capped: no overflow, no long loop.
    const Cents amount = std::min(prepayment.amount, MaxAmountCents);
    const std::int64_t last = std::min<std::int64_t>(placed.end, months_);
    for (std::int64_t month = placed.start; month <= last; month += placed.step) {
        Cents& extra = extraAt_[static_cast<std::size_t>(month)];
        extra = std::min(extra + amount, MaxAmountCents);
    }
}

void PlanEvents::PlaceRateChange(std::size_t index, std::vector<Placed>& placed) {
    const RateChange& change = plan_.rateChanges[index];
    Placed& here = placed[index];
    std::string why;
    if (!std::isfinite(change.annualRate)) {
        here.note =
            "The rate change from " + WhenText(change.from) + " is not a finite rate: not made.";
        return;
    }
    const std::string what = RateChangeText(change);
    if (!PeriodicRateAllowed(change.annualRate, PaymentsPerYear(plan_.frequency),
                             plan_.compounding)) {
        here.note = what + " is -100 % a " +
                    (plan_.frequency == PaymentFrequency::Monthly ? "month" : "payment period") +
                    " or less: not made.";
        return;
    }
    if (!StartPayment(change.from, calendar_, here.start, why)) {
        here.note = what + " " + why + ": not made.";
        return;
    }
    if (here.start > months_) {
        return; // after the last payment: noted with the schedule's rows
    }
    int& at = rateChangeAt_[static_cast<std::size_t>(here.start)];
    if (at >= 0) {
        const auto earlier = static_cast<std::size_t>(at);
        placed[earlier].note = RateChangeText(plan_.rateChanges[earlier]) +
                               " is replaced by a later change at the same payment.";
    }
    at = static_cast<int>(index);
}

std::string PlanEvents::PrepaymentNote(const Prepayment& prepayment, const Placed& placed,
                                       const std::vector<ScheduleRow>& rows) const {
    const auto lastPayment = static_cast<std::int64_t>(rows.size());
    const std::int64_t last = std::min(placed.end, lastPayment);
    for (std::int64_t month = placed.start; month <= last; month += placed.step) {
        if (rows[static_cast<std::size_t>(month - 1)].extra > 0) {
            return "";
        }
    }
    const std::string what = PrepaymentText(prepayment, plan_.frequency);
    const std::string lastText = LastPaymentText(rows);
    if (placed.start > lastPayment) {
        return what + " comes after " + lastText + ": not made.";
    }
    // Only the last payment: it pays everything owed, so no extra is left to pay.
    return what + " falls only on " + lastText + ", which pays everything owed: not made.";
}

std::vector<std::string> PlanEvents::Notes(const std::vector<ScheduleRow>& rows) const {
    std::vector<std::string> notes;
    for (std::size_t i = 0; i < prepayments_.size(); ++i) {
        const Placed& placed = prepayments_[i];
        std::string note =
            placed.note.empty() ? PrepaymentNote(plan_.prepayments[i], placed, rows) : placed.note;
        if (!note.empty()) {
            notes.push_back(std::move(note));
        }
    }
    if (plan_.prepayments.size() > MaxPrepayments) {
        notes.push_back(
            BeyondTheLimitNote(plan_.prepayments.size(), MaxPrepayments, "prepayments"));
    }
    const auto lastPayment = static_cast<std::int64_t>(rows.size());
    for (std::size_t i = 0; i < rateChanges_.size(); ++i) {
        const Placed& placed = rateChanges_[i];
        if (!placed.note.empty()) {
            notes.push_back(placed.note);
        } else if (placed.start > lastPayment) {
            notes.push_back(RateChangeText(plan_.rateChanges[i]) + " comes after " +
                            LastPaymentText(rows) + ": not made.");
        }
    }
    if (plan_.rateChanges.size() > MaxRateChanges) {
        notes.push_back(
            BeyondTheLimitNote(plan_.rateChanges.size(), MaxRateChanges, "rate changes"));
    }
    return notes;
}
