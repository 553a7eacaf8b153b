// Time of the three report writers with the loan summary and the amortization tables on,
// for a 30-year loan and for the longest schedule the tables list.
#include "report.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

static_assert(ShowLoanSummary && ShowAmortization, "benchmark the full report");

void BM_ReportPayment(benchmark::State& state) {
    const int months = static_cast<int>(state.range(0));
    for (auto _ : state) {
        ReportPayment(250000, 6.5, months);
        benchmark::DoNotOptimize(ReportHtml.data());
    }
    state.counters["report_chars"] = static_cast<double>(ReportHtml.length());
}

void BM_ReportPrincipal(benchmark::State& state) {
    const int months = static_cast<int>(state.range(0));
    for (auto _ : state) {
        ReportPrincipal(1580, 6.5, months);
        benchmark::DoNotOptimize(ReportHtml.data());
    }
    state.counters["report_chars"] = static_cast<double>(ReportHtml.length());
}

// Loan amounts chosen so that the term comes out at about the benchmarked months.
void BM_ReportPeriods(benchmark::State& state) {
    const int months = static_cast<int>(state.range(0));
    const double payment = 1580;
    const double monthlyRate = 0.065 / 12;
    const double loan = 1580 * (1 - std::pow(1 + monthlyRate, -(months - 0.5))) / monthlyRate;
    for (auto _ : state) {
        ReportPeriods(payment, loan, 6.5);
        benchmark::DoNotOptimize(ReportHtml.data());
    }
    state.counters["report_chars"] = static_cast<double>(ReportHtml.length());
}

} // namespace

BENCHMARK(BM_ReportPayment)->Arg(360)->Arg(MaxScheduleMonths)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReportPrincipal)->Arg(360)->Arg(MaxScheduleMonths)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReportPeriods)->Arg(360)->Arg(MaxScheduleMonths)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
