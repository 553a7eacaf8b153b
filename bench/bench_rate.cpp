// Time of CalcRate per call and the mean number of evaluations of the rate equation it
// needs, over a table of typical loans: payments to the cent for amounts of 5,000 to
// 1,000,000, annual rates of 0 % to 25 % and terms of 1 to 40 years.
#include "loan.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct Loan {
    double payment;
    double principal;
    int months;
};

std::vector<Loan> TypicalLoans() {
    std::vector<Loan> loans;
    for (double principal : {5000.0, 25000.0, 180000.0, 350000.0, 1000000.0}) {
        for (double percent : {0.0, 0.9, 2.5, 3.75, 5.0, 6.5, 8.0, 12.0, 18.0, 25.0}) {
            for (int months : {12, 36, 60, 120, 180, 240, 300, 360, 480}) {
                const double payment = RoundCents(CalcPayment(principal, percent / 1200, months));
                loans.push_back({payment, principal, months});
            }
        }
    }
    return loans;
}

void BM_CalcRate(benchmark::State& state) {
    const std::vector<Loan> loans = TypicalLoans();
    long long evaluations = 0;
    for (auto _ : state) {
        for (const Loan& loan : loans) {
            int iterations = 0;
            benchmark::DoNotOptimize(
                CalcRate(loan.payment, loan.principal, loan.months, &iterations));
            evaluations += iterations;
        }
    }
    const double calls = static_cast<double>(state.iterations()) * loans.size();
    state.counters["loans"] = static_cast<double>(loans.size());
    state.counters["evaluations_per_call"] = static_cast<double>(evaluations) / calls;
    // Seconds per call, printed in the time unit of the benchmark.
    state.counters["time_per_call"] =
        benchmark::Counter(calls, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_CalcRate)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
