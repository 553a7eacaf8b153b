#include "scheduleframe.h"

#include "accessible.h"
#include "fieldconvert.h"
#include "schedulechart.h"
#include "schedulecsv.h"
#include "schedulehtml.h"
#include "scheduletable.h"

#include <wx/accel.h>
#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/filedlg.h>
#include <wx/html/htmprint.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

enum : int {
    ID_TXT_EXTRA_MONTHLY = wxID_HIGHEST + 1,
    ID_TXT_ONE_OFF,
    ID_TXT_ONE_OFF_MONTH,
    ID_RB_MONTHLY,
    ID_RB_YEARLY,
    ID_TABLE,
    ID_BTN_EXPORT,
    ID_BTN_PRINT,
    ID_BTN_PREVIEW,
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

// An extra amount as the user typed it, by the program's own number rule; an empty field
// is 0. A negative amount, one too large to be a number, or text that does not start
// with a number is not an amount.
bool ReadAmount(const wxString& text, double& amount) {
    amount = 0;
    if (text.find_first_not_of(" \t") == wxString::npos) {
        return true;
    }
    const std::optional<double> number = ReadLeadingNumber(text);
    if (!number || !std::isfinite(*number) || *number < 0) {
        return false;
    }
    amount = *number;
    return true;
}

// An extra in cents, no more than the loan amount: an extra never pays more than the
// balance, so a larger one changes nothing, and the bound keeps the conversion in range.
Cents ExtraCents(double amount, Cents principal) {
    const double most = static_cast<double>(std::max<Cents>(principal, 0)) / 100.0;
    return ToCents(std::min(amount, most));
}

std::vector<double> BalanceCurve(const Schedule& schedule) {
    std::vector<double> balance;
    balance.reserve(schedule.rows.size() + 1);
    balance.push_back(static_cast<double>(schedule.terms.principal) / 100.0);
    for (const ScheduleRow& row : schedule.rows) {
        balance.push_back(static_cast<double>(row.balance) / 100.0);
    }
    return balance;
}

} // namespace

ScheduleFrame::ScheduleFrame(wxWindow* parent, const LoanTerms& terms)
    : wxFrame(parent, wxID_ANY, WindowTitle, wxDefaultPosition, wxDefaultSize,
              wxDEFAULT_FRAME_STYLE),
      choosePath_(SaveWithFileDialog) {
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));

    auto* mainSizer = new wxBoxSizer(wxVERTICAL);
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
    topSizer->Add(summaryBox, 1, wxALL | wxEXPAND, FromDIP(5));

    auto* extrasBox = new wxStaticBoxSizer(wxVERTICAL, this, "Extra payments");
    wxWindow* extrasParent = extrasBox->GetStaticBox();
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
    topSizer->Add(extrasBox, 1, wxALL | wxEXPAND, FromDIP(5));
    mainSizer->Add(topSizer, 0, wxEXPAND);
    // Each box is named by its own title (the toolkit would give a title to whatever
    // control follows the box).
    for (wxStaticBoxSizer* box : {summaryBox, extrasBox}) {
        SetAccessibleLabel(*box->GetStaticBox(), *box->GetStaticBox());
    }

    Chart = new ScheduleChart(this);
    Chart->SetMinSize(FromDIP(wxSize(300, 200)));
    mainSizer->Add(Chart, 1, wxLEFT | wxRIGHT | wxEXPAND, FromDIP(5));

    auto* rowsSizer = new wxBoxSizer(wxHORIZONTAL);
    RbMonthly = new wxRadioButton(this, ID_RB_MONTHLY, "Monthly rows", wxDefaultPosition,
                                  wxDefaultSize, wxRB_GROUP);
    rowsSizer->Add(RbMonthly, 0, wxALL, FromDIP(5));
    RbYearly = new wxRadioButton(this, ID_RB_YEARLY, "Yearly rows");
    rowsSizer->Add(RbYearly, 0, wxALL, FromDIP(5));
    mainSizer->Add(rowsSizer, 0, wxLEFT | wxRIGHT, FromDIP(5));

    Table = new ScheduleTable(this, ID_TABLE);
    Table->SetMinSize(FromDIP(wxSize(300, 120)));
    mainSizer->Add(Table, 1, wxLEFT | wxRIGHT | wxEXPAND, FromDIP(5));

    auto* buttonSizer = new wxBoxSizer(wxHORIZONTAL);
    BtnExport = new wxButton(this, ID_BTN_EXPORT, "Export CSV...");
    buttonSizer->Add(BtnExport, 0, wxALL, FromDIP(5));
    BtnPrint = new wxButton(this, ID_BTN_PRINT, "Print...");
    buttonSizer->Add(BtnPrint, 0, wxALL, FromDIP(5));
    BtnPreview = new wxButton(this, ID_BTN_PREVIEW, "Print Preview...");
    buttonSizer->Add(BtnPreview, 0, wxALL, FromDIP(5));
    buttonSizer->AddStretchSpacer();
    BtnClose = new wxButton(this, ID_BTN_CLOSE, "Close");
    buttonSizer->Add(BtnClose, 0, wxALL, FromDIP(5));
    mainSizer->Add(buttonSizer, 0, wxALL | wxEXPAND, FromDIP(5));

    // Never smaller than the controls need; opened larger, for reading.
    SetSizerAndFit(mainSizer);
    wxSize size = GetMinSize();
    size.IncTo(FromDIP(wxSize(900, 720)));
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
    Bind(wxEVT_RADIOBUTTON, &ScheduleFrame::OnRowsChanged, this, ID_RB_MONTHLY, ID_RB_YEARLY);
    Table->Bind(wxEVT_KEY_DOWN, &ScheduleFrame::OnTableKey, this);
    // The buttons, and the keys of the accelerator table (menu events of the same ids).
    Bind(wxEVT_BUTTON, &ScheduleFrame::OnExport, this, ID_BTN_EXPORT);
    Bind(wxEVT_MENU, &ScheduleFrame::OnExport, this, ID_BTN_EXPORT);
    Bind(wxEVT_BUTTON, &ScheduleFrame::OnPrint, this, ID_BTN_PRINT);
    Bind(wxEVT_MENU, &ScheduleFrame::OnPrint, this, ID_BTN_PRINT);
    Bind(wxEVT_BUTTON, &ScheduleFrame::OnCloseCommand, this, ID_BTN_CLOSE);
    Bind(wxEVT_MENU, &ScheduleFrame::OnCloseCommand, this, ID_BTN_CLOSE);
    Bind(wxEVT_BUTTON, &ScheduleFrame::OnPreview, this, ID_BTN_PREVIEW);
}

ScheduleFrame::~ScheduleFrame() = default;

void ScheduleFrame::SetTerms(const LoanTerms& terms) {
    terms_ = terms;
    plain_ = BuildSchedule(terms_);
    Recalculate();
}

void ScheduleFrame::SetSavePathChooser(SavePathChooser chooser) {
    choosePath_ = std::move(chooser);
}

wxString ScheduleFrame::DocumentHtml() const {
    return wxString::FromUTF8(ScheduleHtml(schedule_, LblSaving->GetLabel().utf8_string()));
}

void ScheduleFrame::CopySelectedRows() {
    const wxString text = Table->SelectedRowsText();
    if (wxTheClipboard->Open()) {
        wxTheClipboard->SetData(new wxTextDataObject(text)); // the clipboard owns it
        wxTheClipboard->Close();
    }
}

// Reads the extra payment fields. What cannot be counted counts as 0, and the note says
// which field that was.
Extras ScheduleFrame::ReadExtras(wxString& note) const {
    Extras extras;
    double amount = 0;
    if (!ReadAmount(TxtExtraMonthly->GetValue(), amount)) {
        note += "Extra each month is not an amount of 0 or more: counted as 0. ";
    }
    extras.everyMonth = ExtraCents(amount, terms_.principal);
    if (!ReadAmount(TxtOneOff->GetValue(), amount)) {
        note += "The one-off extra payment is not an amount of 0 or more: counted as 0. ";
    }
    extras.oneOff = ExtraCents(amount, terms_.principal);
    extras.oneOffMonth = MonthsFromText(TxtOneOffMonth->GetValue());
    if (extras.oneOff > 0 && extras.oneOffMonth < 1) {
        note += "The one-off extra payment needs a month of 1 or more: counted as 0. ";
        extras.oneOff = 0;
    }
    return extras;
}

void ScheduleFrame::Recalculate() {
    wxString note;
    const Extras extras = ReadExtras(note);
    const bool anyExtra = extras.everyMonth > 0 || extras.oneOff > 0;
    schedule_ = anyExtra ? BuildSchedule(terms_, extras) : plain_;
    if (schedule_.status != ScheduleStatus::Ok) {
        note += wxString::FromUTF8(ScheduleStatusText(schedule_.status)) + " ";
        schedule_ = plain_;
    } else if (extras.oneOff > 0 &&
               static_cast<size_t>(extras.oneOffMonth) > schedule_.rows.size()) {
        note += wxString::Format("Month %d comes after the last payment: the one-off extra "
                                 "payment is not made. ",
                                 extras.oneOffMonth);
    }
    note.Trim();

    const std::vector<SummaryLine> lines = ScheduleSummaryLines(schedule_);
    for (size_t i = 0; i < lines.size() && i < SummaryValues.size(); ++i) {
        SummaryValues[i]->SetLabel(wxString::FromUTF8(lines[i].value));
    }
    LblSaving->SetLabel(wxString::FromUTF8(ExtrasSavingText(schedule_, plain_)));
    LblExtrasNote->SetLabel(note);
    LblExtrasNote->Wrap(FromDIP(300));

    ShowTable();

    ChartData data;
    data.balance = BalanceCurve(schedule_);
    // The plain schedule beside it when the extras change anything (a one-off payment
    // after the last month changes nothing).
    if (schedule_.rows.size() != plain_.rows.size() ||
        schedule_.totalInterest != plain_.totalInterest) {
        data.plainBalance = BalanceCurve(plain_);
    }
    for (const ScheduleRow& year : YearlyRows(schedule_.rows)) {
        data.yearPrincipal.push_back(static_cast<double>(year.principal + year.extra) / 100.0);
        data.yearInterest.push_back(static_cast<double>(year.interest) / 100.0);
    }
    Chart->SetData(std::move(data));
    Layout();
}

void ScheduleFrame::ShowTable() {
    const bool yearly = RbYearly->GetValue();
    Table->SetRows(yearly ? YearlyRows(schedule_.rows) : schedule_.rows, yearly);
}

wxHtmlEasyPrinting& ScheduleFrame::Printing() {
    if (!printing_) {
        printing_ = std::make_unique<wxHtmlEasyPrinting>(WindowTitle, this);
        printing_->SetHeader(wxString::Format("<table width=\"100%%\"><tr><td>%s</td>"
                                              "<td align=\"right\">@DATE@</td></tr></table>",
                                              ProgramName));
        printing_->SetFooter("<p align=\"center\">Page @PAGENUM@ of @PAGESCNT@</p>");
    }
    return *printing_;
}

void ScheduleFrame::OnExtrasChanged(wxCommandEvent&) {
    Recalculate();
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
        WriteFileAtomically(path.utf8_string(), ScheduleCsv(schedule_.rows, false));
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
    Printing().PrintText(DocumentHtml());
}

void ScheduleFrame::OnPreview(wxCommandEvent&) {
    Printing().PreviewText(DocumentHtml());
}

void ScheduleFrame::OnCloseCommand(wxCommandEvent&) {
    Close();
}
