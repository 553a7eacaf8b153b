// Time to draw the schedule chart into an 800 x 400 bitmap, as the chart window paints
// it (graphics context created, whole chart drawn, context flushed), for schedules of 12,
// 360 and 1200 months, alone and with extras (the plain schedule beside them). Then, from a
// schedule's rows of 60 against 5200 payments (100 years of weekly payments, the longest
// schedule listed), the chart's data made (ScheduleChartData), its description for screen
// readers and its draw, without marks and with a lump sum every second payment (a mark
// each). Prints the median of repeated runs. Needs an X display (run under xvfb-run).
#include "chartdescription.h"
#include "schedulechart.h"
#include "schedulechartdata.h"

#include "benchtiming.h"
#include "benchtoolkit.h"
#include "longschedule.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// A level-payment loan of 250000 at 6 % a year over the given months. With an extra
// payment each month, the plain schedule goes beside it.
ChartData Loan(int months, double extra) {
    const double loan = 250000.0;
    const double rate = 0.06 / 12.0;
    const double payment = loan * rate / (1.0 - std::pow(1.0 + rate, -months));
    ChartData data;
    const auto schedule = [&](double extraPaid, std::vector<double>& balance, bool years) {
        double owed = loan;
        balance.push_back(owed);
        for (int month = 1; month <= months && owed > 0.0; ++month) {
            const double interest = owed * rate;
            const double principal = std::min(owed, payment + extraPaid - interest);
            owed -= principal;
            balance.push_back(owed);
            if (years) {
                if ((month - 1) % 12 == 0) {
                    data.yearPrincipal.push_back(0.0);
                    data.yearInterest.push_back(0.0);
                }
                data.yearPrincipal.back() += principal;
                data.yearInterest.back() += interest;
            }
        }
    };
    schedule(extra, data.balance, true);
    if (extra > 0.0) {
        schedule(0.0, data.plainBalance, false);
    }
    return data;
}

// Median time of one draw of the whole chart into the bitmap, in microseconds.
double MedianDrawMicros(const ChartData& data, wxBitmap& bitmap, int repetitions) {
    return MedianMicros(
        [&] {
            wxMemoryDC dc(bitmap);
            const std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
            DrawScheduleChart(*gc, data, bitmap.GetSize(), *wxWHITE, *wxBLACK);
            gc->Flush();
        },
        repetitions);
}

// The weekly schedule of the payments, and a plan of it: dated, and with lumpSums a lump
// sum of 100.00 every second payment (paid in the rows, marked on the chart).
struct PlanCase {
    Schedule schedule;
    LoanPlan plan;
};

PlanCase WeeklyPlan(int payments, bool lumpSums) {
    using namespace std::chrono;
    PlanCase c{WeeklySchedule(payments), {}};
    c.plan.terms = c.schedule.terms;
    c.plan.firstPayment = 2027y / March / 1d;
    if (lumpSums) {
        c.plan.prepayments.push_back(
            {10000, {2, std::nullopt}, PrepaymentRepeat::EveryNMonths, 2, {}});
        for (std::size_t row = 1; row < c.schedule.rows.size(); row += 2) {
            c.schedule.rows[row].extra = 10000;
        }
    }
    return c;
}

// From the rows: the chart's data, its description and its draw, 60 payments against 5200.
void FromRows(wxBitmap& bitmap) {
    std::printf("from a weekly schedule's rows, median of 100 runs:\n");
    for (const bool lumpSums : {false, true}) {
        double micros[2][3] = {};
        std::size_t marks[2] = {};
        const int payments[2] = {60, 5200};
        for (int i = 0; i < 2; ++i) {
            const PlanCase c = WeeklyPlan(payments[i], lumpSums);
            const ChartData data = ScheduleChartData(c.schedule, c.schedule, c.plan);
            marks[i] = data.marks.size();
            micros[i][0] = MedianMicros(
                [&] {
                    const ChartData made = ScheduleChartData(c.schedule, c.schedule, c.plan);
                    if (made.balance.empty()) {
                        std::abort();
                    }
                },
                100);
            micros[i][1] = MedianMicros(
                [&] {
                    if (ChartDescription(data).empty()) {
                        std::abort();
                    }
                },
                100);
            micros[i][2] = MedianDrawMicros(data, bitmap, 100);
        }
        const char* const steps[3] = {"data", "description", "draw"};
        for (int step = 0; step < 3; ++step) {
            std::printf("  %-11s %-14s %4d payments (%4zu marks): %6.0f us | %4d payments (%4zu "
                        "marks): %6.0f us | ratio %.2f\n",
                        steps[step], lumpSums ? "lump sums" : "plain", payments[0], marks[0],
                        micros[0][step], payments[1], marks[1], micros[1][step],
                        micros[1][step] / micros[0][step]);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    const BenchToolkit toolkit(argc, argv, "bench_chart_draw");
    if (!toolkit.started()) {
        return 1;
    }
    wxBitmap bitmap(800, 400, 24);
    std::printf("chart draw into 800x400, median of 200 draws:\n");
    struct Case {
        int months;
        double extra;
    };
    for (const Case c :
         {Case{12, 0.0}, Case{360, 0.0}, Case{1200, 0.0}, Case{360, 100.0}, Case{1200, 10.0}}) {
        const ChartData data = Loan(c.months, c.extra);
        std::printf("  %4d months, extra %3.0f a month (%4zu balances, %4zu plain, %3zu "
                    "years): %6.0f us\n",
                    c.months, c.extra, data.balance.size(), data.plainBalance.size(),
                    data.yearPrincipal.size(), MedianDrawMicros(data, bitmap, 200));
    }
    FromRows(bitmap);
    return 0;
}
