// A plan's prepayments and rate changes placed on the payments of the term, and the notes
// on the entries that do nothing. Used by BuildPlanSchedule only.
#pragma once

#include "loanplan.h"

#include <cstdint>
#include <string>
#include <vector>

class PlanEvents {
public:
    // Places every entry of the plan on the payments 1 .. payments (which must be
    // 1 .. MaxListedPayments of the plan's frequency), dated by the calendar.
    PlanEvents(const LoanPlan& plan, int payments, const PaymentCalendar& calendar);

    // The prepayments due with payment `month` (1 .. months), summed and capped at
    // MaxAmountCents.
    Cents ExtraAt(int month) const { return extraAt_[static_cast<std::size_t>(month)]; }

    // The rate change that takes effect at payment `month`, if any.
    const RateChange* RateChangeAt(int month) const {
        const int index = rateChangeAt_[static_cast<std::size_t>(month)];
        return index < 0 ? nullptr : &plan_.rateChanges[static_cast<std::size_t>(index)];
    }

    // One sentence for each entry that did nothing in these rows (those of the plan's
    // schedule, at least one), in the order of the plan: first the prepayments, then the
    // rate changes.
    std::vector<std::string> Notes(const std::vector<ScheduleRow>& rows) const;

private:
    // What became of one entry: placed from payment `start` on, or not made for a reason
    // already written in `note`.
    struct Placed {
        std::string note; // empty: placed
        std::int64_t start = 0;
        std::int64_t end = 0;  // last payment it may fall on (prepayments)
        std::int64_t step = 0; // payments between two of its occurrences (prepayments)
    };

    void PlacePrepayment(const Prepayment& prepayment, Placed& placed);
    void PlaceRateChange(std::size_t index, std::vector<Placed>& placed);
    std::string PrepaymentNote(const Prepayment& prepayment, const Placed& placed,
                               const std::vector<ScheduleRow>& rows) const;

    const LoanPlan& plan_;
    const PaymentCalendar& calendar_;
    int months_;                      // the payments of the term
    int maxPayments_;                 // the most payments a schedule of the frequency lists
    std::vector<Cents> extraAt_;      // by payment number; [0] unused
    std::vector<int> rateChangeAt_;   // by payment number: index in plan_.rateChanges, or -1
    std::vector<Placed> prepayments_; // the first MaxPrepayments entries
    std::vector<Placed> rateChanges_; // the first MaxRateChanges entries
};
