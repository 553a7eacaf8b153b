// The loan plan read from the schedule window's texts: the quick extras as the window has
// always read them, the prepayment and rate change entries, and a sentence for each one
// that cannot be read.
#include "planentries.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace std::chrono;

namespace {

// 100,000.00 at 6 % over 360 months; payment 599.55 (CalcPayment 599.5505... to the cent).
const LoanTerms Hundred{10000000, 0.06, 59955, 360};
// The fallback date handed to PlanFromDocument. The examples expect it wherever the document gives
// no first payment, or one such as 30 February that is on no calendar.
const year_month_day DefaultFirst{2027y, March, 1d};

// A PlanWhen holds a payment number and an optional date, and the date decides when there is one.
// Here it is left empty, so ExpectSameWhen compares the number.
PlanWhen At(int payment) {
    return {payment, std::nullopt};
}
// The 1 only fills the payment number: with a date on both sides, ExpectSameWhen compares the
// dates and does not look at it.
PlanWhen On(year_month_day date) {
    return {1, date};
}
// The document's counterpart of At. Entries and plan use separate types, so an example puts
// AtEntry(13) in and expects At(13) out, with the number unchanged.
WhenEntry AtEntry(int payment) {
    return {payment, std::nullopt};
}
// The document's counterpart of On, with the same filler 1 beside the date.
WhenEntry OnEntry(year_month_day date) {
    return {1, date};
}

// One document and what PlanFromDocument must make of it. The loan terms are not listed because
// every example uses Hundred, which the test compares directly. The examples are filled by
// position, so moving a member changes what their braces mean.
struct PlanExample {
    const char* name;
    LoanDocument doc;
    // What the plan must hold, worked out by hand from the texts: the leading number of
    // each text, to the cent with halves away from zero, capped at the loan of 100,000.00;
    // percents moved two decimal places.
    year_month_day firstPayment;
    // In plan order: the quick monthly extra, the quick one-off extra, then the entries as listed.
    // An entry that is left out takes no place here, so an index can differ from the one in the
    // document.
    std::vector<Prepayment> prepayments;
    std::vector<RateChange> rateChanges;
    PrepaymentEffect effect;
    // Compared word for word and in order. The numbers in the sentences count the document's
    // entries from 1, so "Prepayment 3" is the third one typed even when the first was left out.
    std::vector<std::string> problems;
};

// GoogleTest finds this through argument-dependent lookup and prints the name for a parameter
// instead of the bytes of the struct. It must stay in the namespace of PlanExample to be found.
void PrintTo(const PlanExample& example, std::ostream* os) {
    *os << example.name;
}

// Stores the three texts as typed, without any check. All else keeps the defaults of LoanDocument,
// so these examples also pin those down: no first payment, no entries, and prepayments that
// shorten the term.
LoanDocument Quick(const char* monthly, const char* oneOff, const char* month) {
    LoanDocument doc;
    doc.extraMonthly = monthly;
    doc.oneOff = oneOff;
    doc.oneOffMonth = month;
    return doc;
}

// Leaves the quick texts at their defaults, which add nothing to the plan: examples built only
// with this expect just their own entries back. An effect has to be given only to ask for
// something other than a shorter term.
LoanDocument WithEntries(std::vector<PrepaymentEntry> prepayments,
                         std::vector<RateChangeEntry> rateChanges,
                         PrepaymentEffect effect = PrepaymentEffect::ShortenTerm) {
    LoanDocument doc;
    doc.prepayments = std::move(prepayments);
    doc.rateChanges = std::move(rateChanges);
    doc.effect = effect;
    return doc;
}

// A year_month_day can hold a day that does not exist, so 30 February 2030 is stored as it is and
// reaches PlanFromDocument unchanged.
LoanDocument FirstPaymentOn(year_month_day date) {
    LoanDocument doc;
    doc.firstPayment = date;
    return doc;
}

// Compares two points of a plan by the form they use. If only one side has a date, the first check
// fails and the else branch compares the numbers, so an empty optional is never dereferenced.
void ExpectSameWhen(const PlanWhen& got, const PlanWhen& want) {
    EXPECT_EQ(got.date.has_value(), want.date.has_value());
    if (got.date && want.date) {
        EXPECT_EQ(*got.date, *want.date);
    } else {
        EXPECT_EQ(got.payment, want.payment);
    }
}

// What "200" must become: 20000 cents from payment 1, every month, without an end. The 1 after the
// repeat is everyMonths, which the test compares for every kind of repeat.
const Prepayment Monthly200{20000, At(1), PrepaymentRepeat::EveryMonth, 1, std::nullopt};

class PlanFromTexts : public ::testing::TestWithParam<PlanExample> {};

// The terms must come through untouched, since the texts only add to the loan. The lists are then
// compared by index, so their order matters as much as their content.
TEST_P(PlanFromTexts, HoldsWhatWasTyped) {
    const PlanExample& example = GetParam();
    const PlanReading reading = PlanFromDocument(example.doc, Hundred, DefaultFirst);
    const LoanPlan& plan = reading.plan;
    EXPECT_EQ(plan.terms.principal, Hundred.principal);
    EXPECT_EQ(plan.terms.annualRate, Hundred.annualRate);
    EXPECT_EQ(plan.terms.payment, Hundred.payment);
    EXPECT_EQ(plan.terms.months, Hundred.months);
    EXPECT_EQ(plan.firstPayment, example.firstPayment);
    EXPECT_EQ(plan.effect, example.effect);
    EXPECT_EQ(reading.problems, example.problems);

    // Stops the test on a different count, because the loop reads both lists with the same index
    // and would run past the end of the shorter one.
    ASSERT_EQ(plan.prepayments.size(), example.prepayments.size());
    for (std::size_t i = 0; i < plan.prepayments.size(); ++i) {
        SCOPED_TRACE("prepayment " + std::to_string(i + 1));
        const Prepayment& got = plan.prepayments[i];
        const Prepayment& want = example.prepayments[i];
        EXPECT_EQ(got.amount, want.amount);
        ExpectSameWhen(got.start, want.start);
        EXPECT_EQ(got.repeat, want.repeat);
        EXPECT_EQ(got.everyMonths, want.everyMonths);
        // Must stop the test rather than only record a failure: the next lines dereference
        // want.end on the strength of got.end.
        ASSERT_EQ(got.end.has_value(), want.end.has_value());
        if (got.end) {
            ExpectSameWhen(*got.end, *want.end);
        }
    }
    ASSERT_EQ(plan.rateChanges.size(), example.rateChanges.size());
    for (std::size_t i = 0; i < plan.rateChanges.size(); ++i) {
        SCOPED_TRACE("rate change " + std::to_string(i + 1));
        ExpectSameWhen(plan.rateChanges[i].from, example.rateChanges[i].from);
        // An exact comparison of doubles, on purpose: a rate that is off in its last digit must
        // fail, as 5.85 / 100 would against 0.0585.
        EXPECT_EQ(plan.rateChanges[i].annualRate, example.rateChanges[i].annualRate);
    }
}

// The effect expected of every example except the recast, including the documents that never set
// one.
const PrepaymentEffect Keep = PrepaymentEffect::ShortenTerm;
// This sentence and the next cover a text without a leading number ("abc"), a negative amount
// ("-5") and one too large for a double ("1e999"). A blank text or a 0 adds no prepayment and gets
// no sentence.
const char* const MonthlyBad = "Extra each month is not an amount of 0 or more: counted as 0.";
const char* const OneOffBad =
    "The one-off extra payment is not an amount of 0 or more: counted as 0.";
// Given only when there is an amount to place: "500" with the month "0" or "June" gets it, but a
// blank amount with the month "x" does not. The extra is dropped, not moved to month 1.
const char* const OneOffNoMonth =
    "The one-off extra payment needs a month of 1 or more: counted as 0.";

// A bad entry does not stop those after it: of the amounts "", "10", "-1", "ten" and "1e400" only
// the second is kept, as 1000 cents, and the sentences name 1, 3, 4 and 5. An amount above the
// loan is lowered to 10000000 cents without a sentence. Rates, unlike amounts, may be negative:
// "-0.5" becomes -0.005.
INSTANTIATE_TEST_SUITE_P(
    Documents, PlanFromTexts,
    ::testing::Values(
        PlanExample{"a new document is the plain loan", {}, DefaultFirst, {}, {}, Keep, {}},
        PlanExample{"its own first payment",
                    FirstPaymentOn({2030y, January, 31d}),
                    {2030y, January, 31d},
                    {},
                    {},
                    Keep,
                    {}},
        PlanExample{"a first payment that is no date",
                    FirstPaymentOn({2030y, February, 30d}),
                    DefaultFirst,
                    {},
                    {},
                    Keep,
                    {"The first payment is not on a calendar date: the default date is used."}},
        // The quick path: "200 every month" and "10,000 in month 24".
        PlanExample{"the quick extras",
                    Quick("200", "10,000", "24"),
                    DefaultFirst,
                    {Monthly200, {1000000, At(24), PrepaymentRepeat::Once, 1, std::nullopt}},
                    {},
                    Keep,
                    {}},
        PlanExample{
            "blank quick extras are none", Quick(" \t", "", "x"), DefaultFirst, {}, {}, Keep, {}},
        PlanExample{
            "a quick extra of 0 is none", Quick("0", "0.00", "0"), DefaultFirst, {}, {}, Keep, {}},
        // 0.285 as typed is 28.5 cents, so 29 (the double 0.28499... would give 28).
        PlanExample{"the leading number, to the cent as typed",
                    Quick("0.285 a month", "", "1"),
                    DefaultFirst,
                    {{29, At(1), PrepaymentRepeat::EveryMonth, 1, std::nullopt}},
                    {},
                    Keep,
                    {}},
        PlanExample{"an extra beyond the loan counts as the loan",
                    Quick("1e9", "250,000", "2"),
                    DefaultFirst,
                    {{10000000, At(1), PrepaymentRepeat::EveryMonth, 1, std::nullopt},
                     {10000000, At(2), PrepaymentRepeat::Once, 1, std::nullopt}},
                    {},
                    Keep,
                    {}},
        PlanExample{"quick extras that are no amounts",
                    Quick("abc", "-5", "3"),
                    DefaultFirst,
                    {},
                    {},
                    Keep,
                    {MonthlyBad, OneOffBad}},
        PlanExample{"an infinite quick extra",
                    Quick("1e999", "", "1"),
                    DefaultFirst,
                    {},
                    {},
                    Keep,
                    {MonthlyBad}},
        PlanExample{"a one-off extra without a month",
                    Quick("200", "500", "0"),
                    DefaultFirst,
                    {Monthly200},
                    {},
                    Keep,
                    {OneOffNoMonth}},
        PlanExample{"a one-off extra in a month that is no number",
                    Quick("", "500", "June"),
                    DefaultFirst,
                    {},
                    {},
                    Keep,
                    {OneOffNoMonth}},
        PlanExample{"prepayment entries as entered, after the quick extras",
                    [] {
                        // Entries are kept more literally than quick extras: the amount "0" stays
                        // in the plan as a prepayment of 0 cents at payment 0. A blank amount,
                        // which means no quick extra, is a problem in an entry, as the next
                        // example shows.
                        LoanDocument doc = WithEntries(
                            {{"5,000", OnEntry({2030y, June, 15d}), PrepaymentRepeat::EveryYear, 1,
                              AtEntry(120)},
                             {"150.5 extra", AtEntry(13), PrepaymentRepeat::EveryNMonths, 3,
                              OnEntry({2031y, December, 31d})},
                             {"0", AtEntry(0), PrepaymentRepeat::Once, 1, std::nullopt}},
                            {});
                        // Filled in after the entries but expected before them: the plan's order
                        // comes from the kind of extra, not from the order in which the document
                        // was set.
                        doc.extraMonthly = "200";
                        return doc;
                    }(),
                    DefaultFirst,
                    {Monthly200,
                     {500000, On({2030y, June, 15d}), PrepaymentRepeat::EveryYear, 1, At(120)},
                     {15050, At(13), PrepaymentRepeat::EveryNMonths, 3, On({2031y, December, 31d})},
                     {0, At(0), PrepaymentRepeat::Once, 1, std::nullopt}},
                    {},
                    Keep,
                    {}},
        PlanExample{"prepayment entries that are no amounts are left out",
                    WithEntries({{"", AtEntry(1), PrepaymentRepeat::Once, 1, std::nullopt},
                                 {"10", AtEntry(2), PrepaymentRepeat::Once, 1, std::nullopt},
                                 {"-1", AtEntry(3), PrepaymentRepeat::Once, 1, std::nullopt},
                                 {"ten", AtEntry(4), PrepaymentRepeat::Once, 1, std::nullopt},
                                 {"1e400", AtEntry(5), PrepaymentRepeat::Once, 1, std::nullopt}},
                                {}),
                    DefaultFirst,
                    {{1000, At(2), PrepaymentRepeat::Once, 1, std::nullopt}},
                    {},
                    Keep,
                    {"Prepayment 1: the amount is not an amount of 0 or more: left out.",
                     "Prepayment 3: the amount is not an amount of 0 or more: left out.",
                     "Prepayment 4: the amount is not an amount of 0 or more: left out.",
                     "Prepayment 5: the amount is not an amount of 0 or more: left out."}},
        // 5.85 % is the double nearest 0.0585, as the main window's rate (5.85 / 100 in
        // doubles is 0.058499999999999996; Python: float(Decimal("5.85") / 100)).
        PlanExample{
            "rate changes in percent, as fractions",
            WithEntries({}, {{AtEntry(61), "6.5"},
                             {OnEntry({2032y, March, 1d}), "5.85 %"},
                             {AtEntry(100), "-0.5"},
                             {AtEntry(120), "0"}}),
            DefaultFirst,
            {},
            {{At(61), 0.065}, {On({2032y, March, 1d}), 0.0585}, {At(100), -0.005}, {At(120), 0.0}},
            Keep,
            {}},
        PlanExample{"rate changes that are no numbers are left out",
                    WithEntries({}, {{AtEntry(12), ""},
                                     {AtEntry(24), "5"},
                                     {AtEntry(36), "five"},
                                     {AtEntry(48), "1e999"}}),
                    DefaultFirst,
                    {},
                    {{At(24), 0.05}},
                    Keep,
                    {"Rate change 1: the rate is not a number: left out.",
                     "Rate change 3: the rate is not a number: left out.",
                     "Rate change 4: the rate is not a number: left out."}},
        PlanExample{"a recast",
                    WithEntries({}, {}, PrepaymentEffect::LowerPayment),
                    DefaultFirst,
                    {},
                    {},
                    PrepaymentEffect::LowerPayment,
                    {}}));

// A plain TEST can share the name of the parameterized fixture because GoogleTest registers the
// examples under "Documents/PlanFromTexts". A filter on PlanFromTexts.* therefore runs this test
// alone.
TEST(PlanFromTexts, PercentsAreDividedInDecimal) {
    // Guards the example above: the plain double division differs in the last digit.
    EXPECT_NE(5.85 / 100, 0.0585);
}

// The quick extras through the plan engine give the schedule the window has always shown:
// BuildSchedule of the same extras, row by row to the cent.
struct QuickExample {
    const char* monthly;
    const char* oneOff;
    const char* month;
    Extras extras; // the same extras in cents, worked out by hand from the texts
};

// These examples have no name, so their texts identify them. The quotes make an empty text
// visible.
void PrintTo(const QuickExample& example, std::ostream* os) {
    *os << '"' << example.monthly << "\", \"" << example.oneOff << "\" in \"" << example.month
        << '"';
}

class QuickExtrasSchedule : public ::testing::TestWithParam<QuickExample> {};

// Takes the same extras down two paths: the texts through PlanFromDocument and BuildPlanSchedule,
// the cents worked out by hand straight into BuildSchedule. A misread text and a difference
// between the two engines both show up as a difference here.
TEST_P(QuickExtrasSchedule, IsTodaysSchedule) {
    const QuickExample& example = GetParam();
    const PlanReading reading = PlanFromDocument(
        Quick(example.monthly, example.oneOff, example.month), Hundred, DefaultFirst);
    const PlanSchedule planned = BuildPlanSchedule(reading.plan);
    const Schedule today = BuildSchedule(Hundred, example.extras);

    ASSERT_EQ(planned.schedule.status, today.status);
    // The loop below indexes the planned rows by the count of today's rows, so a different length
    // has to end the test first.
    ASSERT_EQ(planned.schedule.rows.size(), today.rows.size());
    for (std::size_t i = 0; i < today.rows.size(); ++i) {
        SCOPED_TRACE("month " + std::to_string(i + 1));
        const ScheduleRow& got = planned.schedule.rows[i];
        const ScheduleRow& want = today.rows[i];
        EXPECT_EQ(got.period, want.period);
        EXPECT_EQ(got.payment, want.payment);
        EXPECT_EQ(got.principal, want.principal);
        EXPECT_EQ(got.interest, want.interest);
        EXPECT_EQ(got.extra, want.extra);
        EXPECT_EQ(got.balance, want.balance);
        EXPECT_EQ(got.totalInterest, want.totalInterest);
    }
    EXPECT_EQ(planned.schedule.totalPaid, today.totalPaid);
    EXPECT_EQ(planned.schedule.totalInterest, today.totalInterest);
    // The extras change the loan, so this compares schedules that are not the plain one.
    if (example.extras.everyMonth > 0 || example.extras.oneOff > 0) {
        EXPECT_LT(today.rows.size(), static_cast<std::size_t>(Hundred.months));
    }
}

// "99.995" is 9999.5 cents and "5,000.005" is 500000.5 cents, so the halves round up to 10000 and
// 500001. Where no one-off amount is left, as with "-1" in month 7, the month is expected to be 0
// too.
INSTANTIATE_TEST_SUITE_P(
    Documents, QuickExtrasSchedule,
    ::testing::Values(QuickExample{"", "", "1", {0, 0, 0}},
                      QuickExample{"200", "", "1", {20000, 0, 0}},
                      QuickExample{"", "10,000", "24", {0, 1000000, 24}},
                      QuickExample{"200", "10000", "1", {20000, 1000000, 1}},
                      QuickExample{"99.995", "5,000.005", "360", {10000, 500001, 360}},
                      // A lump sum after the payoff is not made (the engine says so).
                      QuickExample{"1000", "5000", "300", {100000, 500000, 300}},
                      // More than the loan: the whole balance at once.
                      QuickExample{"", "1e12", "5", {0, 10000000, 5}},
                      QuickExample{"bad", "-1", "7", {0, 0, 0}}));

} // namespace
