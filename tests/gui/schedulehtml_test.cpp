// The schedule window's texts: dates, payoff time, rate, summary, saving sentence, the plan
// in words, copied rows and the printed document. The rows here are written by hand, so the
// expected texts follow from them directly; plans that the engine schedules take their
// amounts from the exact-fraction reference (tests/schedule/reference_schedule.py --plan).
#include "datetext.h"
#include "notestext.h"
#include "plantext.h"
#include "schedulehtml.h"
#include "workup.h"

#include "scopedlocale.h"

#include <gtest/gtest.h>

#include <wx/datetime.h>
#include <wx/uilocale.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace std::chrono;

// Dates written as the tests read them best: 2027/03/01 (neither the window's nor the
// CSV's form, so that a text that does not use the writer shows).
std::string SlashDate(year_month_day date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d/%02u/%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

TEST(DateTextTest, ShortDateOfTheCurrentLocaleWithFourDigitYears) {
    // The C locale's short date is %m/%d/%y; the century is always written.
    EXPECT_EQ(LocaleDateText(2027y / March / 1), "03/01/2027");
    EXPECT_EQ(LocaleDateText(2127y / December / 31), "12/31/2127");
    EXPECT_EQ(LocaleDateText(year_month_day{}), "");
    EXPECT_EQ(LocaleDateText(2027y / February / 30), "");
    // Another locale, once the program uses it: its own order and separators.
    ASSERT_TRUE(wxUILocale::UseLocaleName(CommaLocale))
        << "locale de_DE.UTF-8 is missing: run scripts/setup-deps.sh";
    const std::string german = LocaleDateText(2027y / March / 1);
    wxUILocale::UseLocaleName("C");
    EXPECT_EQ(german, "01.03.2027");
    EXPECT_EQ(LocaleDateText(2027y / March / 1), "03/01/2027");
}

// The writer made once for a list writes what LocaleDateText writes, in the C locale and in
// another (the expected texts by hand: %m/%d/%Y, %d.%m.%Y).
TEST(DateTextTest, TheWriterOfAListWritesAsLocaleDateText) {
    const year_month_day dates[] = {2027y / March / 1, 2127y / December / 31, 1y / January / 9,
                                    9999y / December / 31, 2028y / February / 29};
    const char* const c[] = {"03/01/2027", "12/31/2127", "01/09/0001", "12/31/9999", "02/29/2028"};
    const char* const german[] = {"01.03.2027", "31.12.2127", "09.01.0001", "31.12.9999",
                                  "29.02.2028"};
    ASSERT_TRUE(wxUILocale::UseLocaleName("C"));
    const LocaleDateWriter inC;
    ASSERT_TRUE(wxUILocale::UseLocaleName(CommaLocale))
        << "locale de_DE.UTF-8 is missing: run scripts/setup-deps.sh";
    const LocaleDateWriter inGerman;
    for (size_t i = 0; i < std::size(dates); ++i) {
        EXPECT_EQ(inGerman(dates[i]), german[i]);
        EXPECT_EQ(inGerman(dates[i]), LocaleDateText(dates[i]));
    }
    wxUILocale::UseLocaleName("C");
    for (size_t i = 0; i < std::size(dates); ++i) {
        EXPECT_EQ(inC(dates[i]), c[i]);
    }
    // Every year the picker holds, against the toolkit's own writing.
    for (int y = 1; y <= 9999; y += 37) {
        const year_month_day date = year{y} / November / 7;
        EXPECT_EQ(inC(date), LocaleDateText(date)) << y;
    }
    EXPECT_EQ(inC(year_month_day{}), "");
    EXPECT_EQ(inC(2027y / February / 30), "");
}

TEST(DateTextTest, TheToolkitsDates) {
    // The default first payment: the first of the next month, across a year's end too.
    EXPECT_EQ(FirstOfNextMonth(2026y / May / 31), 2026y / June / 1);
    EXPECT_EQ(FirstOfNextMonth(2026y / December / 15), 2027y / January / 1);
    // To the toolkit and back, a leap day included; invalid dates stay invalid.
    for (const year_month_day date : {2028y / February / 29, 2027y / March / 1}) {
        const wxDateTime toolkit = ToWxDate(date);
        ASSERT_TRUE(toolkit.IsValid());
        EXPECT_EQ(toolkit.GetYear(), static_cast<int>(date.year()));
        EXPECT_EQ(FromWxDate(toolkit), date);
    }
    EXPECT_FALSE(ToWxDate(2027y / February / 29).IsValid());
    EXPECT_FALSE(FromWxDate(wxInvalidDateTime).ok());
}

// The program's today from OSTREL_TODAY: a day written YYYY-MM-DD whose next month lies in
// the years 1900 to 2300 is taken, anything else is ignored with one line on stderr (the
// toolkit's today then), read once however often it is asked; a test's day overrides it.
// Each case runs in a process of its own (a death test's), since the variable is read once.
struct TodayCase {
    const char* name;
    const char* environment;
    std::optional<year_month_day> taken; // nullopt: ignored
};

void PrintTo(const TodayCase& c, std::ostream* out) {
    *out << c.name;
}

const TodayCase TodayCases[] = {
    {"LeapDay", "2028-02-29", 2028y / February / 29},
    {"LastDayOfAYear", "2027-12-31", 2027y / December / 31},
    {"LastDayWhoseNextMonthIsInTheYears", "2300-11-30", 2300y / November / 30},
    {"NoSuchDay", "2027-02-29", std::nullopt},
    {"NotPadded", "2028-2-29", std::nullopt},
    {"WithATime", "2028-02-29T10:00", std::nullopt},
    {"Signed", "+028-02-29", std::nullopt},
    {"Empty", "", std::nullopt},
    {"NextMonthAfter2300", "2300-12-31", std::nullopt},
    {"Before1900", "1899-12-31", std::nullopt},
};

class ProgramTodayDeathTest : public testing::TestWithParam<TodayCase> {
protected:
    void SetUp() override { setenv("OSTREL_TODAY", GetParam().environment, 1); }
    void TearDown() override { unsetenv("OSTREL_TODAY"); }
};

// Exits with 0 when today is `environment`, asked twice, after a test's day and without it.
[[noreturn]] void ExitWhetherTodayIs(year_month_day environment) {
    bool same = ProgramToday() == environment && ProgramToday() == environment;
    SetProgramToday(2031y / May / 20);
    same = same && ProgramToday() == 2031y / May / 20 && DefaultFirstPayment() == 2031y / June / 1;
    SetProgramToday(std::nullopt);
    same = same && ProgramToday() == environment;
    std::exit(same ? 0 : 1);
}

TEST_P(ProgramTodayDeathTest, TakesADayOrSaysItIsIgnored) {
    const TodayCase& c = GetParam();
    if (c.taken) {
        EXPECT_EXIT(ExitWhetherTodayIs(*c.taken), testing::ExitedWithCode(0), "^$");
    } else {
        EXPECT_EXIT(ExitWhetherTodayIs(FromWxDate(wxDateTime::Today())), testing::ExitedWithCode(0),
                    "^OSTREL_TODAY is not a day YYYY-MM-DD from 1900 to 2300: ignored\n$");
    }
}

INSTANTIATE_TEST_SUITE_P(Environment, ProgramTodayDeathTest, testing::ValuesIn(TodayCases),
                         [](const testing::TestParamInfo<TodayCase>& info) {
                             return std::string(info.param.name);
                         });

struct PayoffCase {
    int months;
    const char* text;
};

TEST(PayoffTextTest, WritesWholeYearsAndMonths) {
    const PayoffCase cases[] = {
        {0, "0 years 0 months"},     {1, "0 years 1 month"},       {11, "0 years 11 months"},
        {12, "1 year 0 months"},     {13, "1 year 1 month"},       {60, "5 years 0 months"},
        {359, "29 years 11 months"}, {1200, "100 years 0 months"},
    };
    for (const PayoffCase& c : cases) {
        EXPECT_EQ(PayoffText(c.months), c.text) << c.months;
    }
}

// A loan of 300.00 over 3 months at 12 % a year (1 % a month), payment 102.01:
// interest 3.00, 2.01, 1.01 (balance times 0.01, rounded to the cent), the last payment
// taking the remaining 101.00; paid on January 31, February 28 and March 31, 2027.
class ScheduleTextsTest : public testing::Test {
protected:
    ScheduleTextsTest() {
        schedule_.status = ScheduleStatus::Ok;
        schedule_.terms = LoanTerms{30000, 0.12, 10201, 3};
        schedule_.rows = {
            {1, 10201, 9901, 300, 0, 300, 20099},
            {2, 10201, 10000, 201, 0, 501, 10099},
            {3, 10200, 10099, 101, 0, 602, 0},
        };
        schedule_.rows[0].date = 2027y / January / 31;
        schedule_.rows[1].date = 2027y / February / 28;
        schedule_.rows[2].date = 2027y / March / 31;
        schedule_.totalPaid = 30602;
        schedule_.totalInterest = 602;
        plan_.terms = schedule_.terms;
        plan_.firstPayment = 2027y / January / 31;
    }
    Schedule schedule_;
    LoanPlan plan_;
};

TEST_F(ScheduleTextsTest, SummaryListsTheLoanAndItsTotals) {
    const std::vector<SummaryLine> lines = ScheduleSummaryLines(schedule_);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Loan amount", "300.00"},
        {"Annual interest rate", "12 %"},
        {"Monthly payment", "102.01"},
        {"Number of payments", "3"},
        {"Paid off after", "0 years 3 months"},
        {"Paid off in", "March 2027"},
        {"Total paid", "306.02"},
        {"Total interest", "6.02"},
    };
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].label, expected[i].first);
        EXPECT_EQ(lines[i].value, expected[i].second);
    }
    // Undated rows name no month; the lines stay the same.
    Schedule undated = schedule_;
    undated.rows.back().date = {};
    EXPECT_EQ(ScheduleSummaryLines(undated).at(5).value, "");
    EXPECT_EQ(ScheduleSummaryLines(Schedule{}).size(), expected.size());
}

// The summary of real schedules at each frequency: the payment the first row pays, named by
// how often it is paid, the count grouped by thousands, and the time from the loan's start
// (one payment period before the first payment) to the last payment's date. Rows from
// tests/schedule/reference_schedule.py --plan with these terms and first payments.
struct FrequencySummaryCase {
    const char* name;
    LoanTerms terms;
    year_month_day first;
    PaymentFrequency frequency;
    Compounding compounding;
    const char* label;
    const char* payment;
    const char* payments;
    const char* paidOffAfter;
    const char* paidOffIn;
};

void PrintTo(const FrequencySummaryCase& c, std::ostream* out) {
    *out << c.name;
}

class FrequencySummaryTest : public testing::TestWithParam<FrequencySummaryCase> {};

TEST_P(FrequencySummaryTest, NamesThePaymentPaidAndCountsTheCalendar) {
    const FrequencySummaryCase& c = GetParam();
    LoanPlan plan;
    plan.terms = c.terms;
    plan.firstPayment = c.first;
    plan.frequency = c.frequency;
    plan.compounding = c.compounding;
    const std::vector<SummaryLine> lines = ScheduleSummaryLines(BuildPlanSchedule(plan).schedule);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[2].label, c.label);
    EXPECT_EQ(lines[2].value, c.payment);
    EXPECT_EQ(lines[3].value, c.payments);
    EXPECT_EQ(lines[4].value, c.paidOffAfter);
    EXPECT_EQ(lines[5].value, c.paidOffIn);
}

// 500,000 at 5 % over 25 years: 2,922.95 a month at 5 % / 12, booked; compounded
// semi-annually (Interest Act, R.S.C. 1985 c. I-15 s. 6) every row pays 2,908.02.
const LoanTerms Canadian{50000000, 0.05, 292295, 300};

INSTANTIATE_TEST_SUITE_P(
    Frequencies, FrequencySummaryTest,
    testing::Values(FrequencySummaryCase{"MonthlyCompoundedSemiAnnually", Canadian,
                                         2027y / March / 1, PaymentFrequency::Monthly,
                                         Compounding::SemiAnnual, "Monthly payment", "2,908.02",
                                         "300", "25 years 0 months", "February 2052"},
                    // 559 payments from 2027-03-01, the last on 2048-07-20: 21 years 5 months from
                    // 2027-02-15.
                    FrequencySummaryCase{"AcceleratedBiweekly", Canadian, 2027y / March / 1,
                                         PaymentFrequency::AcceleratedBiweekly,
                                         Compounding::SemiAnnual, "Payment every 14 days",
                                         "1,454.01", "559", "21 years 5 months", "July 2048"},
                    // 300,000 at 6 % over 30 years: 780 payments of 829.75, the last on 2057-01-08,
                    // 29 years 10 months after 2027-02-15 (780 * 12 / 26 would say 30 years).
                    FrequencySummaryCase{"Biweekly",
                                         {30000000, 0.06, 179865, 360},
                                         2027y / March / 1,
                                         PaymentFrequency::Biweekly,
                                         Compounding::WithPayments,
                                         "Payment every 14 days",
                                         "829.75",
                                         "780",
                                         "29 years 10 months",
                                         "January 2057"},
                    // 300,000 at 6 % over 100 years weekly: 5,198 payments, the last on 2126-10-07,
                    // 99 years 7 months and 15 days after 2027-02-22.
                    FrequencySummaryCase{"Weekly",
                                         {30000000, 0.06, 150378, 1200},
                                         2027y / March / 1,
                                         PaymentFrequency::Weekly,
                                         Compounding::WithPayments,
                                         "Payment every 7 days",
                                         "347.02",
                                         "5,198",
                                         "99 years 7 months",
                                         "October 2126"},
                    // 200,000 at 4.5 % over 20 years compounded annually, from 2028-01-31: the 16th
                    // and the month's end, 480 payments from 2028-01-16 to 2048-01-16.
                    FrequencySummaryCase{"SemiMonthly",
                                         {20000000, 0.045, 126530, 240},
                                         2028y / January / 31,
                                         PaymentFrequency::SemiMonthly,
                                         Compounding::Annual,
                                         "Payment twice a month",
                                         "627.21",
                                         "480",
                                         "20 years 0 months",
                                         "January 2048"}),
    [](const testing::TestParamInfo<FrequencySummaryCase>& info) {
        return std::string(info.param.name);
    });

// The payment line names each new regular payment with the payment it starts from; the
// last payment, which pays what is left, is no change. Payments are set by hand: only the
// payment column matters here.
TEST_F(ScheduleTextsTest, ThePaymentLineShowsEachNewPayment) {
    const auto paymentLine = [](const std::vector<Cents>& payments) {
        Schedule schedule;
        schedule.terms =
            LoanTerms{100000, 0.06, payments.front(), static_cast<int>(payments.size())};
        for (size_t i = 0; i < payments.size(); ++i) {
            ScheduleRow row;
            row.period = static_cast<int>(i) + 1;
            row.payment = payments[i];
            schedule.rows.push_back(row);
        }
        return ScheduleSummaryLines(schedule).at(2).value;
    };
    // A level payment, its last one smaller: one amount.
    EXPECT_EQ(paymentLine({189620, 189620, 189620, 5000}), "1,896.20");
    // A rate change or a recast from payment 3.
    EXPECT_EQ(paymentLine({189620, 189620, 182889, 182889, 182889, 7000}),
              "1,896.20;\nfrom payment 3: 1,828.89");
    // Two changes, both named; the payment going back up is a change too.
    EXPECT_EQ(paymentLine({10000, 9000, 9000, 9500, 9500, 100}),
              "100.00;\nfrom payment 2: 90.00;\nfrom payment 4: 95.00");
    // A change after payment 1,000 (a weekly loan has up to 5,200): the number grouped.
    std::vector<Cents> weekly(1100, 10000);
    std::fill(weekly.begin() + 1000, weekly.end(), 9000);
    weekly.back() = 100;
    EXPECT_EQ(paymentLine(weekly), "100.00;\nfrom payment 1,001: 90.00");
    // Four changes (a recast after each prepayment): the first two, then the last one.
    EXPECT_EQ(paymentLine({10000, 9900, 9800, 9700, 9600, 100}),
              "100.00;\nfrom payment 2: 99.00;\nfrom payment 3: 98.00;\n\u2026;\nfrom "
              "payment 5: 96.00");
}

TEST_F(ScheduleTextsTest, SavingComparesLengthAndInterest) {
    Schedule shorter = schedule_;
    // 50.00 extra in month 1: 150.99 of principal, then month 2 pays off 149.01 with
    // 1.49 of interest.
    shorter.rows = {{1, 10201, 9901, 300, 5000, 300, 15099}, {2, 15248, 15099, 149, 0, 449, 0}};
    shorter.totalInterest = 449;
    EXPECT_EQ(ExtrasSavingText(shorter, schedule_), "Extras save 1 month and 1.53 in interest.");
    EXPECT_EQ(ExtrasSavingText(schedule_, schedule_), "");
    Schedule cheaper = schedule_;
    cheaper.totalInterest = 500;
    EXPECT_EQ(ExtrasSavingText(cheaper, schedule_), "Extras save 0 months and 1.02 in interest.");
    // At a negative rate interest is paid to the borrower: paying early forgoes some.
    Schedule forgone = shorter;
    forgone.totalInterest = -500;
    schedule_.totalInterest = -602;
    EXPECT_EQ(ExtrasSavingText(forgone, schedule_),
              "Extras save 1 month but cost 1.02 more in interest.");
}

// Paid every two weeks the saving is in months too: 52 payments span 24 months, 26 span 12
// (26 a year), so 26 payments fewer save 12 months, not 26.
TEST_F(ScheduleTextsTest, SavingCountsTheMonthsOfPaymentsMadeOtherThanMonthly) {
    Schedule plain;
    plain.frequency = PaymentFrequency::Biweekly;
    plain.rows.resize(52);
    plain.totalInterest = 1000;
    Schedule shorter = plain;
    shorter.rows.resize(26);
    shorter.totalInterest = 400;
    EXPECT_EQ(ExtrasSavingText(shorter, plain), "Extras save 12 months and 6.00 in interest.");
    // 27 payments span 12 6/13 months: 13 counted, so 11 saved.
    shorter.rows.resize(27);
    EXPECT_EQ(ExtrasSavingText(shorter, plain), "Extras save 11 months and 6.00 in interest.");
    // With dates, the months between the two last payments: 2027-03-01 and 2027-03-01 + 51 *
    // 14 days = 2029-02-12 against + 25 * 14 days = 2028-02-14: 11 whole months (Python's
    // datetime), where the payments' span says 12.
    for (size_t row = 0; row < plain.rows.size(); ++row) {
        plain.rows[row].date = PaymentCalendar(2027y / March / 1, PaymentFrequency::Biweekly)
                                   .Date(static_cast<int>(row) + 1);
    }
    shorter = plain;
    shorter.rows.resize(26);
    shorter.totalInterest = 400;
    ASSERT_EQ(plain.rows.back().date, 2029y / February / 12);
    ASSERT_EQ(shorter.rows.back().date, 2028y / February / 14);
    EXPECT_EQ(ExtrasSavingText(shorter, plain), "Extras save 11 months and 6.00 in interest.");
}

// Counts are grouped by thousands: 1,200 monthly payments against 106 save 1,094 months.
TEST_F(ScheduleTextsTest, SavingGroupsTheMonthsByThousands) {
    Schedule plain;
    plain.rows.resize(1200);
    plain.totalInterest = 123456789;
    Schedule shorter = plain;
    shorter.rows.resize(106);
    shorter.totalInterest = 0;
    EXPECT_EQ(ExtrasSavingText(shorter, plain),
              "Extras save 1,094 months and 1,234,567.89 in interest.");
}

// What accelerated payments save against the same loan paid monthly (both without extras):
// 500,000 at 5 % over 25 years compounded semi-annually from 2027-03-01 costs 372,409.00 of
// interest paid monthly (the last payment 2052-02-01) and 311,972.64 paid accelerated
// biweekly (the last 2048-07-20): 60,436.36 less and 3 years 6 months and 12 days sooner
// (reference_schedule.py --plan; the months by Python's datetime).
TEST(AcceleratedSavingTest, ComparesTheSameLoanPaidMonthly) {
    LoanPlan plan;
    plan.terms = Canadian;
    plan.firstPayment = 2027y / March / 1;
    plan.compounding = Compounding::SemiAnnual;
    const Schedule monthly = BuildPlanSchedule(plan).schedule;
    plan.frequency = PaymentFrequency::AcceleratedBiweekly;
    const Schedule accelerated = BuildPlanSchedule(plan).schedule;
    EXPECT_EQ(AcceleratedSavingText(accelerated, monthly),
              "Paid accelerated biweekly, the loan saves 60,436.36 in interest and is paid off 3 "
              "years 6 months sooner than monthly payments.");
    // Only accelerated payments are compared; a schedule without rows has nothing to say.
    EXPECT_EQ(AcceleratedSavingText(monthly, monthly), "");
    plan.frequency = PaymentFrequency::Biweekly;
    EXPECT_EQ(AcceleratedSavingText(BuildPlanSchedule(plan).schedule, monthly), "");
    EXPECT_EQ(AcceleratedSavingText(accelerated, Schedule{}), "");
}

// 100000.00 at 6 % over 60 months, 1933.28 a month from March 1, 2027, with 10000.00 paid
// with payment 12 and the payment recast: from payment 13 it is 1698.43, and the interest
// is 14723.99 against 15996.84 without the prepayment (reference_schedule.py --plan).
TEST(RecastSavingTest, NamesThePaymentReachedAndTheInterestSaved) {
    LoanPlan plan;
    plan.terms = {10000000, 0.06, 193328, 60};
    plan.firstPayment = 2027y / March / 1;
    const Schedule plain = BuildPlanSchedule(plan).schedule;
    plan.prepayments = {{1000000, {12, {}}, PrepaymentRepeat::Once, 1, {}}};
    plan.effect = PrepaymentEffect::LowerPayment;
    const Schedule recast = BuildPlanSchedule(plan).schedule;
    ASSERT_EQ(recast.rows.size(), 60u);
    EXPECT_EQ(ExtrasSavingText(recast, plain, PrepaymentEffect::LowerPayment),
              "Extras lower the payment to 1,698.43 from payment 13 (1,933.28 without them) and "
              "save 1,272.85 in interest.");
    // The same prepayment keeping the payment shortens the loan instead.
    plan.effect = PrepaymentEffect::ShortenTerm;
    const Schedule shorter = BuildPlanSchedule(plan).schedule;
    EXPECT_LT(shorter.rows.size(), 60u);
    EXPECT_TRUE(ExtrasSavingText(shorter, plain).starts_with("Extras save "));
    // Nothing to compare: no sentence.
    EXPECT_EQ(ExtrasSavingText(plain, plain, PrepaymentEffect::LowerPayment), "");
}

TEST_F(ScheduleTextsTest, CopiedRowsAreTabSeparatedUnderTheirHeader) {
    const std::string header =
        "Month\tDate\tPayment\tPrincipal\tInterest\tExtra\tTotal Interest\tBalance\n";
    EXPECT_EQ(ScheduleRowsText(schedule_.rows, {0, 2}, false, SlashDate),
              header + "1\t2027/01/31\t102.01\t99.01\t3.00\t0.00\t3.00\t200.99\n"
                       "3\t2027/03/31\t102.00\t100.99\t1.01\t0.00\t6.02\t0.00\n");
    // Indices that name no row are left out; no selection gives the header alone.
    EXPECT_EQ(ScheduleRowsText(schedule_.rows, {-1, 1, 3, 1000}, false, SlashDate),
              header + "2\t2027/02/28\t102.01\t100.00\t2.01\t0.00\t5.01\t100.99\n");
    EXPECT_EQ(ScheduleRowsText(schedule_.rows, {}, true, SlashDate),
              "Year\tLast payment\tPayment\tPrincipal\tInterest\tExtra\tTotal Interest\tBalance\n");
    // Rows of a loan paid otherwise than monthly are payments; years stay years.
    EXPECT_EQ(ScheduleRowsText(schedule_.rows, {}, false, SlashDate, PaymentFrequency::Weekly),
              "Payment\tDate\tPayment\tPrincipal\tInterest\tExtra\tTotal Interest\tBalance\n");
    EXPECT_EQ(ScheduleRowsText(schedule_.rows, {}, true, SlashDate, PaymentFrequency::Weekly),
              "Year\tLast payment\tPayment\tPrincipal\tInterest\tExtra\tTotal Interest\tBalance\n");
    // An undated row has an empty date cell.
    schedule_.rows[0].date = {};
    EXPECT_EQ(ScheduleRowsText(schedule_.rows, {0}, false, SlashDate),
              header + "1\t\t102.01\t99.01\t3.00\t0.00\t3.00\t200.99\n");
}

struct PlanLinesCase {
    const char* name;
    LoanPlan plan;
    std::vector<std::pair<std::string, std::string>> lines;
};

void PrintTo(const PlanLinesCase& c, std::ostream* out) {
    *out << c.name;
}

class PlanLinesTest : public testing::TestWithParam<PlanLinesCase> {};

TEST_P(PlanLinesTest, ListTheEntriesAsEntered) {
    const std::vector<PlanLine> lines = PlanLines(GetParam().plan, SlashDate);
    ASSERT_EQ(lines.size(), GetParam().lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].label, GetParam().lines[i].first);
        EXPECT_EQ(lines[i].value, GetParam().lines[i].second);
    }
}

LoanPlan PlanWith(std::vector<Prepayment> prepayments, std::vector<RateChange> rateChanges,
                  PrepaymentEffect effect = PrepaymentEffect::ShortenTerm) {
    LoanPlan plan;
    plan.terms = {10000000, 0.06, 193328, 60};
    plan.firstPayment = 2027y / March / 1;
    plan.prepayments = std::move(prepayments);
    plan.rateChanges = std::move(rateChanges);
    plan.effect = effect;
    return plan;
}

INSTANTIATE_TEST_SUITE_P(
    Plans, PlanLinesTest,
    testing::Values(
        PlanLinesCase{"NoDateNoEntries", LoanPlan{}, {}},
        PlanLinesCase{"DateOnly", PlanWith({}, {}), {{"First payment", "2027/03/01"}}},
        PlanLinesCase{
            "Prepayments",
            PlanWith({{20000, {1, {}}, PrepaymentRepeat::EveryMonth, 1, {}},
                      {1000000, {0, 2030y / June / 15}, PrepaymentRepeat::Once, 1, {}},
                      {500000,
                       {12, {}},
                       PrepaymentRepeat::EveryYear,
                       1,
                       PlanWhen{0, 2035y / December / 31}},
                      {30000, {3, {}}, PrepaymentRepeat::EveryNMonths, 3, PlanWhen{30, {}}},
                      {100, {5, {}}, PrepaymentRepeat::Once, 1, {}}},
                     {}, PrepaymentEffect::LowerPayment),
            {{"First payment", "2027/03/01"},
             {"Prepayment", "200.00 every month from payment 1"},
             {"Prepayment", "10,000.00 once on 2030/06/15"},
             {"Prepayment", "5,000.00 every year from payment 12 to 2035/12/31"},
             {"Prepayment", "300.00 every 3 months from payment 3 to payment 30"},
             {"Prepayment", "1.00 once at payment 5"},
             {"After a prepayment", "the term stays and the payment is recomputed (recast)"}}},
        PlanLinesCase{"PaidBiweeklyCompoundedSemiAnnually",
                      [] {
                          LoanPlan plan = PlanWith({}, {});
                          plan.frequency = PaymentFrequency::AcceleratedBiweekly;
                          plan.compounding = Compounding::SemiAnnual;
                          return plan;
                      }(),
                      {{"First payment", "2027/03/01"},
                       {"Payments", "Accelerated biweekly, 26 a year, compounded semi-annually"}}},
        PlanLinesCase{"MonthlyCompoundedAnnually",
                      [] {
                          LoanPlan plan = PlanWith({}, {});
                          plan.compounding = Compounding::Annual;
                          return plan;
                      }(),
                      {{"First payment", "2027/03/01"},
                       {"Payments", "Monthly, 12 a year, compounded annually"}}},
        PlanLinesCase{
            "RateChanges",
            PlanWith({{20000, {1, {}}, PrepaymentRepeat::EveryMonth, 1, {}}},
                     {{{61, {}}, 0.065}, {{0, 2032y / March / 1}, 0.0575}}),
            {{"First payment", "2027/03/01"},
             {"Prepayment", "200.00 every month from payment 1"},
             {"Rate change", "6.5 % from payment 61"},
             {"Rate change", "5.75 % from 2032/03/01"},
             {"After a prepayment", "the payment stays and the loan is paid off sooner"}}}),
    [](const testing::TestParamInfo<PlanLinesCase>& info) { return std::string(info.param.name); });

size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// The table of every payment is the "Monthly schedule" of months for a monthly loan and the
// "Payment schedule" of payments for any other, whose plan names how it is paid and
// compounded.
TEST_F(ScheduleTextsTest, DocumentHasSummaryPlanThenYearlyThenMonthlyTable) {
    const struct {
        PaymentFrequency frequency;
        const char* title;
        const char* header;
        const char* paidHow; // the plan's "Payments" line; null: none
    } cases[] = {
        {PaymentFrequency::Monthly, "<h3>Monthly schedule</h3>", "<th>Month</th><th>Date</th>",
         nullptr},
        {PaymentFrequency::Biweekly, "<h3>Payment schedule</h3>", "<th>Payment</th><th>Date</th>",
         "<td>Payments</td><td>Biweekly, 26 a year, compounded with the payments</td>"},
        {PaymentFrequency::AcceleratedWeekly, "<h3>Payment schedule</h3>",
         "<th>Payment</th><th>Date</th>",
         "<td>Payments</td><td>Accelerated weekly, 52 a year, compounded with the payments</td>"},
    };
    plan_.rateChanges = {{{2, {}}, 0.12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(FrequencyText(c.frequency));
        schedule_.frequency = c.frequency;
        plan_.frequency = c.frequency;
        const std::string html = ScheduleHtml(
            schedule_, plan_, "Extras save 1 month and 1.53 in interest.", SlashDate, false);
        const size_t summary = html.find("<td>Total interest</td><td align=\"right\">6.02</td>");
        const size_t saving = html.find("<p>Extras save 1 month and 1.53 in interest.</p>");
        const size_t plan = html.find("<h3>Plan</h3>");
        const size_t firstPayment = html.find("<td>First payment</td><td>2027/01/31</td>");
        const size_t rateChange = html.find("<td>Rate change</td><td>12 % from payment 2</td>");
        const size_t yearly = html.find("<th>Year</th><th>Last payment</th>");
        const size_t title = html.find(c.title);
        const size_t payments = html.find(c.header);
        for (const size_t at :
             {summary, saving, plan, firstPayment, rateChange, yearly, title, payments}) {
            ASSERT_NE(at, std::string::npos) << html;
        }
        EXPECT_LT(summary, saving);
        EXPECT_LT(saving, plan);
        EXPECT_LT(plan, firstPayment);
        EXPECT_LT(firstPayment, rateChange);
        EXPECT_LT(rateChange, yearly);
        EXPECT_LT(yearly, title);
        EXPECT_LT(title, payments);
        const size_t paidHow = c.paidHow ? html.find(c.paidHow) : std::string::npos;
        if (c.paidHow) {
            ASSERT_NE(paidHow, std::string::npos) << html;
            EXPECT_LT(firstPayment, paidHow);
            EXPECT_LT(paidHow, rateChange);
        } else {
            EXPECT_EQ(html.find("<td>Payments</td>"), std::string::npos) << html;
        }
        // Rows: 8 summary lines, the plan's lines (2, and how it is paid when not monthly), a
        // header and one year, a header and three payments.
        EXPECT_EQ(Count(html, "<tr>"), 8u + (c.paidHow ? 3u : 2u) + 2u + 4u);
        // The one year sums its payments: 306.02 paid, 300.00 principal, 6.02 interest; its
        // last payment on March 31.
        EXPECT_NE(html.find("<td align=\"right\">1</td><td align=\"right\">2027/03/31</td>"
                            "<td align=\"right\">306.02</td><td align=\"right\">300.00</td>"
                            "<td align=\"right\">6.02</td>"),
                  std::string::npos)
            << html;
        EXPECT_NE(html.find("<td align=\"right\">2</td><td align=\"right\">2027/02/28</td>"),
                  std::string::npos);
        EXPECT_EQ(ScheduleHtml(schedule_, plan_, "", SlashDate, false).find("<p>"),
                  std::string::npos);
    }
}

TEST_F(ScheduleTextsTest, DocumentByCalendarYear) {
    // December 2027 to February 2028: two calendar years, the first with one payment.
    schedule_.rows[0].date = 2027y / December / 31;
    schedule_.rows[1].date = 2028y / January / 31;
    schedule_.rows[2].date = 2028y / February / 29;
    const std::string html = ScheduleHtml(schedule_, plan_, "", SlashDate, true);
    EXPECT_NE(html.find("<h3>Schedule by calendar year</h3>"), std::string::npos);
    EXPECT_EQ(html.find("<h3>Yearly schedule</h3>"), std::string::npos);
    // 2027: payment 1 alone (3.00 of interest); 2028: payments 2 and 3 (2.01 + 1.01).
    EXPECT_NE(html.find("<td align=\"right\">2027</td><td align=\"right\">2027/12/31</td>"
                        "<td align=\"right\">102.01</td><td align=\"right\">99.01</td>"
                        "<td align=\"right\">3.00</td>"),
              std::string::npos)
        << html;
    EXPECT_NE(html.find("<td align=\"right\">2028</td><td align=\"right\">2028/02/29</td>"
                        "<td align=\"right\">204.01</td><td align=\"right\">200.99</td>"
                        "<td align=\"right\">3.02</td>"),
              std::string::npos)
        << html;
}

// The Extra payments page's notes: all of a few; of many, the first three and how many more
// (a plan of a thousand entries that do nothing has a thousand notes); a note too long for
// the page cut at a character's start.
TEST(NotesTextTest, TheFirstNotesAndHowManyMore) {
    struct NotesCase {
        std::vector<std::string> notes;
        std::string text;
        std::size_t hidden;
        bool whole;
    };
    const std::string e240(240, 'e');
    // 130 two-byte letters: the first 240 bytes hold 120 of them.
    std::string accents;
    for (int i = 0; i < 130; ++i) {
        accents += "\xc3\xa9";
    }
    std::string cut;
    for (int i = 0; i < 120; ++i) {
        cut += "\xc3\xa9";
    }
    const NotesCase cases[] = {
        {{}, "", 0, true},
        {{"A.", "B.", "C."}, "A. B. C.", 0, true},
        {{"A.", "B.", "C.", "D."},
         "A. B. C. And 1 more note: Show All Notes lists them.",
         1,
         false},
        {std::vector<std::string>(2200, "X."),
         "X. X. X. And 2197 more notes: Show All Notes lists them.", 2197, false},
        {{e240}, e240, 0, true},
        {{accents}, cut + "...", 0, false},
    };
    for (const NotesCase& c : cases) {
        const NotesInShort notes = ShortNotes(c.notes);
        EXPECT_EQ(notes.text, c.text);
        EXPECT_EQ(notes.hidden, c.hidden);
        EXPECT_EQ(notes.whole, c.whole);
    }
}

} // namespace
