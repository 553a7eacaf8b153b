#include "scheduleframe.h"

#include "accessible.h"
#include "costshtml.h"
#include "costspanel.h"
#include "datetext.h"
#include "notesdialog.h"
#include "notestext.h"
#include "planpanel.h"
#include "schedulechart.h"
#include "schedulechartdata.h"
#include "schedulecsv.h"
#include "schedulehtml.h"
#include "scheduleprint.h"
#include "scheduletable.h"
#include "workup.h"

#include <wx/accel.h>
#include <wx/app.h>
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
#include <wx/print.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <chrono>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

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

// Sets a control's label when it is another: true when it changed.
bool SetTextIfOther(wxControl& control, const std::string& text) {
    const wxString label = wxString::FromUTF8(text);
    if (control.GetLabel() == label) {
        return false;
    }
    control.SetLabel(label);
    return true;
}

} // namespace

ScheduleFrame::ScheduleFrame(wxWindow* parent, const LoanTerms& terms,
                             const std::shared_ptr<OpenLoan>& loan)
    : wxFrame(parent, wxID_ANY, WindowTitle, wxDefaultPosition, wxDefaultSize,
              wxDEFAULT_FRAME_STYLE),
      choosePath_(SaveWithFileDialog) {
    CreateControls();
    DateFirstPayment->SetRange(ToWxDate(EarliestFirstPayment), ToWxDate(LatestFirstPayment));
    DateFirstPayment->SetValue(ToWxDate(DefaultFirstPayment()));

    // Escape closes the window (or only the calendar that is open); Ctrl+S saves the loan
    // as in the main window; Ctrl+E, Ctrl+P and Ctrl+Shift+P export, print and preview.
    wxAcceleratorEntry keys[] = {
        wxAcceleratorEntry(wxACCEL_NORMAL, WXK_ESCAPE, IdClose),
        wxAcceleratorEntry(wxACCEL_CTRL, 'S', IdSaveLoan),
        wxAcceleratorEntry(wxACCEL_CTRL, 'E', IdExport),
        wxAcceleratorEntry(wxACCEL_CTRL, 'P', IdPrint),
        wxAcceleratorEntry(wxACCEL_CTRL | wxACCEL_SHIFT, 'P', IdPreview),
    };
    SetAcceleratorTable(wxAcceleratorTable(WXSIZEOF(keys), keys));

    // One workup: the loan's plan and costs with the terms, or the terms alone.
    terms_ = terms;
    if (loan) {
        Follow(loan);
    } else {
        Recalculate();
    }
    // The first field has the keyboard when the window opens.
    TxtExtraMonthly->SetFocus();

    // Bound only now that every field holds its first text.
    for (const int id : {IdExtraMonthly, IdOneOff, IdOneOffMonth}) {
        Bind(wxEVT_TEXT, &ScheduleFrame::OnExtrasChanged, this, id);
    }
    Costs->SetOnEdited([this] { OnEdited(); });
    Bind(wxEVT_DATE_CHANGED, &ScheduleFrame::OnFirstPaymentChanged, this, IdFirstPayment);
    Plan->SetOnChanged([this] { OnEdited(); });
    Bind(wxEVT_RADIOBUTTON, &ScheduleFrame::OnRowsChanged, this, IdMonthly, IdCalendar);
    Table->Bind(wxEVT_KEY_DOWN, &ScheduleFrame::OnTableKey, this);
    Bind(wxEVT_CHAR_HOOK, &ScheduleFrame::OnCharHook, this);
    // The buttons, and the keys of the accelerator table (menu events of the same ids).
    Bind(wxEVT_BUTTON, &ScheduleFrame::OnExport, this, IdExport);
    Bind(wxEVT_MENU, &ScheduleFrame::OnExport, this, IdExport);
    Bind(wxEVT_BUTTON, &ScheduleFrame::OnPrint, this, IdPrint);
    Bind(wxEVT_MENU, &ScheduleFrame::OnPrint, this, IdPrint);
    Bind(wxEVT_BUTTON, &ScheduleFrame::OnPreview, this, IdPreview);
    Bind(wxEVT_MENU, &ScheduleFrame::OnPreview, this, IdPreview);
    Bind(wxEVT_BUTTON, &ScheduleFrame::OnCloseCommand, this, IdClose);
    Bind(wxEVT_MENU, &ScheduleFrame::OnCloseCommand, this, IdClose);
    Bind(wxEVT_BUTTON, &ScheduleFrame::OnPin, this, IdPin);
    Bind(wxEVT_BUTTON, &ScheduleFrame::OnAllNotes, this, IdAllNotes);
    Bind(wxEVT_MENU, &ScheduleFrame::OnSaveLoan, this, IdSaveLoan);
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
        } else if (change == OpenLoan::Change::Saved && followed) {
            // The file names the first payment shown: the window's plan names it too.
            firstPayment_ = followed->Document().firstPayment;
        }
    });
    show(loan->Document());
}

void ScheduleFrame::SetOnChanged(std::function<void()> onChanged) {
    onChanged_ = std::move(onChanged);
}

void ScheduleFrame::SetOnSaveLoan(std::function<void()> onSaveLoan) {
    onSaveLoan_ = std::move(onSaveLoan);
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

    ShowPaymentWords(schedule.frequency);
    const std::vector<SummaryLine> lines = ScheduleSummaryLines(schedule);
    for (size_t i = 0; i < lines.size() && i < SummaryValues.size(); ++i) {
        SummaryValues[i]->SetFigure(wxString::FromUTF8(lines[i].label),
                                    wxString::FromUTF8(lines[i].value));
    }
    for (size_t i = 0; i < lines.size() && i < SummaryLabels.size(); ++i) {
        SetTextIfOther(*SummaryLabels[i], lines[i].label);
    }
    // What the extras save, then what accelerated payments save against monthly ones.
    savingText_ = ExtrasSavingText(schedule, workup_.plain, workup_.plan.effect);
    const std::string accelerated = AcceleratedSavingText(workup_.plain, workup_.monthly);
    if (!accelerated.empty()) {
        savingText_ += (savingText_.empty() ? "" : " ") + accelerated;
    }
    // Wrapped to the summary's width (a recast's sentence is long).
    LblSaving->SetLabel(wxString::FromUTF8(savingText_));
    LblSaving->Wrap(FromDIP(260));
    // The first notes (a plan of a thousand entries that do nothing has a thousand), and a
    // button for the list of them all.
    const NotesInShort notes = ShortNotes(workup_.notes);
    LblExtrasNote->SetLabel(wxString::FromUTF8(notes.text));
    LblExtrasNote->Wrap(FromDIP(300));
    if (BtnAllNotes->IsShown() == notes.whole) {
        BtnAllNotes->Show(!notes.whole);
        if (auto* page = dynamic_cast<wxScrolledWindow*>(BtnAllNotes->GetParent())) {
            page->FitInside();
        }
    }
    if (NotesWindow != nullptr && NotesWindow->IsShown()) {
        NotesWindow->SetNotes(workup_.notes);
    }

    Costs->ShowSummary(workup_.costs, schedule);
    LblBorrowed->SetLabel(wxString::FromUTF8(BorrowedText(workup_.costs)));
    LblBorrowed->Wrap(FromDIP(300));
    ShowCostKeys();

    ShowTable();
    Chart->SetData(ScheduleChartData(schedule, workup_.plain, workup_.plan));
    Layout();
    // The summary's page keeps its size when its texts grow: lay it out again too.
    summaryPage_->Layout();
}

void ScheduleFrame::ShowPaymentWords(PaymentFrequency frequency) {
    const bool monthly = frequency == PaymentFrequency::Monthly;
    // Paid otherwise, the extras come with every payment, and a one-off with one of them.
    for (const auto& [label, field, text] :
         {std::tuple(LblExtraMonthly, TxtExtraMonthly,
                     monthly ? "Extra each month" : "Extra with each payment"),
          std::tuple(LblOneOffMonth, TxtOneOffMonth, monthly ? "in month" : "in payment")}) {
        if (SetTextIfOther(*label, text)) {
            SetAccessibleName(*field, label->GetLabel());
        }
    }
    // What "each payment" means, on hovering: how many payments a year take the extra.
    const wxString tip =
        monthly ? wxString()
                : wxString::Format("Added to every payment: %d a year", PaymentsPerYear(frequency));
    if (TxtExtraMonthly->GetToolTipText() != tip) {
        TxtExtraMonthly->SetToolTip(tip);
    }
    if (SetTextIfOther(*RbMonthly, monthly ? "Mon&thly rows" : "Paymen&t rows")) {
        // The wider label gets its width at once: GTK finds a radio button given less
        // than its label needs a critical fault.
        RbMonthly->GetParent()->Layout();
    }
    Table->SetFrequency(frequency);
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

void ScheduleFrame::OnSaveLoan(wxCommandEvent&) {
    const wxWeakRef<wxWindow> focus(FindFocus());
    if (onSaveLoan_) {
        onSaveLoan_();
    }
    GiveFocusBack(focus);
}

void ScheduleFrame::OnExport(wxCommandEvent&) {
    const wxWeakRef<wxWindow> focus(FindFocus());
    const wxString path = choosePath_(this, ProposedFileName);
    if (!path.empty()) {
        const WriteResult result =
            WriteFileAtomically(path.utf8_string(), ScheduleCsv(workup_.schedule.rows, false,
                                                                workup_.schedule.frequency));
        if (!result.ok) {
            wxString reason = wxString::FromUTF8(result.reason);
            while (reason.EndsWith(".")) {
                reason.RemoveLast();
            }
            wxMessageBox(
                wxString::Format("The schedule could not be saved to %s: %s.", path, reason),
                "Export CSV", wxOK | wxICON_ERROR, this);
        }
    }
    GiveFocusBack(focus);
}

void ScheduleFrame::OnPrint(wxCommandEvent&) {
    const wxWeakRef<wxWindow> focus(FindFocus());
    Printing().Print(Document());
    GiveFocusBack(focus);
}

// The preview is a frame of its own, which keeps the other windows from taking input while
// it is open; when it closes, the control that had the keyboard has it again.
void ScheduleFrame::OnPreview(wxCommandEvent&) {
    const wxWeakRef<wxWindow> focus(FindFocus());
    Printing().Preview(Document());
    wxPreviewFrame* preview = nullptr;
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* frame = dynamic_cast<wxPreviewFrame*>(window);
            frame != nullptr && frame->GetParent() == this && !frame->IsBeingDeleted()) {
            preview = frame;
        }
    }
    if (preview == nullptr) {
        GiveFocusBack(focus);
        return;
    }
    const wxWeakRef<ScheduleFrame> self(this);
    preview->Bind(wxEVT_CLOSE_WINDOW, [self, focus](wxCloseEvent& event) {
        event.Skip();
        // After the preview has given the other windows back their input.
        wxTheApp->CallAfter([self, focus] {
            if (self) {
                self->Raise();
                self->GiveFocusBack(focus);
            }
        });
    });
}

void ScheduleFrame::OnPin(wxCommandEvent&) {
    if (onPin_) {
        onPin_();
    }
}

void ScheduleFrame::OnAllNotes(wxCommandEvent&) {
    if (NotesWindow == nullptr) {
        NotesWindow = new NotesDialog(this); // the frame owns it
    }
    NotesWindow->SetNotes(workup_.notes);
    NotesWindow->Show();
    NotesWindow->Raise();
}
