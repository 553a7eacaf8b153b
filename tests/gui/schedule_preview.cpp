// Opens the program's main window and, from its menu, the schedule window of a 30-year loan
// of 250000.00 at 6.5 % with a plan: paid from March 1, 2027, 5000.00 every December from
// 2027 and the rate at 7.5 % from March 2032. scripts/screenshot.sh captures the schedule
// window for the README; the windows stay until the process is ended.
#include "frmmain.h"
#include "planpanel.h"
#include "scheduleframe.h"

#include <wx/app.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <chrono>
#include <optional>

using namespace std::chrono;

namespace {

class PreviewApp : public wxApp {
public:
    bool OnInit() override {
        auto* frame = new FrmMain(nullptr, wxID_ANY);
        // No browser at the farewell when the preview is ended.
        frame->SetBrowserLauncher([](const wxString&) { return true; });
        frame->TxtLoanAmount->SetValue("250000");
        frame->TxtRate->SetValue("6.5");
        frame->TxtMonths->SetValue("360");
        frame->Show();
        frame->ProcessCommand(
            frame->GetMenuBar()->FindMenuItem("File", "Amortization Schedule..."));
        ScheduleFrame* window = frame->ScheduleWindow;
        if (window == nullptr) {
            return false;
        }
        LoanDocument doc;
        window->GetPlanEntries(doc);
        doc.firstPayment = 2027y / March / 1d;
        doc.prepayments = {{"5000",
                            {1, year_month_day{2027y, December, 1d}},
                            PrepaymentRepeat::EveryYear,
                            1,
                            std::nullopt}};
        doc.rateChanges = {{{1, year_month_day{2032y, March, 1d}}, "7.5"}};
        window->SetPlanEntries(doc);
        // Tall enough for most of the plan, scrolled down to the prepayments' first row
        // (the rate changes' list below it in view too).
        window->SetSize(window->FromDIP(wxSize(1060, 980)));
        window->Layout();
        int unitX = 1;
        int unitY = 1;
        window->Plan->GetScrollPixelsPerUnit(&unitX, &unitY);
        window->Plan->Scroll(0, window->FromDIP(50) / std::max(unitY, 1));
        window->Raise();
        return true;
    }
};

} // namespace

wxIMPLEMENT_APP(PreviewApp);
