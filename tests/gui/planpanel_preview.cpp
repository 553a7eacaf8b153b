// Shows the plan panel alone in a frame of the width of the schedule window's pages, with a
// few entries and one prepayment selected (the first, or the row given as the argument),
// for a look at its layout and theme colours: scripts/planpanel-screenshot.sh captures it.
// Closes with its frame.
#include "planpanel.h"

#include <wx/app.h>
#include <wx/dataview.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include <chrono>

using namespace std::chrono;

namespace {

class PreviewApp : public wxApp {
public:
    bool OnInit() override {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Plan panel preview");
        auto* panel = new PlanPanel(frame);
        panel->SetEntries(
            {{"200",
              {1, std::nullopt},
              PrepaymentRepeat::EveryMonth,
              1,
              WhenEntry{60, std::nullopt}},
             {"5,000",
              {1, year_month_day{2027y, December, 15d}},
              PrepaymentRepeat::EveryYear,
              1,
              std::nullopt},
             {"10,000",
              {1, year_month_day{2030y, June, 1d}},
              PrepaymentRepeat::Once,
              1,
              std::nullopt}},
            {{{61, std::nullopt}, "6.5"}, {{1, year_month_day{2034y, March, 1d}}, "5.25"}},
            PrepaymentEffect::ShortenTerm);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(panel, 1, wxEXPAND);
        frame->SetSizer(sizer);
        frame->SetClientSize(frame->FromDIP(wxSize(450, panel->GetBestSize().y)));
        frame->Show();
        // A prepayment selected, its fields filled, as after a click on it.
        long row = 0;
        if (argc > 1 && (!argv[1].ToLong(&row) || row < 0 || row > 2)) {
            row = 0;
        }
        panel->PrepaymentList->SelectRow(static_cast<unsigned>(row));
        wxDataViewEvent event(wxEVT_DATAVIEW_SELECTION_CHANGED, panel->PrepaymentList,
                              panel->PrepaymentList->RowToItem(static_cast<int>(row)));
        panel->PrepaymentList->HandleWindowEvent(event);
        return true;
    }
};

} // namespace

wxIMPLEMENT_APP(PreviewApp);
