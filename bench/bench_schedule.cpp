// The lender's schedule: computing it, and writing its CSV text against a floor of the same
// bytes written with snprintf into one buffer allocated once per text. Goal: the CSV writer
// at most 1.5 times the floor. The schedule of a dated plan (a monthly extra, 10 lump sums,
// 5 rate changes) next to the plain schedule: the plan is a small part of a window's rebuild.
// The CSV text of 60 against 5200 rows (100 years of weekly payments, filled by
// longschedule.h): the writer is linear, so its rows a second stay the same.
#include "loanplan.h"
#include "longschedule.h"
#include "schedulecsv.h"

#include <benchmark/benchmark.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// 250000.00 at 6.5 % over the benchmark's months: every month listed.
LoanTerms Terms(int months) {
    LoanInputs inputs;
    inputs.loanAmount = 250000;
    inputs.annualRatePercent = 6.5;
    inputs.months = months;
    return SolveLoan(LoanCase::Payment, inputs).terms;
}

// The rows as the window exports them: dated, from 1 March 2027.
std::vector<ScheduleRow> Rows(int months) {
    using namespace std::chrono;
    LoanPlan plan;
    plan.terms = Terms(months);
    plan.firstPayment = 2027y / March / 1d;
    return BuildPlanSchedule(plan).schedule.rows;
}

// The floor: the same text with snprintf, one call per row, into one buffer of the
// longest possible size.
std::string SnprintfCsv(const std::vector<ScheduleRow>& rows) {
    static const char header[] =
        "Month,Date,Payment,Principal,Interest,Extra,Total Interest,Balance\r\n";
    const std::size_t capacity = sizeof header + rows.size() * 160;
    const std::unique_ptr<char[]> buffer(new char[capacity]);
    char* out = buffer.get();
    out += std::snprintf(out, capacity, "%s", header);
    // Sign and magnitude of an amount, for "%s%" PRId64 ".%02" PRId64.
    auto sign = [](Cents a) { return a < 0 ? "-" : ""; };
    auto units = [](Cents a) { return (a < 0 ? -a : a) / 100; };
    auto cents = [](Cents a) { return (a < 0 ? -a : a) % 100; };
    for (const ScheduleRow& r : rows) {
        const std::size_t left = capacity - static_cast<std::size_t>(out - buffer.get());
#define OSTREL_AMOUNT "%s%" PRId64 ".%02" PRId64
#define OSTREL_ARGS(a) sign(a), units(a), cents(a)
        out += std::snprintf(
            out, left,
            "%d,%04d-%02u-%02u," OSTREL_AMOUNT "," OSTREL_AMOUNT "," OSTREL_AMOUNT "," OSTREL_AMOUNT
            "," OSTREL_AMOUNT "," OSTREL_AMOUNT "\r\n",
            r.period, static_cast<int>(r.date.year()), static_cast<unsigned>(r.date.month()),
            static_cast<unsigned>(r.date.day()), OSTREL_ARGS(r.payment), OSTREL_ARGS(r.principal),
            OSTREL_ARGS(r.interest), OSTREL_ARGS(r.extra), OSTREL_ARGS(r.totalInterest),
            OSTREL_ARGS(r.balance));
#undef OSTREL_ARGS
#undef OSTREL_AMOUNT
    }
    return std::string(buffer.get(), out);
}

void BM_BuildSchedule(benchmark::State& state) {
    const LoanTerms terms = Terms(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Schedule schedule = BuildSchedule(terms);
        benchmark::DoNotOptimize(schedule.rows.data());
    }
    state.counters["rows"] = static_cast<double>(BuildSchedule(terms).rows.size());
}

// The plain loan of the months with a monthly extra of 10.00, 10 lump sums of 1000.00 (every
// 60 payments from 60) and 5 rate changes, dated from 1 March 2027; the term shortens
// (range(1) 0) or the payment is recast after every extra (1, all months listed).
LoanPlan Plan(int months, PrepaymentEffect effect) {
    using namespace std::chrono;
    LoanPlan plan;
    plan.terms = Terms(months);
    plan.firstPayment = 2027y / March / 1d;
    plan.effect = effect;
    plan.prepayments.push_back({1000, {1, std::nullopt}, PrepaymentRepeat::EveryMonth, 1, {}});
    for (int i = 1; i <= 10; ++i) {
        plan.prepayments.push_back({100000, {60 * i, std::nullopt}, PrepaymentRepeat::Once, 1, {}});
    }
    const int from[] = {100, 250, 400, 700, 1000};
    const double rates[] = {0.07, 0.06, 0.075, 0.055, 0.065};
    for (int i = 0; i < 5; ++i) {
        plan.rateChanges.push_back({{from[i], std::nullopt}, rates[i]});
    }
    return plan;
}

void BM_BuildPlanSchedule(benchmark::State& state) {
    const LoanPlan plan =
        Plan(static_cast<int>(state.range(0)),
             state.range(1) ? PrepaymentEffect::LowerPayment : PrepaymentEffect::ShortenTerm);
    for (auto _ : state) {
        PlanSchedule schedule = BuildPlanSchedule(plan);
        benchmark::DoNotOptimize(schedule.schedule.rows.data());
    }
    state.counters["rows"] = static_cast<double>(BuildPlanSchedule(plan).schedule.rows.size());
}

void BM_ScheduleCsv(benchmark::State& state) {
    const std::vector<ScheduleRow> rows = Rows(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string csv = ScheduleCsv(rows, false);
        bytes = csv.size();
        benchmark::DoNotOptimize(csv.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

// The CSV of a weekly schedule of range(0) rows; items are rows.
void BM_WeeklyScheduleCsv(benchmark::State& state) {
    const std::vector<ScheduleRow> rows = WeeklySchedule(static_cast<int>(state.range(0))).rows;
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string csv = ScheduleCsv(rows, false);
        bytes = csv.size();
        benchmark::DoNotOptimize(csv.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * rows.size()));
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_SnprintfFloor(benchmark::State& state) {
    const std::vector<ScheduleRow> rows = Rows(static_cast<int>(state.range(0)));
    if (SnprintfCsv(rows) != ScheduleCsv(rows, false)) {
        state.SkipWithError("the floor does not write the same bytes");
        return;
    }
    for (auto _ : state) {
        std::string csv = SnprintfCsv(rows);
        benchmark::DoNotOptimize(csv.data());
    }
}

// What the export costs from the terms: the schedule and its text.
void BM_BuildScheduleAndCsv(benchmark::State& state) {
    const LoanTerms terms = Terms(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::string csv = ScheduleCsv(BuildSchedule(terms).rows, false);
        benchmark::DoNotOptimize(csv.data());
    }
}

// A 30-year plan of 250000.00 at 6.5 %, dated from 1 March 2027, paid monthly (range(0) 0,
// 360 rows) or weekly (1, 1560 rows), compounded with the payments (range(1) 0),
// semi-annually (1) or annually (2): each period's interest decided by the compounded rule
// against the with-payments rule's fraction. Goal: compounded within 2x of with the payments.
void BM_CompoundedSchedule(benchmark::State& state) {
    using namespace std::chrono;
    LoanPlan plan;
    plan.terms = Terms(360);
    plan.firstPayment = 2027y / March / 1d;
    plan.frequency = state.range(0) ? PaymentFrequency::Weekly : PaymentFrequency::Monthly;
    const Compounding compoundings[] = {Compounding::WithPayments, Compounding::SemiAnnual,
                                        Compounding::Annual};
    plan.compounding = compoundings[state.range(1)];
    for (auto _ : state) {
        PlanSchedule schedule = BuildPlanSchedule(plan);
        benchmark::DoNotOptimize(schedule.schedule.rows.data());
    }
    state.counters["rows"] = static_cast<double>(BuildPlanSchedule(plan).schedule.rows.size());
}

} // namespace

BENCHMARK(BM_BuildSchedule)->Arg(360)->Arg(MaxListedMonths)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildPlanSchedule)
    ->Args({MaxListedMonths, 0})
    ->Args({MaxListedMonths, 1})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CompoundedSchedule)
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->ArgNames({"weekly", "compounding"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScheduleCsv)->Arg(360)->Arg(MaxListedMonths)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WeeklyScheduleCsv)->Arg(60)->Arg(5200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SnprintfFloor)->Arg(360)->Arg(MaxListedMonths)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildScheduleAndCsv)->Arg(360)->Arg(MaxListedMonths)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
