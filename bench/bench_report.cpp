// Time of the three report writers with the loan summary and the amortization tables on,
// for a 30-year loan and for the longest schedule the tables list, against a floor: the
// same bytes of ReportPayment written by snprintf into one buffer allocated once, and
// widened once into a wxString. Goal: the writer at most 1.5 times the floor.
#include "loan.h"
#include "report.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>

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

// ReportPayment's bytes (both sections on, cents rounded or not as the build says) by
// snprintf, "%.2f" being what the report's amounts print as.
wxString SnprintfPayment(double loanAmount, double ratePercent, int months) {
    const double annualRate = ratePercent / 100.0;
    const double monthlyRate = MonthlyRate(annualRate);
    double payment = CalcPayment(loanAmount, monthlyRate, months);
    if (RoundToCents) {
        payment = RoundCents(payment);
    }
    // Both buffers kept from call to call, as the writer keeps its own: no page is
    // touched for the first time in the loop.
    static std::string out;
    out.resize(4000 + static_cast<std::size_t>(months) * 300);
    std::size_t at = 0;
    auto put = [&](const char* format, auto... values) {
        at += static_cast<std::size_t>(std::snprintf(&out[at], out.size() - at, format, values...));
    };
    const char* const open = "<p><table class=\"stdtbl\">\n";
    const char* const close = "</table></p>\n";
    const double totalPaid = payment * months;
    const double totalInterest = totalPaid - loanAmount;
    put("<h1>Calculated Data</h1>\n%s", open);
    put("<tr><th>Parameter</th><th>Value</th><th>Calculation</th></tr>\n");
    put("<tr><td>Monthly payment</td><td>%.2f</td><td>&nbsp;</td></tr>\n%s", payment, close);
    put("<h1>Loan Summary</h1>\n%s<tr><th>Parameter</th><th>Value</th></tr>\n", open);
    put("<tr><td>Principal</td><td>%.2f</td></tr>\n", loanAmount);
    put("<tr><td>Monthly Payment</td><td>%.2f</td></tr>\n", payment);
    put("<tr><td>Months</td><td>%d</td></tr>\n", months);
    put("<tr><td>Annual Interest Rate %%</td><td>%.2f%%</td></tr>\n%s", annualRate * 100.0, close);
    put("<h1>Detailed Calculations</h1>\n%s", open);
    put("<tr><th>Parameter</th><th>Value</th><th>Calculation</th></tr>\n");
    put("<tr><td>Global Payment to Bank</td><td>%.2f</td><td>%.2f*%d</td></tr>\n", totalPaid,
        payment, months);
    put("<tr><td>Global Bank's Interest</td><td>%.2f</td><td>%.2f-%.2f</td></tr>\n", totalInterest,
        totalPaid, loanAmount);
    put("<tr><td>Global Banks Interest Rate %%</td><td>%.2f%%</td><td>%.2f/%.2f</td></tr>\n",
        totalInterest * 100.0 / loanAmount, totalInterest, loanAmount);
    put("<tr><td>Average Interest each Month</td><td>%.2f</td><td>%.2f/%d</td></tr>\n",
        totalInterest / months, totalInterest, months);
    put("<tr><td>Average Principal each Month</td><td>%.2f</td><td>%.2f/%d</td></tr>\n%s",
        loanAmount / months, loanAmount, months, close);
    const char* const header = "<tr><th>%s</th><th>Principal Paid</th><th>Interest Paid</th>"
                               "<th>Payment</th><th>Total Interest</th><th>Principal "
                               "Balance</th></tr>\n";
    const char* const row =
        "<tr><td align=\"right\">%d</td><td align=\"right\">%.2f</td><td "
        "align=\"right\">%.2f</td><td align=\"right\">%.2f</td><td align=\"right\">%.2f</td>"
        "<td align=\"right\">%.2f</td></tr>\n";
    put("<h1>Amortization Table</h1>\n%s", open);
    put(header, "Month");
    static std::string annual;
    annual.resize(1000 + static_cast<std::size_t>(months / 12) * 300);
    std::size_t annualAt = 0;
    auto putAnnual = [&](const char* format, auto... values) {
        annualAt += static_cast<std::size_t>(
            std::snprintf(&annual[annualAt], annual.size() - annualAt, format, values...));
    };
    putAnnual("<h1>Annual Amortization Table</h1>\n%s", open);
    putAnnual(header, "Year");
    double balance = loanAmount;
    double paidInterest = 0.0;
    double yearInterest = 0.0;
    double yearPrincipal = 0.0;
    double yearEndBalance = loanAmount;
    for (int month = 1; month <= months; ++month) {
        double interest = monthlyRate * balance;
        if (RoundToCents) {
            interest = RoundCents(interest);
        }
        const double principalPaid = payment - interest;
        paidInterest += interest;
        balance -= principalPaid;
        put(row, month, principalPaid, interest, payment, paidInterest, balance);
        yearInterest += interest;
        yearPrincipal += principalPaid;
        if (month % 12 == 0) {
            yearEndBalance -= yearPrincipal;
            putAnnual(row, month / 12, yearPrincipal, yearInterest, 12.0 * payment, paidInterest,
                      yearEndBalance);
            yearInterest = 0.0;
            yearPrincipal = 0.0;
        }
    }
    put("%s", close);
    putAnnual("%s", close);
    put("%s\n", annual.c_str());
    // Widened as cheaply as a loop can: every byte is ASCII.
    static std::wstring wide;
    wide.resize(at);
    for (std::size_t i = 0; i < at; ++i) {
        wide[i] = static_cast<wchar_t>(static_cast<unsigned char>(out[i]));
    }
    return wxString(wide.data(), wide.size());
}

void BM_SnprintfFloor(benchmark::State& state) {
    const int months = static_cast<int>(state.range(0));
    ReportPayment(250000, 6.5, months);
    if (SnprintfPayment(250000, 6.5, months) != ReportHtml) {
        state.SkipWithError("the floor does not write the report's bytes");
        return;
    }
    for (auto _ : state) {
        wxString text = SnprintfPayment(250000, 6.5, months);
        benchmark::DoNotOptimize(text.wx_str());
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_Report, ReportPayment, Payment)
    ->Arg(360)
    ->Arg(MaxScheduleMonths)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SnprintfFloor)->Arg(360)->Arg(MaxScheduleMonths)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Report, ReportPrincipal, Principal)
    ->Arg(360)
    ->Arg(MaxScheduleMonths)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Report, ReportPeriods, Periods)
    ->Arg(360)
    ->Arg(MaxScheduleMonths)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
