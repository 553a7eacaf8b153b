// Calculate with the longest report, until the results pane has laid it out, against the
// pane's own SetPage of the same text. The engine linked here writes both optional report
// sections; the term is 360 months.
#include "frmmain.h"
#include "report.h"

#include "benchtiming.h"
#include "benchtoolkit.h"

#include <wx/button.h>
#include <wx/html/htmlwin.h>
#include <wx/textctrl.h>

#include <cstdio>

int main(int argc, char** argv) {
    const BenchToolkit toolkit(argc, argv, "bench_calculate");
    if (!toolkit.started()) {
        return 1;
    }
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
    const double writerMicros = MedianMicros([] { ReportPayment(100000, 6, 360); }, repetitions);

    std::printf("report: %zu characters, %zu lines\n", report.length(),
                static_cast<size_t>(report.Freq('\n')));
    std::printf("Calculate to pane laid out: median %9.1f us\n", calculateMicros);
    std::printf("SetPage of the same text:   median %9.1f us\n", setPageMicros);
    std::printf("report writer alone:        median %9.1f us\n", writerMicros);
    std::printf("ratio Calculate / SetPage: %.3f\n", calculateMicros / setPageMicros);
    frame->Destroy();
    return 0;
}
