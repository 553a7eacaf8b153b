// From choosing File > Amortization Schedule... until the schedule window is shown and
// painted (its first pages: the extra payments and the summary with the chart), for a
// 1200-month loan against a 12-month one. The table is virtual, so the two should cost
// about the same. Then one key typed in "Extra each month" with the table page in view
// (the workup, summary, chart and table, painted) at 60, 360, 1200 and 5200 rows (the
// last weekly payments; goal: 5200 within 1.2 times 360), and at 360 months with a plan of
// 1000 prepayments of 0 and 1200 rate changes after the term against no plan (goal:
// within 2 times). Then, in the open window of the 1200-month loan, a rebuild of a plan
// with a monthly extra, 10 lump sums and 5 rate changes against the rebuild of the plain
// loan; goal: the plan within 1.1 times the plain loan. Prints medians and their ratios.
// A step that does not end within 10 seconds ends the benchmark with an error.
#include "frmmain.h"
#include "schedulechart.h"
#include "scheduleframe.h"
#include "scheduletable.h"

#include "benchtiming.h"
#include "benchtoolkit.h"

#include <wx/app.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

// Lets the toolkit run until the schedule window is gone.
void CloseSchedule(FrmMain* frame) {
    if (frame->ScheduleWindow) {
        frame->ScheduleWindow->Destroy();
    }
    for (int round = 0; round < 100 && frame->ScheduleWindow; ++round) {
        wxTheApp->Yield(true);
        wxTheApp->ProcessIdle();
    }
    wxTheApp->Yield(true);
}

// One opening, in microseconds: the menu command, then the toolkit's work until the window
// is on screen with the table's first row laid out, then the table painted.
double OpenOnce(FrmMain* frame, int menuId) {
    const BenchClock::time_point start = BenchClock::now();
    frame->ProcessCommand(menuId);
    ScheduleFrame* window = frame->ScheduleWindow;
    if (window == nullptr) {
        std::fprintf(stderr, "bench_schedule_window: no schedule window opened\n");
        std::exit(1);
    }
    // The table is on a page not shown yet: the window is done when it is on screen with
    // the pages in view painted.
    const BenchClock::time_point deadline = start + std::chrono::seconds(10);
    while (!window->IsShownOnScreen()) {
        if (BenchClock::now() > deadline) {
            std::fprintf(stderr, "bench_schedule_window: the window was not shown in 10 s\n");
            std::exit(1);
        }
        wxTheApp->Yield(true);
    }
    wxTheApp->Yield(true);
    window->Update();
    const double micros = MicrosSince(start);
    CloseSchedule(frame);
    return micros;
}

// Opens the schedule window for the loan of the main window's fields and waits until it is
// on screen.
ScheduleFrame* OpenShown(FrmMain* frame, int menuId) {
    frame->ProcessCommand(menuId);
    ScheduleFrame* window = frame->ScheduleWindow;
    const BenchClock::time_point deadline = BenchClock::now() + std::chrono::seconds(10);
    while (window == nullptr || !window->IsShownOnScreen()) {
        if (window == nullptr || BenchClock::now() > deadline) {
            std::fprintf(stderr, "bench_schedule_window: no schedule window shown\n");
            std::exit(1);
        }
        wxTheApp->Yield(true);
    }
    return window;
}

// One key typed in "Extra each month", in microseconds of the process's CPU time (the wall
// time waits for the toolkit's next frame): the new text (its text event recalculates
// everything), then the toolkit's work until the window is painted.
double TypeOnce(ScheduleFrame* window, const wxString& text) {
    const std::clock_t start = std::clock();
    window->TxtExtraMonthly->SetValue(text);
    wxTheApp->Yield(true);
    window->Update();
    window->Table->Update();
    return 1e6 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

// The median of keys typed: an extra of 0.01, then 0.02 (each a new schedule, every row
// changed, hardly a row fewer).
double MedianTyping(ScheduleFrame* window, int repetitions) {
    std::vector<double> micros;
    for (int run = -3; run < repetitions; ++run) {
        const double time = TypeOnce(window, run % 2 == 0 ? "0.01" : "0.02");
        if (run >= 0) {
            micros.push_back(time);
        }
    }
    return Median(micros);
}

// The dated plain loan, and the plan of bench_schedule's BM_BuildPlanSchedule as a person
// types it: 10.00 extra each month, 1000.00 at payments 60, 120, ..., 600, rates of 7, 6,
// 7.5, 5.5 and 6.5 % from payments 100, 250, 400, 700 and 1000.
LoanDocument PlainDocument(const ScheduleFrame& window) {
    LoanDocument doc;
    window.GetPlanEntries(doc);
    doc.extraMonthly.clear();
    doc.oneOff.clear();
    doc.firstPayment = std::chrono::year{2027} / 3 / 1;
    doc.prepayments.clear();
    doc.rateChanges.clear();
    return doc;
}

LoanDocument PlanDocument(const ScheduleFrame& window) {
    LoanDocument doc = PlainDocument(window);
    doc.extraMonthly = "10";
    for (int i = 1; i <= 10; ++i) {
        doc.prepayments.push_back({"1000", {60 * i, {}}, PrepaymentRepeat::Once, 1, {}});
    }
    const int from[] = {100, 250, 400, 700, 1000};
    const char* const rates[] = {"7", "6", "7.5", "5.5", "6.5"};
    for (int i = 0; i < 5; ++i) {
        doc.rateChanges.push_back({{from[i], {}}, rates[i]});
    }
    return doc;
}

// One rebuild, in microseconds: the plan set (which recalculates everything), then the
// toolkit's work until the table and the chart are painted.
double RebuildOnce(ScheduleFrame* window, const LoanDocument& doc) {
    const BenchClock::time_point start = BenchClock::now();
    window->SetPlanEntries(doc);
    wxTheApp->Yield(true);
    window->Update();
    window->Table->Update();
    window->Chart->Update();
    return MicrosSince(start);
}

} // namespace

int main(int argc, char** argv) {
    const BenchToolkit toolkit(argc, argv, "bench_schedule_window");
    if (!toolkit.started()) {
        return 1;
    }
    auto* frame = new FrmMain(nullptr, wxID_ANY);
    frame->Show();
    const int menuId = frame->GetMenuBar()->FindMenuItem("File", "Amortization Schedule...");
    const int terms[2] = {12, 1200};
    const int repetitions = 60;
    std::vector<double> micros[2];
    // Alternating the two terms spreads any drift of the machine over both.
    for (int run = -3; run < repetitions; ++run) {
        for (int t = 0; t < 2; ++t) {
            frame->TxtMonths->SetValue(wxString::Format("%d", terms[t]));
            const double time = OpenOnce(frame, menuId);
            if (run >= 0) {
                micros[t].push_back(time);
            }
        }
    }
    for (int t = 0; t < 2; ++t) {
        std::printf("%5d months: menu to window shown and table painted: median %9.1f us "
                    "(min %9.1f)\n",
                    terms[t], Median(micros[t]),
                    *std::min_element(micros[t].begin(), micros[t].end()));
    }
    std::printf("ratio 1200 / 12 months: %.3f\n", Median(micros[1]) / Median(micros[0]));

    // One key typed, by the rows of the schedule, the table page in view.
    struct Typing {
        const char* name;
        int months;
        PaymentFrequency frequency;
        bool plan; // 1000 prepayments of 0, 1200 rate changes after the term
        double micros = 0;
        std::size_t rows = 0;
    };
    Typing typings[] = {{"60 months", 60, PaymentFrequency::Monthly, false},
                        {"360 months", 360, PaymentFrequency::Monthly, false},
                        {"1200 months", 1200, PaymentFrequency::Monthly, false},
                        {"100 years weekly", 1200, PaymentFrequency::Weekly, false},
                        {"360 months, 2200 entries", 360, PaymentFrequency::Monthly, true}};
    for (Typing& typing : typings) {
        frame->TxtMonths->SetValue(wxString::Format("%d", typing.months));
        ScheduleFrame* window = OpenShown(frame, menuId);
        LoanDocument doc = PlainDocument(*window);
        doc.frequency = typing.frequency;
        if (typing.plan) {
            doc.prepayments.assign(1000, {"0", {1, {}}, PrepaymentRepeat::Once, 1, {}});
            for (int i = 0; i < 1200; ++i) {
                doc.rateChanges.push_back(
                    {{0, std::chrono::year_month_day{std::chrono::year{2070} / 1 / 1 +
                                                     std::chrono::months{i}}},
                     "5"});
            }
        }
        window->SetPlanEntries(doc);
        window->Views->SetSelection(1);
        wxTheApp->Yield(true);
        window->Update();
        typing.micros = MedianTyping(window, repetitions);
        typing.rows = window->GetSchedule().rows.size();
        CloseSchedule(frame);
        std::printf("one key typed in Extra each month, %-25s (%4zu rows): median %9.1f us CPU\n",
                    typing.name, typing.rows, typing.micros);
    }
    std::printf("ratio 5200 / 360 rows: %.3f (goal: at most 1.2)\n",
                typings[3].micros / typings[1].micros);
    std::printf("ratio 2200 entries / none at 360 months: %.3f (goal: at most 2)\n",
                typings[4].micros / typings[1].micros);

    // The rebuilds, in the window of the 1200-month loan, alternating plain and plan.
    frame->TxtMonths->SetValue("1200");
    ScheduleFrame* window = OpenShown(frame, menuId);
    struct Rebuild {
        const char* name;
        LoanDocument doc;
        std::vector<double> micros;
    };
    LoanDocument recast = PlanDocument(*window);
    recast.effect = PrepaymentEffect::LowerPayment;
    Rebuild rebuilds[] = {{"plain loan", PlainDocument(*window), {}},
                          {"plan, shorter term", PlanDocument(*window), {}},
                          {"plan, payment recast", recast, {}}};
    for (int run = -3; run < repetitions; ++run) {
        for (Rebuild& rebuild : rebuilds) {
            const double time = RebuildOnce(window, rebuild.doc);
            if (run >= 0) {
                rebuild.micros.push_back(time);
            }
        }
    }
    for (const Rebuild& rebuild : rebuilds) {
        window->SetPlanEntries(rebuild.doc);
        std::printf("1200 months, rebuild of the %-20s (%4zu rows): median %9.1f us (min %9.1f)\n",
                    rebuild.name, window->GetSchedule().rows.size(), Median(rebuild.micros),
                    *std::min_element(rebuild.micros.begin(), rebuild.micros.end()));
    }
    for (const Rebuild& rebuild : {rebuilds[1], rebuilds[2]}) {
        std::printf("ratio %s / plain loan: %.3f (goal: at most 1.1)\n", rebuild.name,
                    Median(rebuild.micros) / Median(rebuilds[0].micros));
    }
    frame->Destroy();
    return 0;
}
