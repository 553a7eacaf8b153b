// Time to draw the schedule chart into an 800 x 400 bitmap, as the chart window paints
// it (graphics context created, whole chart drawn, context flushed), for schedules of 12,
// 360 and 1200 months, alone and with extras (the plain schedule beside them). Prints the
// median of repeated draws. Needs an X display (run under xvfb-run).
#include "schedulechart.h"

#include "benchtiming.h"
#include "benchtoolkit.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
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
    return 0;
}
