// How big the full report grows with the length of the schedule, and how long the
// results pane (a wxHtmlWindow of the window's size) takes to parse and lay it out.
// Prints one line per schedule length; run under an X server (e.g. xvfb-run).
#include "report.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/html/htmlwin.h>
#include <wx/init.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

// The full report of a loan with the given number of months. Schedules past the
// bound are made by repeating the tables of the longest listed one.
wxString FullReport(int months) {
    const int listed = std::min(months, MaxScheduleMonths);
    ReportPayment(250000, 6.5, listed);
    wxString report = ReportHtml;
    for (int extra = months - listed; extra > 0; extra -= listed) {
        report += ReportHtml;
    }
    return report;
}

double MillisecondsToShow(wxHtmlWindow* pane, const wxString& page) {
    const auto start = std::chrono::steady_clock::now();
    pane->SetPage(page);
    pane->Update();
    const auto stop = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(stop - start).count();
}

} // namespace

int main(int argc, char** argv) {
    static_assert(ShowLoanSummary && ShowAmortization, "measure the full report");
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "bench_schedule_layout: cannot start the toolkit (no display?)\n");
        return 1;
    }
    auto* frame = new wxFrame(nullptr, wxID_ANY, "layout");
    auto* pane = new wxHtmlWindow(frame, wxID_ANY, wxDefaultPosition, wxSize(480, 200));
    frame->SetClientSize(490, 500);
    frame->Show();
    pane->SetSize(frame->GetClientSize());

    std::printf("%8s %12s %14s\n", "months", "report_KiB", "layout_ms");
    for (int months : {360, 600, 1200, 2400, 4800, 9600}) {
        const wxString page = FullReport(months);
        MillisecondsToShow(pane, page); // warm-up: fonts and caches
        double best = 1e300;
        for (int run = 0; run < 3; ++run) {
            best = std::min(best, MillisecondsToShow(pane, page));
        }
        std::printf("%8d %12.0f %14.1f\n", months, page.utf8_str().length() / 1024.0, best);
    }
    frame->Destroy();
    wxEntryCleanup();
    return 0;
}
