// From choosing File > Amortization Schedule... until the schedule window is shown and its
// table laid out and painted, for a 1200-month loan against a 12-month one. The table is
// virtual, so the two should cost about the same. Prints medians and their ratio.
#include "frmmain.h"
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
    frame->Destroy();
    return 0;
}
