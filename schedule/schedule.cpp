#include "schedule.h"
#include "centsformat.h"
#include "interestrule.h"
#include "rowsums.h"

#include "loan.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <utility>

ScheduleStatus CheckTerms(const LoanTerms& terms) {
    if (!std::isfinite(terms.annualRate)) {
        return ScheduleStatus::NotFinite;
    }
    if (terms.principal <= 0) {
        return ScheduleStatus::NoLoan;
    }
    if (terms.payment <= 0) {
        return ScheduleStatus::NoPayment;
    }
    if (terms.months < 1) {
        return ScheduleStatus::NoMonths;
    }
    if (MonthlyRate(terms.annualRate) <= -1.0) {
        return ScheduleStatus::RateTooLow;
    }
    if (terms.months > MaxListedMonths) {
        return ScheduleStatus::TooLong;
    }
    if (terms.principal > MaxAmountCents || terms.payment > MaxAmountCents) {
        return ScheduleStatus::TooLarge;
    }
    return ScheduleStatus::Ok;
}

namespace {

Schedule Failed(Schedule schedule, ScheduleStatus status) {
    schedule.status = status;
    schedule.rows.clear();
    schedule.totalPaid = 0;
    schedule.totalInterest = 0;
    return schedule;
}

} // namespace

Schedule BuildSchedule(const LoanTerms& terms, const Extras& extras) {
    Schedule schedule;
    schedule.terms = terms;
    schedule.status = CheckTerms(terms);
    if (schedule.status != ScheduleStatus::Ok) {
        return schedule;
    }
    // An extra never exceeds the balance, which never exceeds MaxAmountCents: capping the
    // extras there changes nothing and keeps their sum in range.
    const Cents everyMonth = std::clamp<Cents>(extras.everyMonth, 0, MaxAmountCents);
    const Cents oneOff = std::clamp<Cents>(extras.oneOff, 0, MaxAmountCents);

    const InterestRule rule(terms.annualRate);
    schedule.rows.reserve(static_cast<std::size_t>(terms.months));
    Cents balance = terms.principal;
    for (int month = 1; month <= terms.months && balance > 0; ++month) {
        ScheduleRow row;
        row.period = month;
        // |interest| <= MaxAmountCents and 0 < balance <= MaxAmountCents: no overflow.
        if (!rule.Interest(balance, row.interest)) {
            return Failed(std::move(schedule), ScheduleStatus::TooLarge);
        }
        // Not negative: the rate is above -100 % a month and the balance a whole number of
        // cents, so the interest never rounds below -balance.
        const Cents owed = balance + row.interest;
        if (owed > MaxAmountCents) {
            return Failed(std::move(schedule), ScheduleStatus::TooLarge);
        }
        if (month == terms.months || terms.payment >= owed) {
            // The last payment: whatever is owed, so the balance ends at exactly 0.
            row.payment = owed;
            row.principal = balance;
            balance = 0;
        } else {
            row.payment = terms.payment;
            row.principal = terms.payment - row.interest;
            balance = owed - terms.payment; // still above 0 here
            const Cents wanted = everyMonth + (month == extras.oneOffMonth ? oneOff : 0);
            row.extra = std::min(wanted, balance);
            balance -= row.extra;
        }
        // At most MaxListedMonths rows of amounts up to MaxAmountCents: the sums stay below
        // 2.4e17 cents.
        schedule.totalInterest += row.interest;
        schedule.totalPaid += row.payment + row.extra;
        row.totalInterest = schedule.totalInterest;
        row.balance = balance;
        schedule.rows.push_back(row);
    }
    return schedule;
}

std::vector<ScheduleRow> YearlyRows(const std::vector<ScheduleRow>& monthRows,
                                    int paymentsPerYear) {
    const auto perYear = static_cast<std::size_t>(std::max(paymentsPerYear, 1));
    std::vector<ScheduleRow> years;
    years.reserve((monthRows.size() + perYear - 1) / perYear);
    for (std::size_t i = 0; i < monthRows.size(); ++i) {
        if (i % perYear == 0) {
            ScheduleRow year;
            year.period = static_cast<int>(i / perYear) + 1;
            years.push_back(year);
        }
        AddMonth(years.back(), monthRows[i]);
    }
    return years;
}

std::string ScheduleStatusText(ScheduleStatus status) {
    switch (status) {
    case ScheduleStatus::Ok:
        return "The loan has a complete schedule.";
    case ScheduleStatus::NotFinite:
        return "An amount or the rate is not a finite number.";
    case ScheduleStatus::NoLoan:
        return "The loan amount must be more than 0.00.";
    case ScheduleStatus::NoPayment:
        return "The monthly payment must be more than 0.00.";
    case ScheduleStatus::NoMonths:
        return "The term must be at least 1 month.";
    case ScheduleStatus::RateTooLow:
        return "The interest rate must be above -100 % a month (-1200 % a year).";
    case ScheduleStatus::NeverRepaid:
        return "The monthly payment does not cover the interest, so it never repays the loan.";
    case ScheduleStatus::LoanRoundsToZero:
        return "The computed loan amount rounds to 0.00, so there is nothing to schedule.";
    case ScheduleStatus::PaymentRoundsToZero:
        return "The computed monthly payment rounds to 0.00, so there is nothing to schedule.";
    case ScheduleStatus::TooLong:
        return "The term is longer than " + std::to_string(MaxListedMonths) + " months (" +
               std::to_string(MaxListedMonths / 12) + " years), too long to list month by month.";
    case ScheduleStatus::TooLarge:
        return "The amounts are too large for a schedule in whole cents (more than " +
               CentsText(MaxAmountCents) + ").";
    }
    return "The loan has no schedule.";
}

Cents ToCents(double amount) {
    if (std::isnan(amount)) {
        return 0;
    }
    if (std::isinf(amount)) {
        return amount > 0 ? std::numeric_limits<Cents>::max() : std::numeric_limits<Cents>::min();
    }
    const Decimal decimal = ShortestDecimal(amount);
    // cents = digits * 10^(exponent + 2), rounded on the first dropped digit.
    const int shift = decimal.exponent + 2;
    std::uint64_t cents = 0;
    if (shift >= 0) {
        cents = decimal.digits;
        for (int i = 0; i < shift; ++i) {
            if (cents > static_cast<std::uint64_t>(std::numeric_limits<Cents>::max()) / 10) {
                return decimal.negative ? std::numeric_limits<Cents>::min()
                                        : std::numeric_limits<Cents>::max();
            }
            cents *= 10;
        }
    } else {
        const int kept = decimal.length + shift; // digits before the cent's point
        for (int i = 0; i < kept; ++i) {
            cents = cents * 10 + static_cast<std::uint64_t>(decimal.text[i] - '0');
        }
        // The first dropped digit decides: 5 or more is at least half a cent.
        if (kept >= 0 && decimal.text[kept] >= '5') {
            ++cents;
        }
    }
    const auto magnitude = static_cast<Cents>(cents); // at most 17 digits + 1 or checked above
    return decimal.negative ? -magnitude : magnitude;
}

Cents ZeroRatePayment(Cents principal, int months) {
    if (months < 1 || principal <= 0) {
        return 0;
    }
    // principal = q months + r: the quotient is q + r / months, which rounds up when
    // 2 r >= months (compared without a product that could overflow).
    const Cents whole = principal / months;
    const Cents rest = principal % months;
    return rest >= months - rest ? whole + 1 : whole;
}

Cents LevelPaymentCents(Cents principal, double annualRate, int months) {
    return PeriodicLevelPaymentCents(principal, MonthlyRate(annualRate), months);
}

Cents PeriodicLevelPaymentCents(Cents principal, double periodicRate, int payments) {
    if (periodicRate == 0.0) {
        return ZeroRatePayment(principal, payments);
    }
    return ToCents(CalcPayment(static_cast<double>(principal) / 100.0, periodicRate, payments));
}

std::string CentsText(Cents amount) {
    char buffer[MaxCentsTextLength];
    return std::string(buffer, WriteCents(buffer, amount));
}

namespace {

// A typed amount as cents: NotFinite, `notPositive` for 0.00 or less, TooLarge beyond
// MaxAmountCents.
ScheduleStatus TypedCents(double amount, ScheduleStatus notPositive, Cents& cents) {
    if (!std::isfinite(amount)) {
        return ScheduleStatus::NotFinite;
    }
    cents = ToCents(amount);
    if (cents <= 0) {
        return notPositive;
    }
    return cents > MaxAmountCents ? ScheduleStatus::TooLarge : ScheduleStatus::Ok;
}

// A computed amount as cents: from finite inputs, a result that is not finite has
// overflowed, so it is too large as well.
ScheduleStatus ComputedCents(double amount, ScheduleStatus notPositive, Cents& cents) {
    const ScheduleStatus status = TypedCents(amount, notPositive, cents);
    return status == ScheduleStatus::NotFinite ? ScheduleStatus::TooLarge : status;
}

// The level payment of a solved loan as cents: the typed amount's CalcPayment, except at a
// rate of 0, where the principal in cents is divided exactly (ZeroRatePayment).
ScheduleStatus SolvedPayment(double loanAmount, Cents principal, double monthlyRate, int months,
                             Cents& payment) {
    if (monthlyRate == 0.0) {
        payment = ZeroRatePayment(principal, months);
        return payment <= 0 ? ScheduleStatus::PaymentRoundsToZero : ScheduleStatus::Ok;
    }
    return ComputedCents(CalcPayment(loanAmount, monthlyRate, months),
                         ScheduleStatus::PaymentRoundsToZero, payment);
}

// The status of the first fault in the order BuildSchedule checks them, which is the
// order of the enumeration: not finite, no loan, no payment, no months, rate, never
// repaid (and a computed amount that rounds to zero), too long, too large.
class FirstFault {
public:
    void Note(ScheduleStatus status) {
        if (status != ScheduleStatus::Ok && (first_ == ScheduleStatus::Ok || status < first_)) {
            first_ = status;
        }
    }
    void NoteIf(bool fault, ScheduleStatus status) { Note(fault ? status : ScheduleStatus::Ok); }
    ScheduleStatus Status() const { return first_; }

private:
    ScheduleStatus first_ = ScheduleStatus::Ok;
};

} // namespace

double PercentToFraction(double percent) {
    if (percent == 0 || !std::isfinite(percent)) {
        return percent / 100;
    }
    const Decimal decimal = ShortestDecimal(percent);
    // "-<17 digits>e-<exponent>": the sign and digits take at most 18 of the 48 characters.
    char text[48];
    char* end = text;
    if (decimal.negative) {
        *end++ = '-';
    }
    end = std::to_chars(end, text + 20, decimal.digits).ptr;
    *end++ = 'e';
    end = std::to_chars(end, text + sizeof text, decimal.exponent - 2).ptr;
    double fraction = 0;
    const auto parsed = std::from_chars(text, end, fraction);
    if (parsed.ec != std::errc()) {
        return percent / 100; // underflow of a denormal percent
    }
    return fraction;
}

SolvedLoan SolveLoan(LoanCase loanCase, const LoanInputs& inputs) {
    SolvedLoan solved;
    LoanTerms& terms = solved.terms;
    FirstFault fault;
    // The Rate case solves for the rate: the rate field is not read.
    double monthlyRate = 0.0;
    if (loanCase != LoanCase::Rate) {
        fault.NoteIf(!std::isfinite(inputs.annualRatePercent), ScheduleStatus::NotFinite);
        terms.annualRate = PercentToFraction(inputs.annualRatePercent);
        monthlyRate = MonthlyRate(terms.annualRate);
        fault.NoteIf(monthlyRate <= -1.0, ScheduleStatus::RateTooLow);
    }

    // The typed inputs of the case, then the solved one.
    if (loanCase != LoanCase::Principal) {
        fault.Note(TypedCents(inputs.loanAmount, ScheduleStatus::NoLoan, terms.principal));
    }
    if (loanCase != LoanCase::Payment) {
        fault.Note(TypedCents(inputs.payment, ScheduleStatus::NoPayment, terms.payment));
    }
    if (loanCase != LoanCase::Periods) {
        terms.months = inputs.months;
        fault.NoteIf(inputs.months < 1, ScheduleStatus::NoMonths);
        fault.NoteIf(inputs.months > MaxListedMonths, ScheduleStatus::TooLong);
    }
    if (fault.Status() != ScheduleStatus::Ok) {
        solved.status = fault.Status();
        return solved;
    }

    switch (loanCase) {
    case LoanCase::Payment:
        fault.Note(SolvedPayment(inputs.loanAmount, terms.principal, monthlyRate, terms.months,
                                 terms.payment));
        break;
    case LoanCase::Principal:
        fault.Note(ComputedCents(CalcPrincipal(inputs.payment, monthlyRate, terms.months),
                                 ScheduleStatus::LoanRoundsToZero, terms.principal));
        break;
    case LoanCase::Periods: {
        const double estimate = CalcPeriods(inputs.payment, inputs.loanAmount, monthlyRate);
        // Whole months as the Periods report counts them, so that the schedule has the
        // months and the adjusted payment the report shows: any true fraction is one month
        // more, a rounding residue is none, and a loan takes at least one payment.
        const double months = WholeMonths(estimate, inputs.payment, inputs.loanAmount, monthlyRate);
        if (!std::isfinite(months) || months < 0) {
            fault.Note(ScheduleStatus::NeverRepaid);
            break;
        }
        if (months > MaxListedMonths) {
            // Repaid, but only after more months than a schedule lists (or an int holds).
            fault.Note(ScheduleStatus::TooLong);
            terms.months = months < INT_MAX ? static_cast<int>(months) : INT_MAX;
            break;
        }
        terms.months = static_cast<int>(months);
        // The adjusted payment: the level payment over the whole months.
        fault.Note(SolvedPayment(inputs.loanAmount, terms.principal, monthlyRate, terms.months,
                                 terms.payment));
        break;
    }
    case LoanCase::Rate: {
        // The monthly rate at which the typed payment repays the typed loan in the typed
        // months; infinite only when payment / loan is beyond the largest double.
        const double rate = CalcRate(inputs.payment, inputs.loanAmount, terms.months);
        terms.annualRate = rate * 12.0;
        fault.NoteIf(!std::isfinite(terms.annualRate), ScheduleStatus::TooLarge);
        break;
    }
    }
    solved.status = fault.Status();
    if (solved.status == ScheduleStatus::Ok) {
        // Terms within the limits can still grow beyond them month by month (a balance
        // near the largest amount with its interest): only terms whose schedule can be
        // built count as solved.
        solved.status = BuildSchedule(terms).status;
    }
    return solved;
}
