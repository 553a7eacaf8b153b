#include "scheduleframe.h"

#include "accessible.h"
#include "costshtml.h"
#include "costspanel.h"
#include "datetext.h"
#include "planpanel.h"
#include "schedulechart.h"
#include "schedulechartdata.h"
#include "schedulecsv.h"
#include "schedulehtml.h"
#include "scheduleprint.h"
#include "scheduletable.h"
#include "workup.h"

#include <wx/accel.h>
#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/combo.h>
#include <wx/dataobj.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <chrono>
#include <optional>
#include <utility>

namespace {

enum : int {
    ID_DATE_FIRST_PAYMENT = wxID_HIGHEST + 1,
    ID_TXT_EXTRA_MONTHLY,
    ID_TXT_ONE_OFF,
    ID_TXT_ONE_OFF_MONTH,
    ID_RB_MONTHLY,
    ID_RB_YEARLY,
    ID_RB_CALENDAR,
    ID_TABLE,
    ID_BTN_EXPORT,
    ID_BTN_PRINT,
    ID_BTN_PREVIEW,
    ID_BTN_PIN,
    ID_BTN_CLOSE,
};

const char* const WindowTitle = "Amortization Schedule";
// The program's name, as the main window's title shows it, for the printed page header.
const char* const ProgramName = "Ostrel Mortgage Loan Calculator";
const char* const ProposedFileName = "amortization-schedule.csv";
const char* const CsvWildcard = "CSV files (*.csv)|*.csv";

wxString SaveWithFileDialog(wxWindow* parent, const wxString& proposedName) {
    wxFileDialog dialog(parent, "Export Schedule as CSV", wxEmptyString, proposedName, CsvWildcard,
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
}

// The first payments the picker offers: the document's years.
constexpr std::chrono::year_month_day EarliestFirstPayment{
    std::chrono::year{MinDocumentYear}, std::chrono::January, std::chrono::day{1}};
constexpr std::chrono::year_month_day LatestFirstPayment{
    std::chrono::year{MaxDocumentYear}, std::chrono::December, std::chrono::day{31}};

// The part of a date picker that takes the keyboard: the text field of the generic picker
// (GTK's), inside its combo control; the picker itself where it is the platform's own.
wxWindow& KeyboardPart(wxDatePickerCtrl& picker) {
    for (wxWindow* child : picker.GetChildren()) {
        auto* combo = dynamic_cast<wxComboCtrl*>(child);
        if (combo != nullptr && combo->GetTextCtrl() != nullptr) {
            return *combo->GetTextCtrl();
        }
    }
    return picker;
}

// Plain sentences joined into one text.
wxString Sentences(const std::vector<std::string>& sentences) {
    wxString text;
    for (const std::string& sentence : sentences) {
        text += (text.empty() ? "" : " ") + wxString::FromUTF8(sentence);
    }
    return text;
}

} // namespace

ScheduleFrame::ScheduleFrame(wxWindow* parent, const LoanTerms& terms)
    : wxFrame(parent, wxID_ANY, WindowTitle, wxDefaultPosition, wxDefaultSize,
              wxDEFAULT_FRAME_STYLE),
      choosePath_(SaveWithFileDialog) {
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));

    auto* mainSizer = new wxBoxSizer(wxVERTICAL);

    // The calendar of the payments, above everything it dates. The label right before the
    // picker names it for screen readers; Alt+Down opens its calendar.
    auto* datesSizer = new wxBoxSizer(wxHORIZONTAL);
    auto* firstPaymentLabel = new wxStaticText(this, wxID_ANY, "First payment");
    datesSizer->Add(firstPaymentLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, FromDIP(5));
    DateFirstPayment =
        new wxDatePickerCtrl(this, ID_DATE_FIRST_PAYMENT, ToWxDate(DefaultFirstPayment()),
                             wxDefaultPosition, wxDefaultSize, wxDP_DROPDOWN | wxDP_SHOWCENTURY);
    DateFirstPayment->SetRange(ToWxDate(EarliestFirstPayment), ToWxDate(LatestFirstPayment));
    datesSizer->Add(DateFirstPayment, 0, wxALIGN_CENTER_VERTICAL | wxALL, FromDIP(5));
    for (wxWindow* part :
         {static_cast<wxWindow*>(DateFirstPayment), &KeyboardPart(*DateFirstPayment)}) {
        SetAccessibleName(*part, firstPaymentLabel->GetLabel());
    }
    SetAccessibleLabel(*firstPaymentLabel, KeyboardPart(*DateFirstPayment));
    mainSizer->Add(datesSizer, 0, wxLEFT | wxRIGHT | wxTOP, FromDIP(5));

    auto* topSizer = new wxBoxSizer(wxHORIZONTAL);

    auto* summaryBox = new wxStaticBoxSizer(wxVERTICAL, this, "Summary");
    auto* summaryGrid = new wxFlexGridSizer(0, 2, FromDIP(2), FromDIP(16));
    for (const SummaryLine& line : ScheduleSummaryLines(Schedule{})) {
        auto* label = new wxStaticText(summaryBox->GetStaticBox(), wxID_ANY, line.label);
        summaryGrid->Add(label);
        auto* value = new wxStaticText(summaryBox->GetStaticBox(), wxID_ANY, wxEmptyString);
        summaryGrid->Add(value, 0, wxALIGN_RIGHT);
        SummaryValues.push_back(value);
        // A screen reader reads each value with its line's label.
        SetAccessibleLabel(*label, *value);
    }
    summaryBox->Add(summaryGrid, 0, wxALL, FromDIP(4));
    LblSaving = new wxStaticText(summaryBox->GetStaticBox(), wxID_ANY, wxEmptyString);
    summaryBox->Add(LblSaving, 0, wxALL | wxEXPAND, FromDIP(4));
    LblBorrowed = new wxStaticText(summaryBox->GetStaticBox(), wxID_ANY, wxEmptyString);
    summaryBox->Add(LblBorrowed, 0, wxALL | wxEXPAND, FromDIP(4));
    topSizer->Add(summaryBox, 0, wxALL | wxEXPAND, FromDIP(5));

    // Pages beside the summary (Ctrl+PageDown and Ctrl+PageUp turn them): the extra
    // payments, the plan of prepayments and rate changes, and the costs.
    Pages = new wxNotebook(this, wxID_ANY);
    auto* extrasPage = new wxPanel(Pages);
    auto* extrasBox = new wxBoxSizer(wxVERTICAL);
    wxWindow* extrasParent = extrasPage;
    auto* extrasGrid = new wxFlexGridSizer(0, 2, FromDIP(4), FromDIP(8));
    // Each field after its label; a screen reader reads the label's text as its name.
    const auto addField = [&](const char* labelText, wxWindowID id, const wxString& value) {
        auto* label = new wxStaticText(extrasParent, wxID_ANY, labelText);
        extrasGrid->Add(label, 0, wxALIGN_CENTER_VERTICAL);
        auto* field = new wxTextCtrl(extrasParent, id, value);
        extrasGrid->Add(field);
        SetAccessibleName(*field, label->GetLabel());
        SetAccessibleLabel(*label, *field);
        return field;
    };
    TxtExtraMonthly = addField("Extra each month", ID_TXT_EXTRA_MONTHLY, wxEmptyString);
    TxtOneOff = addField("One-off extra payment", ID_TXT_ONE_OFF, wxEmptyString);
    TxtOneOffMonth = addField("in month", ID_TXT_ONE_OFF_MONTH, "1");
    extrasBox->Add(extrasGrid, 0, wxALL, FromDIP(4));
    LblExtrasNote = new wxStaticText(extrasParent, wxID_ANY, wxEmptyString);
    extrasBox->Add(LblExtrasNote, 1, wxALL | wxEXPAND, FromDIP(4));
    extrasPage->SetSizer(extrasBox);
    Pages->AddPage(extrasPage, "Extra payments");
    // The plan's prepayments and rate changes, and what a prepayment does.
    Plan = new PlanPanel(Pages);
    Pages->AddPage(Plan, "Plan");
    Costs = new CostsPanel(Pages);
    Pages->AddPage(Costs, "Costs");
    // As tall as the extras and the costs need; the plan's lists scroll in what is left.
    wxSize pageSize = extrasPage->GetBestSize();
    pageSize.IncTo(Costs->GetBestSize());
    pageSize.IncTo(wxSize(Plan->GetBestSize().x, FromDIP(240)));
    Pages->SetMinSize(Pages->CalcSizeFromPage(pageSize));
    topSizer->Add(Pages, 1, wxALL | wxEXPAND, FromDIP(5));
    mainSizer->Add(topSizer, 0, wxEXPAND);
    // Each box is named by its own title (the toolkit would give a title to whatever
    // control follows the box); the pages by what they hold.
    SetAccessibleLabel(*summaryBox->GetStaticBox(), *summaryBox->GetStaticBox());
    SetAccessibleUnlabelled(*Pages);
    SetAccessibleName(*Pages, "Extra payments, plan and costs");

    Chart = new ScheduleChart(this);
    Chart->SetMinSize(FromDIP(wxSize(300, 180)));
    // Two thirds of the height for the chart, one for the table: a box sizer gives
    // proportional items at least their minimum in proportion, so these shares also keep
    // the window's minimum height small.
    mainSizer->Add(Chart, 2, wxLEFT | wxRIGHT | wxEXPAND, FromDIP(5));

    auto* rowsSizer = new wxBoxSizer(wxHORIZONTAL);
    RbMonthly = new wxRadioButton(this, ID_RB_MONTHLY, "Monthly rows", wxDefaultPosition,
                                  wxDefaultSize, wxRB_GROUP);
    rowsSizer->Add(RbMonthly, 0, wxALL, FromDIP(5));
    RbYearly = new wxRadioButton(this, ID_RB_YEARLY, "Yearly rows");
    rowsSizer->Add(RbYearly, 0, wxALL, FromDIP(5));
    RbCalendar = new wxRadioButton(this, ID_RB_CALENDAR, "Calendar years");
    rowsSizer->Add(RbCalendar, 0, wxALL, FromDIP(5));
    mainSizer->Add(rowsSizer, 0, wxLEFT | wxRIGHT, FromDIP(5));

    Table = new ScheduleTable(this, ID_TABLE);
    Table->SetMinSize(FromDIP(wxSize(300, 150)));
    mainSizer->Add(Table, 1, wxLEFT | wxRIGHT | wxEXPAND, FromDIP(5));

    auto* buttonSizer = new wxBoxSizer(wxHORIZONTAL);
    BtnExport = new wxButton(this, ID_BTN_EXPORT, "Export CSV...");
    buttonSizer->Add(BtnExport, 0, wxALL, FromDIP(5));
    BtnPrint = new wxButton(this, ID_BTN_PRINT, "Print...");
    buttonSizer->Add(BtnPrint, 0, wxALL, FromDIP(5));
    BtnPreview = new wxButton(this, ID_BTN_PREVIEW, "Print Preview...");
    buttonSizer->Add(BtnPreview, 0, wxALL, FromDIP(5));
    BtnPin = new wxButton(this, ID_BTN_PIN, "Pin for Comparison");
    BtnPin->Hide();
    buttonSizer->Add(BtnPin, 0, wxALL, FromDIP(5));
    buttonSizer->AddStretchSpacer();
    BtnClose = new wxButton(this, ID_BTN_CLOSE, "Close");
    buttonSizer->Add(BtnClose, 0, wxALL, FromDIP(5));
    mainSizer->Add(buttonSizer, 0, wxALL | wxEXPAND, FromDIP(5));

    // Never smaller than the controls need; opened larger, for reading.
    SetSizerAndFit(mainSizer);
    wxSize size = GetMinSize();
    size.IncTo(FromDIP(wxSize(1060, 800)));
    SetSize(size);

    // Escape closes the window; Ctrl+S and Ctrl+P export and print as the buttons do.
    wxAcceleratorEntry keys[] = {
        wxAcceleratorEntry(wxACCEL_NORMAL, WXK_ESCAPE, ID_BTN_CLOSE),
        wxAcceleratorEntry(wxACCEL_CTRL, 'S', ID_BTN_EXPORT),
        wxAcceleratorEntry(wxACCEL_CTRL, 'P', ID_BTN_PRINT),
    };
    SetAcceleratorTable(wxAcceleratorTable(WXSIZEOF(keys), keys));

    SetTerms(terms);

    // Bound only now that every field holds its first text.
    for (const int id : {ID_TXT_EXTRA_MONTHLY, ID_TXT_ONE_OFF, ID_TXT_ONE_OFF_MONTH}) {
        Bind(wxEVT_TEXT, &ScheduleFrame::OnExtrasChanged, this, id);
    }
    Costs->SetOnEdited([this] { OnEdited(); });
    Bind(wxEVT_DATE_CHANGED, &ScheduleFrame::OnFirstPaymentChanged, this, ID_DATE_FIRST_PAYMENT);
    Plan->SetOnChanged([this] { OnEdited(); });
    Bind(wxEVT_RADIOBUTTON, &ScheduleFrame::OnRowsChanged, this, ID_RB_MONTHLY, ID_RB_CALENDAR);
    Table->Bind(wxEVT_KEY_DOWN, &ScheduleFrame::OnTableKey, this);
    // The buttons, and the keys of the accelerator table (menu events of the same ids).
    Bind(wxEVT_BUTTON, &ScheduleFrame::OnExport, this, ID_BTN_EXPORT);
    Bind(wxEVT_MENU, &ScheduleFrame::OnExport, this, ID_BTN_EXPORT);
    Bind(wxEVT_BUTTON, &ScheduleFrame::OnPrint, this, ID_BTN_PRINT);
    Bind(wxEVT_MENU, &ScheduleFrame::OnPrint, this, ID_BTN_PRINT);
    Bind(wxEVT_BUTTON, &ScheduleFrame::OnCloseCommand, this, ID_BTN_CLOSE);
    Bind(wxEVT_MENU, &ScheduleFrame::OnCloseCommand, this, ID_BTN_CLOSE);
    Bind(wxEVT_BUTTON, &ScheduleFrame::OnPreview, this, ID_BTN_PREVIEW);
    Bind(wxEVT_BUTTON, &ScheduleFrame::OnPin, this, ID_BTN_PIN);
}

ScheduleFrame::~ScheduleFrame() = default;

void ScheduleFrame::SetTerms(const LoanTerms& terms) {
    terms_ = terms;
    Recalculate();
}

void ScheduleFrame::Follow(const std::shared_ptr<OpenLoan>& loan) {
    loan_ = loan;
    // The costs first: setting the plan recalculates once for both.
    const auto show = [this](const LoanDocument& document) {
        Costs->SetEntries(document.costs);
        SetPlanEntries(document);
    };
    following_ = loan->Subscribe([this, show](OpenLoan::Change change) {
        const std::shared_ptr<OpenLoan> followed = loan_.lock();
        if (change == OpenLoan::Change::Opened && followed) {
            show(followed->Document());
        }
    });
    show(loan->Document());
}

void ScheduleFrame::SetOnChanged(std::function<void()> onChanged) {
    onChanged_ = std::move(onChanged);
}

void ScheduleFrame::SetOnPin(std::function<void()> onPin) {
    onPin_ = std::move(onPin);
    BtnPin->Show(static_cast<bool>(onPin_));
    Layout();
}

CostEntries ScheduleFrame::GetCostEntries() const {
    return Costs->GetEntries();
}

void ScheduleFrame::SetCostEntries(const CostEntries& entries) {
    Costs->SetEntries(entries);
    Recalculate();
}

void ScheduleFrame::GetPlanEntries(LoanDocument& doc) const {
    doc.extraMonthly = TxtExtraMonthly->GetValue().utf8_string();
    doc.oneOff = TxtOneOff->GetValue().utf8_string();
    doc.oneOffMonth = TxtOneOffMonth->GetValue().utf8_string();
    doc.firstPayment = firstPayment_;
    doc.prepayments = Plan->GetPrepayments();
    doc.effect = Plan->GetEffect();
    doc.rateChanges = Plan->GetRateChanges();
    doc.frequency = Plan->GetFrequency();
    doc.compounding = Plan->GetCompounding();
}

void ScheduleFrame::SetPlanEntries(const LoanDocument& doc) {
    settingEntries_ = true;
    // ChangeValue: no text events, so no hook and one recalculation at the end.
    TxtExtraMonthly->ChangeValue(wxString::FromUTF8(doc.extraMonthly));
    TxtOneOff->ChangeValue(wxString::FromUTF8(doc.oneOff));
    TxtOneOffMonth->ChangeValue(wxString::FromUTF8(doc.oneOffMonth));
    // The document keeps its date; the picker shows the date the schedule uses (a date
    // outside the document's years gives the default, and the workup's note says so).
    firstPayment_ = doc.firstPayment;
    const bool pickable = doc.firstPayment && InDocumentYears(*doc.firstPayment);
    DateFirstPayment->SetValue(ToWxDate(pickable ? *doc.firstPayment : DefaultFirstPayment()));
    Plan->SetEntries(doc.prepayments, doc.rateChanges, doc.effect);
    Plan->SetPaidHow(doc.frequency, doc.compounding);
    settingEntries_ = false;
    Recalculate();
}

void ScheduleFrame::SetSavePathChooser(SavePathChooser chooser) {
    choosePath_ = std::move(chooser);
}

ScheduleDocument ScheduleFrame::Document() const {
    const std::string costs = AnyCostEntered(Costs->GetEntries())
                                  ? CostsHtml(workup_.costs, workup_.schedule)
                                  : std::string();
    return ScheduleDocumentParts(workup_.schedule, workup_.plan, savingText_, LocaleDateText,
                                 RbCalendar->GetValue(), costs);
}

wxString ScheduleFrame::DocumentHtml() const {
    return wxString::FromUTF8(WholeDocumentHtml(Document()));
}

void ScheduleFrame::CopySelectedRows() {
    const wxString text = Table->SelectedRowsText();
    if (wxTheClipboard->Open()) {
        wxTheClipboard->SetData(new wxTextDataObject(text)); // the clipboard owns it
        wxTheClipboard->Close();
    }
}

void ScheduleFrame::Recalculate() {
    // The loan solved by the main window, with the plan and the costs as typed here.
    LoanDocument doc;
    GetPlanEntries(doc);
    doc.costs = Costs->GetEntries();
    workup_ = WorkUpSolved(doc, terms_, DefaultFirstPayment());
    const Schedule& schedule = workup_.schedule;

    const std::vector<SummaryLine> lines = ScheduleSummaryLines(schedule);
    for (size_t i = 0; i < lines.size() && i < SummaryValues.size(); ++i) {
        SummaryValues[i]->SetLabel(wxString::FromUTF8(lines[i].value));
    }
    savingText_ = ExtrasSavingText(schedule, workup_.plain, workup_.plan.effect);
    // Wrapped to the summary's width (a recast's sentence is long).
    LblSaving->SetLabel(wxString::FromUTF8(savingText_));
    LblSaving->Wrap(FromDIP(260));
    LblExtrasNote->SetLabel(Sentences(workup_.notes));
    LblExtrasNote->Wrap(FromDIP(300));

    Costs->ShowSummary(workup_.costs, schedule);
    LblBorrowed->SetLabel(wxString::FromUTF8(BorrowedText(workup_.costs)));
    LblBorrowed->Wrap(FromDIP(300));

    ShowTable();
    Chart->SetData(ScheduleChartData(schedule, workup_.plain, workup_.plan));
    Layout();
}

void ScheduleFrame::ShowTable() {
    const std::vector<ScheduleRow>& rows = workup_.schedule.rows;
    if (RbCalendar->GetValue()) {
        Table->SetRows(CalendarYearRows(rows), true);
    } else if (RbYearly->GetValue()) {
        Table->SetRows(YearlyRows(rows, PaymentsPerYear(workup_.schedule.frequency)), true);
    } else {
        Table->SetRows(rows, false);
    }
}

SchedulePrinting& ScheduleFrame::Printing() {
    if (!printing_) {
        printing_ = std::make_unique<SchedulePrinting>(
            WindowTitle, this,
            wxString::Format("<table width=\"100%%\"><tr><td>%s</td>"
                             "<td align=\"right\">@DATE@</td></tr></table>",
                             ProgramName),
            "<p align=\"center\">Page @PAGENUM@ of @PAGESCNT@</p>");
    }
    return *printing_;
}

void ScheduleFrame::OnExtrasChanged(wxCommandEvent&) {
    OnEdited();
}

void ScheduleFrame::OnFirstPaymentChanged(wxDateEvent&) {
    const std::chrono::year_month_day picked = FromWxDate(DateFirstPayment->GetValue());
    firstPayment_ = picked.ok() ? std::optional(picked) : std::nullopt;
    OnEdited();
}

void ScheduleFrame::OnEdited() {
    if (settingEntries_) {
        return;
    }
    Recalculate();
    if (const std::shared_ptr<OpenLoan> loan = loan_.lock()) {
        loan->Edit([this](LoanDocument& document) {
            GetPlanEntries(document);
            document.costs = Costs->GetEntries();
        });
    }
    if (onChanged_) {
        onChanged_();
    }
}

void ScheduleFrame::OnRowsChanged(wxCommandEvent&) {
    // Row numbers mean other rows in the other view: start without a selection.
    Table->UnselectAll();
    ShowTable();
}

void ScheduleFrame::OnTableKey(wxKeyEvent& event) {
    if (event.GetModifiers() == wxMOD_CONTROL && event.GetKeyCode() == 'C') {
        CopySelectedRows();
    } else {
        event.Skip();
    }
}

void ScheduleFrame::OnExport(wxCommandEvent&) {
    const wxString path = choosePath_(this, ProposedFileName);
    if (path.empty()) {
        return;
    }
    const WriteResult result =
        WriteFileAtomically(path.utf8_string(), ScheduleCsv(workup_.schedule.rows, false));
    if (!result.ok) {
        wxString reason = wxString::FromUTF8(result.reason);
        while (reason.EndsWith(".")) {
            reason.RemoveLast();
        }
        wxMessageBox(wxString::Format("The schedule could not be saved to %s: %s.", path, reason),
                     "Export CSV", wxOK | wxICON_ERROR, this);
    }
}

void ScheduleFrame::OnPrint(wxCommandEvent&) {
    Printing().Print(Document());
}

void ScheduleFrame::OnPreview(wxCommandEvent&) {
    Printing().Preview(Document());
}

void ScheduleFrame::OnPin(wxCommandEvent&) {
    if (onPin_) {
        onPin_();
    }
}

void ScheduleFrame::OnCloseCommand(wxCommandEvent&) {
    Close();
}
