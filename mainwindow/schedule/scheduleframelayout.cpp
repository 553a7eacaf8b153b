// The schedule window's controls and how they are laid out: the first payment's date above
// two columns of pages, what the person types on the left (extra payments, the plan, the
// costs) and what it comes to on the right (the summary with the chart, the table), and
// the buttons below. Every page that can be taller than its room scrolls, its scrollbar
// in view, so that the window fits a 1024x768 screen with nothing cut. On the Table page
// of a window too narrow for the inputs beside every column, the inputs step aside (and
// come back on the Summary page); a button on the Table page hides or shows them.
#include "scheduleframe.h"

#include "accessible.h"
#include "costshtml.h"
#include "costspanel.h"
#include "planpanel.h"
#include "schedulechart.h"
#include "schedulehtml.h"
#include "scheduletable.h"

#include <wx/button.h>
#include <wx/combo.h>
#include <wx/datectrl.h>
#include <wx/display.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {

// The size the window asks for on a large screen (room for the inputs beside every column
// of the table); on a smaller one it takes the screen's work area.
constexpr int PreferredWidth = 1240;
constexpr int PreferredHeight = 800;

// The least the pages of each column take before they scroll.
constexpr int PagesMinimumHeight = 200;
constexpr int ChartMinimumHeight = 180;
constexpr int TableMinimumHeight = 150;

// A page that scrolls down when it is taller than its room, with its scrollbar in view.
wxScrolledWindow* ScrolledPage(wxWindow* parent) {
    auto* page = new wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                      wxTAB_TRAVERSAL | wxVSCROLL);
    page->SetScrollRate(0, page->FromDIP(10));
    ShowScrollbarsAlways(*page);
    return page;
}

// Sets the page's sizer; the page asks for all its content's width (and the scrollbar's)
// and scrolls down in whatever height it is given.
void FillScrolledPage(wxScrolledWindow& page, wxSizer* sizer) {
    page.SetSizer(sizer);
    const wxSize all = sizer->GetMinSize();
    page.SetMinSize(
        wxSize(all.x + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, &page), page.FromDIP(120)));
    page.FitInside();
}

} // namespace

void ScheduleFrame::CreateControls() {
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    auto* mainSizer = new wxBoxSizer(wxVERTICAL);

    // The calendar of the payments, above everything it dates. The label right before the
    // picker names it for screen readers; Alt+Down opens its calendar.
    auto* datesSizer = new wxBoxSizer(wxHORIZONTAL);
    auto* firstPaymentLabel = new wxStaticText(this, wxID_ANY, "First payment");
    datesSizer->Add(firstPaymentLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, FromDIP(5));
    DateFirstPayment =
        new wxDatePickerCtrl(this, IdFirstPayment, ToWxDate(ProgramToday()), wxDefaultPosition,
                             wxDefaultSize, wxDP_DROPDOWN | wxDP_SHOWCENTURY);
    datesSizer->Add(DateFirstPayment, 0, wxALIGN_CENTER_VERTICAL | wxALL, FromDIP(5));
    for (wxWindow* part :
         {static_cast<wxWindow*>(DateFirstPayment), &DateKeyboardPart(*DateFirstPayment)}) {
        SetAccessibleName(*part, firstPaymentLabel->GetLabel());
    }
    SetAccessibleLabel(*firstPaymentLabel, DateKeyboardPart(*DateFirstPayment));
    mainSizer->Add(datesSizer, 0, wxLEFT | wxRIGHT | wxTOP, FromDIP(5));

    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    CreateInputPages();
    columns->Add(Pages, 0, wxALL | wxEXPAND, FromDIP(5));
    CreateResultPages();
    columns->Add(Views, 1, wxALL | wxEXPAND, FromDIP(5));
    mainSizer->Add(columns, 1, wxEXPAND);

    // Print has Ctrl+P, Export Ctrl+E, Print Preview Ctrl+Shift+P; Alt and the underlined
    // letter press a button too (letters the plan's buttons do not use).
    auto* buttonSizer = new wxBoxSizer(wxHORIZONTAL);
    BtnExport = new wxButton(this, IdExport, "&Export CSV...");
    buttonSizer->Add(BtnExport, 0, wxALL, FromDIP(5));
    BtnPrint = new wxButton(this, IdPrint, "Pri&nt...");
    buttonSizer->Add(BtnPrint, 0, wxALL, FromDIP(5));
    BtnPreview = new wxButton(this, IdPreview, "Print Pre&view...");
    buttonSizer->Add(BtnPreview, 0, wxALL, FromDIP(5));
    BtnPin = new wxButton(this, IdPin, "P&in for Comparison");
    BtnPin->Hide();
    buttonSizer->Add(BtnPin, 0, wxALL, FromDIP(5));
    buttonSizer->AddStretchSpacer();
    BtnClose = new wxButton(this, IdClose, "&Close");
    buttonSizer->Add(BtnClose, 0, wxALL, FromDIP(5));
    mainSizer->Add(buttonSizer, 0, wxALL | wxEXPAND, FromDIP(5));

    // Never smaller than the controls need; opened larger for reading, as far as the
    // screen it opens on has room.
    SetSizerAndFit(mainSizer);
    wxSize size = GetMinSize();
    size.IncTo(FromDIP(wxSize(PreferredWidth, PreferredHeight)));
    const int display = wxDisplay::GetFromWindow(GetParent() != nullptr ? GetParent() : this);
    size.DecTo(wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display))
                   .GetClientArea()
                   .GetSize());
    SetSize(size);
}

void ScheduleFrame::CreateInputPages() {
    // What the person types (Ctrl+PageDown and Ctrl+PageUp turn the pages): the extra
    // payments, the plan of prepayments and rate changes, and the costs.
    Pages = new wxNotebook(this, wxID_ANY);
    wxScrolledWindow* extrasPage = ScrolledPage(Pages);
    auto* extrasBox = new wxBoxSizer(wxVERTICAL);
    auto* extrasGrid = new wxFlexGridSizer(0, 2, FromDIP(4), FromDIP(8));
    // Each field after its label; a screen reader reads the label's text as its name.
    const auto addField = [&](const char* labelText, wxWindowID id, const wxString& value,
                              wxStaticText** labelOut = nullptr) {
        auto* label = new wxStaticText(extrasPage, wxID_ANY, labelText);
        if (labelOut != nullptr) {
            *labelOut = label;
        }
        extrasGrid->Add(label, 0, wxALIGN_CENTER_VERTICAL);
        auto* field = new wxTextCtrl(extrasPage, id, value);
        extrasGrid->Add(field);
        SetAccessibleName(*field, label->GetLabel());
        SetAccessibleLabel(*label, *field);
        return field;
    };
    TxtExtraMonthly = addField("Extra each month", IdExtraMonthly, wxEmptyString, &LblExtraMonthly);
    TxtOneOff = addField("One-off extra payment", IdOneOff, wxEmptyString);
    TxtOneOffMonth = addField("in month", IdOneOffMonth, "1", &LblOneOffMonth);
    extrasBox->Add(extrasGrid, 0, wxALL, FromDIP(4));
    LblExtrasNote = new wxStaticText(extrasPage, wxID_ANY, wxEmptyString);
    extrasBox->Add(LblExtrasNote, 0, wxALL | wxEXPAND, FromDIP(4));
    // Shown when the page shows only some of the notes.
    BtnAllNotes = new wxButton(extrasPage, IdAllNotes, "Show All &Notes...");
    BtnAllNotes->Hide();
    extrasBox->Add(BtnAllNotes, 0, wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(4));
    FillScrolledPage(*extrasPage, extrasBox);
    Pages->AddPage(extrasPage, "Extra payments");
    // The plan's prepayments and rate changes, and what a prepayment does.
    Plan = new PlanPanel(Pages);
    Pages->AddPage(Plan, "Plan");
    Costs = new CostsPanel(Pages);
    Pages->AddPage(Costs, "Costs");
    for (wxWindow* page : {static_cast<wxWindow*>(Plan), static_cast<wxWindow*>(Costs)}) {
        ShowScrollbarsAlways(*page);
    }
    // As wide as the widest page needs; as tall as the column is, each page scrolling.
    wxSize pageSize(0, FromDIP(PagesMinimumHeight));
    for (wxWindow* page : {static_cast<wxWindow*>(extrasPage), static_cast<wxWindow*>(Plan),
                           static_cast<wxWindow*>(Costs)}) {
        pageSize.x = std::max(pageSize.x, page->GetBestSize().x);
    }
    Pages->SetMinSize(Pages->CalcSizeFromPage(pageSize));
    SetAccessibleUnlabelled(*Pages);
    SetAccessibleName(*Pages, "Extra payments, plan and costs");
}

void ScheduleFrame::CreateResultPages() {
    // What it comes to: the summary above the chart, and the table.
    Views = new wxNotebook(this, wxID_ANY);

    auto* summaryPage = new wxPanel(Views);
    summaryPage_ = summaryPage;
    auto* summarySizer = new wxBoxSizer(wxVERTICAL);
    auto* summaryBox = new wxStaticBoxSizer(wxVERTICAL, summaryPage, "Summary");
    auto* summaryGrid = new wxFlexGridSizer(0, 2, FromDIP(2), FromDIP(16));
    for (const SummaryLine& line : ScheduleSummaryLines(Schedule{})) {
        auto* label = new wxStaticText(summaryBox->GetStaticBox(), wxID_ANY, line.label);
        summaryGrid->Add(label);
        auto* value = new ResultText(summaryBox->GetStaticBox());
        summaryGrid->Add(value, 0, wxALIGN_RIGHT);
        SummaryValues.push_back(value);
        SummaryLabels.push_back(label);
        // A screen reader reads each value with its line's label.
        SetAccessibleLabel(*label, *value);
    }
    // The summary's lines, what the extras do and what fees added to the loan do below
    // them; the chart below the box.
    summaryBox->Add(summaryGrid, 0, wxALL, FromDIP(4));
    LblSaving = new wxStaticText(summaryBox->GetStaticBox(), wxID_ANY, wxEmptyString);
    summaryBox->Add(LblSaving, 0, wxALL | wxEXPAND, FromDIP(4));
    LblBorrowed = new wxStaticText(summaryBox->GetStaticBox(), wxID_ANY, wxEmptyString);
    summaryBox->Add(LblBorrowed, 0, wxALL | wxEXPAND, FromDIP(4));
    // The costs' key figures below, as the Costs page words them.
    costKeysGrid_ = new wxFlexGridSizer(0, 2, FromDIP(2), FromDIP(16));
    for (const CostLine& line : CostKeyLines(CostSummary{}, Schedule{})) {
        auto* label =
            new wxStaticText(summaryBox->GetStaticBox(), wxID_ANY, wxString::FromUTF8(line.label));
        costKeysGrid_->Add(label);
        auto* value = new ResultText(summaryBox->GetStaticBox(), wxALIGN_RIGHT);
        costKeysGrid_->Add(value, 0, wxALIGN_RIGHT);
        CostKeyValues.push_back(value);
        SetAccessibleLabel(*label, *value);
    }
    summaryBox->Add(costKeysGrid_, 0, wxALL, FromDIP(4));
    summarySizer->Add(summaryBox, 0, wxALL | wxEXPAND, FromDIP(5));
    // The box is named by its own title (the toolkit would give the title to whatever
    // control follows the box).
    SetAccessibleLabel(*summaryBox->GetStaticBox(), *summaryBox->GetStaticBox());

    Chart = new ScheduleChart(summaryPage);
    Chart->SetMinSize(FromDIP(wxSize(300, ChartMinimumHeight)));
    summarySizer->Add(Chart, 1, wxALL | wxEXPAND, FromDIP(5));
    // Sized to its content until the notebook gives it its room: laid out at the size a
    // new panel has, the summary's box would have less room than its own borders.
    summaryPage->SetSizerAndFit(summarySizer);
    Views->AddPage(summaryPage, "Summary and chart");

    auto* tablePage = new wxPanel(Views);
    auto* tableSizer = new wxBoxSizer(wxVERTICAL);
    auto* rowsSizer = new wxBoxSizer(wxHORIZONTAL);
    RbMonthly = new wxRadioButton(tablePage, IdMonthly, "Mon&thly rows", wxDefaultPosition,
                                  wxDefaultSize, wxRB_GROUP);
    rowsSizer->Add(RbMonthly, 0, wxALL, FromDIP(5));
    RbYearly = new wxRadioButton(tablePage, IdYearly, "&Yearly rows");
    rowsSizer->Add(RbYearly, 0, wxALL, FromDIP(5));
    RbCalendar = new wxRadioButton(tablePage, IdCalendar, "Ca&lendar years");
    rowsSizer->Add(RbCalendar, 0, wxALL, FromDIP(5));
    rowsSizer->AddStretchSpacer();
    BtnInputs = new wxButton(tablePage, IdInputs, "&Hide inputs");
    rowsSizer->Add(BtnInputs, 0, wxALL | wxALIGN_CENTER_VERTICAL, FromDIP(5));
    tableSizer->Add(rowsSizer, 0, wxLEFT | wxRIGHT | wxTOP | wxEXPAND, FromDIP(5));
    Table = new ScheduleTable(tablePage, IdTable);
    Table->SetMinSize(FromDIP(wxSize(300, TableMinimumHeight)));
    DisableTypeAheadSearch(*Table);
    ShowScrollbarsAlways(*Table);
    tableSizer->Add(Table, 1, wxALL | wxEXPAND, FromDIP(5));
    tablePage->SetSizerAndFit(tableSizer);
    Views->AddPage(tablePage, "Table");
    SetAccessibleUnlabelled(*Views);
    SetAccessibleName(*Views, "Summary, chart and table");
    Bind(wxEVT_BUTTON, &ScheduleFrame::OnInputsButton, this, IdInputs);
    Views->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& event) {
        event.Skip();
        if (event.GetEventObject() == Views) {
            FitTableBesideInputs();
        }
    });
    // The yearly rows' titles are wider: measured once the table has them.
    for (wxRadioButton* rows : {RbMonthly, RbYearly, RbCalendar}) {
        rows->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent& event) {
            event.Skip();
            CallAfter([this] { FitTableBesideInputs(); });
        });
    }
}

void ScheduleFrame::ShowCostKeys() {
    const bool shown = AnyCostEntered(Costs->GetEntries());
    const std::vector<CostLine> lines = CostKeyLines(workup_.costs, workup_.schedule);
    for (size_t i = 0; i < lines.size() && i < CostKeyValues.size(); ++i) {
        CostKeyValues[i]->SetFigure(wxString::FromUTF8(lines[i].label),
                                    wxString::FromUTF8(lines[i].value));
        // A long end ("at 78 % of the original value ..., after payment 129 (...), date").
        CostKeyValues[i]->Wrap(FromDIP(300));
    }
    costKeysGrid_->ShowItems(shown);
}

void ScheduleFrame::ShowInputs(bool show) {
    if (Pages->IsShown() == show) {
        return;
    }
    const bool focusInside = FindFocus() != nullptr && Pages->IsDescendant(FindFocus());
    Pages->Show(show);
    BtnInputs->SetLabel(show ? "&Hide inputs" : "S&how inputs");
    Layout();
    if (focusInside) {
        BtnInputs->SetFocus();
    }
}

void ScheduleFrame::FitTableBesideInputs() {
    if (Views->GetCurrentPage() != Table->GetParent()) {
        if (inputsHiddenForTable_) {
            inputsHiddenForTable_ = false;
            ShowInputs(true);
        }
        return;
    }
    if (!Pages->IsShown()) {
        return;
    }
    if (Table->ColumnsWidth() > Table->GetClientSize().x) {
        inputsHiddenForTable_ = true;
        ShowInputs(false);
    }
}

void ScheduleFrame::OnInputsButton(wxCommandEvent&) {
    inputsHiddenForTable_ = false;
    ShowInputs(!Pages->IsShown());
}

// The part of a date picker that takes the keyboard: the text field of the generic picker
// (GTK's), inside its combo control; the picker itself where it is the platform's own.
wxWindow& ScheduleFrame::DateKeyboardPart(wxDatePickerCtrl& picker) {
    for (wxWindow* child : picker.GetChildren()) {
        auto* combo = dynamic_cast<wxComboCtrl*>(child);
        if (combo != nullptr && combo->GetTextCtrl() != nullptr) {
            return *combo->GetTextCtrl();
        }
    }
    return picker;
}
