// The document's workup as one edit in the schedule window runs it: the case solved, the
// plan's schedule and the one without prepayments, and the costs' summary with its three
// rates. A loan of 250,000.00 at 6.5 % over range(0) months, first paid 1 March 2027:
// no cost typed and no plan (range(1) 0), no cost typed and 100.00 extra each month (1),
// or 1 point, 2,000.00 of fees at closing, 1,500.00 of other closing costs and the extra
// (2).
#include "workup.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

LoanDocument Document(int months, int variant) {
    LoanDocument document;
    document.loanCase = 0; // the payment
    document.loanAmount = "250000";
    document.ratePercent = "6.5";
    document.months = std::to_string(months);
    if (variant >= 1) {
        document.extraMonthly = "100";
    }
    if (variant == 2) {
        document.costs.pointsPercent = "1";
        document.costs.feesAtClosing = "2000";
        document.costs.otherClosingCosts = "1500";
    }
    return document;
}

void BM_WorkUp(benchmark::State& state) {
    using namespace std::chrono;
    const LoanDocument document =
        Document(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const LoanTerms solved = SolveDocument(document).terms;
    for (auto _ : state) {
        LoanWorkup workup = WorkUpSolved(document, solved, 2027y / March / 1d);
        benchmark::DoNotOptimize(workup.costs.aprUs);
    }
    state.counters["rows"] = static_cast<double>(
        WorkUpSolved(document, solved, 2027y / March / 1d).schedule.rows.size());
}

} // namespace

BENCHMARK(BM_WorkUp)
    ->ArgsProduct({{360, 1200}, {0, 1, 2}})
    ->ArgNames({"months", "plan"})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
