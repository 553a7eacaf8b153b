// Time to draw the schedule chart into an 800 x 400 bitmap, as the chart window paints
// it (graphics context created, whole chart drawn, context flushed), for schedules of 12,
// 360 and 1200 months, alone and with extras (the plain schedule beside them). Prints the
// median of repeated draws. Needs an X display (run under xvfb-run).
#include "schedulechart.h"

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/init.h>
#include <wx/log.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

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

double MedianMicros(const ChartData& data, wxBitmap& bitmap, int repetitions) {
    const auto draw = [&] {
        wxMemoryDC dc(bitmap);
        const std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
        DrawScheduleChart(*gc, data, bitmap.GetSize(), *wxWHITE, *wxBLACK);
        gc->Flush();
    };
    for (int i = 0; i < 5; ++i) {
        draw();
    }
    std::vector<double> micros;
    for (int i = 0; i < repetitions; ++i) {
        const Clock::time_point start = Clock::now();
        draw();
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::sort(micros.begin(), micros.end());
    return micros[micros.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    wxApp::SetInstance(new BenchApp);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "bench_chart_draw: needs an X display (run under xvfb-run)\n");
        return 1;
    }
    delete wxLog::SetActiveTarget(new wxLogStderr);
    {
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
                        data.yearPrincipal.size(), MedianMicros(data, bitmap, 200));
        }
    }
    wxEntryCleanup();
    return 0;
}
