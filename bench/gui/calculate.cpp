// Calculate with the longest report, until the results pane has laid it out, against the
// pane's own SetPage of the same text. The engine linked here writes both optional report
// sections; the term is 360 months.
#include "frmmain.h"
#include "report.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/html/htmlwin.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

// Median time of one call, in microseconds, after a few unmeasured calls.
double MedianMicros(const std::function<void()>& work, int repetitions) {
    for (int i = 0; i < 5; ++i) {
        work();
    }
    std::vector<double> micros;
    for (int i = 0; i < repetitions; ++i) {
        const Clock::time_point start = Clock::now();
        work();
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::sort(micros.begin(), micros.end());
    return micros[micros.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    wxApp::SetInstance(new BenchApp);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "bench_calculate: needs an X display (run under xvfb-run)\n");
        return 1;
    }
    delete wxLog::SetActiveTarget(new wxLogStderr);
    {
        auto* frame = new FrmMain(nullptr, wxID_ANY);
        frame->Show();
        frame->TxtMonths->SetValue("360");

        const auto calculate = [frame] {
            wxCommandEvent event(wxEVT_BUTTON, frame->BtnCalc->GetId());
            event.SetEventObject(frame->BtnCalc);
            frame->BtnCalc->HandleWindowEvent(event);
        };
        calculate();
        const wxString report = ReportHtml;
        const int repetitions = 40;

        const double calculateMicros = MedianMicros(calculate, repetitions);
        const double setPageMicros =
            MedianMicros([frame, &report] { frame->HtmlWindow1->SetPage(report); }, repetitions);
        const double writerMicros =
            MedianMicros([] { ReportPayment(100000, 6, 360); }, repetitions);

        std::printf("report: %zu characters, %zu lines\n", report.length(),
                    static_cast<size_t>(report.Freq('\n')));
        std::printf("Calculate to pane laid out: median %9.1f us\n", calculateMicros);
        std::printf("SetPage of the same text:   median %9.1f us\n", setPageMicros);
        std::printf("report writer alone:        median %9.1f us\n", writerMicros);
        std::printf("ratio Calculate / SetPage: %.3f\n", calculateMicros / setPageMicros);
        frame->Destroy();
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
