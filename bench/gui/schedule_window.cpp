// From choosing File > Amortization Schedule... until the schedule window is shown and its
// table laid out and painted, for a 1200-month loan against a 12-month one. The table is
// virtual, so the two should cost about the same. Then, in the open window of the
// 1200-month loan, a rebuild (schedule, summary, table and chart, painted) of a plan with a
// monthly extra, 10 lump sums and 5 rate changes against the rebuild of the plain loan;
// goal: the plan within 1.1 times the plain loan. Prints medians and their ratios.
#include "frmmain.h"
#include "schedulechart.h"
#include "scheduleframe.h"
#include "scheduletable.h"

#include "benchtiming.h"
#include "benchtoolkit.h"

#include <wx/app.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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
    ScheduleTable* table = window->Table;
    const auto* model = static_cast<const wxDataViewVirtualListModel*>(table->GetModel());
    const BenchClock::time_point deadline = start + std::chrono::seconds(10);
    const auto firstRowLaidOut = [&] {
        if (!window->IsShownOnScreen() || model->GetCount() == 0) {
            return false;
        }
        const wxRect firstRow = table->GetItemRect(model->GetItem(0));
        return firstRow.height > 0 && table->GetSize().y > firstRow.height;
    };
    while (!firstRowLaidOut() && BenchClock::now() < deadline) {
        wxTheApp->Yield(true);
    }
    window->Update();
    table->Update();
    const double micros = MicrosSince(start);
    CloseSchedule(frame);
    return micros;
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

    // The rebuilds, in the window of the 1200-month loan, alternating plain and plan.
    frame->TxtMonths->SetValue("1200");
    frame->ProcessCommand(menuId);
    ScheduleFrame* window = frame->ScheduleWindow;
    for (int round = 0; round < 100 && (window == nullptr || !window->IsShownOnScreen()); ++round) {
        wxTheApp->Yield(true);
        window = frame->ScheduleWindow;
    }
    if (window == nullptr) {
        std::fprintf(stderr, "bench_schedule_window: no schedule window opened\n");
        return 1;
    }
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
