// The windows' work in instructions, for bench/callgrind.sh: run under valgrind's callgrind
// with --collect-atstart=no, it counts only the phases below, each in a dump of its own
// named after it:
//   "open <n>": File > Amortization Schedule... until the schedule window is drawn and
//                  the toolkit idle;
//   "edit <n>": one character typed into "Extra each month" of that window until it is
//                  drawn again and idle;
// for 60, 360 and 1,200 monthly payments and 5,200 weekly ones (100 years). Outside
// valgrind it runs the same steps and counts nothing. <n> names the payments of the plain
// loan; the rows each schedule has are printed. "open first 60" and "edit first 60" are
// the process's first schedule window, before the others.
#include "frmmain.h"
#include "loandocument.h"
#include "scheduleframe.h"

#include "benchtoolkit.h"
#include "drawnidle.h"

#include <valgrind/callgrind.h>

#include <wx/menu.h>
#include <wx/textctrl.h>

#include <cstdio>
#include <functional>
#include <iterator>
#include <string>

namespace {

struct Case {
    int months;
    PaymentFrequency frequency;
    const char* name; // the payments of the plain loan
};

void Measured(const std::string& name, const std::function<void()>& phase) {
    CALLGRIND_TOGGLE_COLLECT;
    phase();
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT(name.c_str());
}

} // namespace

int main(int argc, char** argv) {
    const BenchToolkit toolkit(argc, argv, "bench_window_counts");
    if (!toolkit.started()) {
        return 1;
    }
    auto* frame = new FrmMain(nullptr, wxID_ANY);
    frame->Show();
    RunUntilDrawnAndIdle(*frame);
    const int menuId = frame->GetMenuBar()->FindMenuItem("File", "Amortization Schedule...");
    const Case cases[] = {{60, PaymentFrequency::Monthly, "60"},
                          {360, PaymentFrequency::Monthly, "360"},
                          {1200, PaymentFrequency::Monthly, "1200"},
                          {1200, PaymentFrequency::Weekly, "5200"}};
    // The first schedule window of the process also pays what the toolkit does once (its
    // classes, fonts and styles): counted on its own, so that it falls on no size.
    for (int index = -1; index < static_cast<int>(std::size(cases)); ++index) {
        const Case& c = cases[index < 0 ? 0 : index];
        const std::string name = index < 0 ? std::string("first ") + c.name : c.name;
        frame->TxtMonths->SetValue(wxString::Format("%d", c.months));
        frame->Loan().Edit([&](LoanDocument& doc) {
            doc.frequency = c.frequency;
            doc.extraMonthly.clear();
        });
        ScheduleFrame* window = nullptr;
        std::size_t rows = 0;
        Measured("open " + name, [&] {
            frame->ProcessCommand(menuId);
            window = frame->ScheduleWindow;
            if (window != nullptr) {
                RunUntilDrawnAndIdle(*window);
            }
        });
        if (window == nullptr) {
            std::fprintf(stderr, "bench_window_counts: no schedule window opened\n");
            return 1;
        }
        rows = window->GetSchedule().rows.size();
        Measured("edit " + name, [&] {
            // As a typed key inserts it: at the insertion point, with the text event.
            window->TxtExtraMonthly->WriteText("5");
            RunUntilDrawnAndIdle(*window);
        });
        std::printf("%s: %zu rows\n", name.c_str(), rows);
        std::fflush(stdout);
        window->Destroy();
        for (int round = 0; round < 1000 && frame->ScheduleWindow; ++round) {
            wxTheApp->Yield(true);
            wxTheApp->ProcessIdle();
        }
    }
    frame->Destroy();
    return 0;
}
