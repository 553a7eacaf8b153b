// Time of the three report writers with the loan summary and the amortization tables on,
// for a 30-year loan and for the longest schedule the tables list.
#include "report.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

static_assert(ShowLoanSummary && ShowAmortization, "benchmark the full report");

// Runs one writer for a term of state.range(0) months.
template <typename Writer> void BM_Report(benchmark::State& state, Writer write) {
    const int months = static_cast<int>(state.range(0));
    for (auto _ : state) {
        write(months);
        benchmark::DoNotOptimize(ReportHtml.data());
    }
    state.counters["report_chars"] = static_cast<double>(ReportHtml.length());
}

void Payment(int months) {
    ReportPayment(250000, 6.5, months);
}

void Principal(int months) {
    ReportPrincipal(1580, 6.5, months);
}

// A loan amount for which the term comes out at about the given months.
void Periods(int months) {
    const double payment = 1580;
    const double monthlyRate = 0.065 / 12;
    const double loan = payment * (1 - std::pow(1 + monthlyRate, -(months - 0.5))) / monthlyRate;
    ReportPeriods(payment, loan, 6.5);
}

} // namespace

BENCHMARK_CAPTURE(BM_Report, ReportPayment, Payment)
    ->Arg(360)
    ->Arg(MaxScheduleMonths)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Report, ReportPrincipal, Principal)
    ->Arg(360)
    ->Arg(MaxScheduleMonths)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Report, ReportPeriods, Periods)
    ->Arg(360)
    ->Arg(MaxScheduleMonths)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
