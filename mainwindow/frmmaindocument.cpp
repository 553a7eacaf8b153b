// The main window's document: what a loan file keeps of the window, read from its fields and
// the schedule window and shown again, and the window's file commands.
#include "frmmain.h"

#include "loanfilecommands.h"
#include "scheduleframe.h"

#include <wx/choice.h>
#include <wx/event.h>
#include <wx/textctrl.h>

namespace {

// The case choice's items, in the order of LoanDocument::loanCase; any other selection is
// the Periods case.
constexpr int CaseCount = 4;
constexpr int CasePeriods = 2;

wxString Text(const std::string& utf8) {
    return wxString::FromUTF8(utf8);
}

std::string Utf8(const wxTextCtrl& field) {
    return field.GetValue().utf8_string();
}

// The schedule window's part of a document: the extras, the first payment, the plan and the
// costs typed there.
void TakeScheduleEntries(const ScheduleFrame& schedule, LoanDocument& document) {
    schedule.GetPlanEntries(document);
    document.costs = schedule.GetCostEntries();
}

// Writes the part into the window without counting it as typed; the window recalculates.
void PutScheduleEntries(ScheduleFrame& schedule, const LoanDocument& document) {
    schedule.SetPlanEntries(document);
    schedule.SetCostEntries(document.costs);
}

} // namespace

LoanDocument FrmMain::GetDocument() const {
    LoanDocument document = scheduleEntries_;
    if (const ScheduleFrame* schedule = OpenScheduleWindow()) {
        TakeScheduleEntries(*schedule, document);
    }
    const int selection = ChoiceCase->GetSelection();
    document.loanCase = selection >= 0 && selection < CaseCount ? selection : CasePeriods;
    document.payment = Utf8(*TxtPayment);
    document.loanAmount = Utf8(*TxtLoanAmount);
    document.ratePercent = Utf8(*TxtRate);
    document.months = Utf8(*TxtMonths);
    document.years = Utf8(*TxtYears);
    return document;
}

void FrmMain::SetDocument(const LoanDocument& document) {
    ChoiceCase->SetSelection(
        document.loanCase >= 0 && document.loanCase < CaseCount ? document.loanCase : CasePeriods);
    // ChangeValue sends no text event: the term fields keep both texts as the file has them.
    TxtPayment->ChangeValue(Text(document.payment));
    TxtLoanAmount->ChangeValue(Text(document.loanAmount));
    TxtRate->ChangeValue(Text(document.ratePercent));
    TxtMonths->ChangeValue(Text(document.months));
    TxtYears->ChangeValue(Text(document.years));
    UpdateCaseFields();
    scheduleEntries_ = document;
    if (ScheduleFrame* schedule = OpenScheduleWindow()) {
        PutScheduleEntries(*schedule, scheduleEntries_);
    }
    ShowReportAndSchedule(false);
}

void FrmMain::ConnectScheduleWindow() {
    PutScheduleEntries(*ScheduleWindow, scheduleEntries_);
    ScheduleWindow->SetOnChanged([this] { OnScheduleEdited(); });
}

// The schedule window's fields were edited: keep them, for when it is closed.
void FrmMain::OnScheduleEdited() {
    if (ScheduleWindow) {
        TakeScheduleEntries(*ScheduleWindow, scheduleEntries_);
    }
    files_->MarkChanged();
}

void FrmMain::OnFieldEdited(wxCommandEvent&) {
    files_->MarkChanged();
}

void FrmMain::OnOpen(wxCommandEvent&) {
    files_->Open();
}

void FrmMain::OnSave(wxCommandEvent&) {
    files_->Save();
}

void FrmMain::OnSaveAs(wxCommandEvent&) {
    files_->SaveAs();
}

void FrmMain::OnRecent(wxCommandEvent& event) {
    files_->OpenRecent(static_cast<size_t>(event.GetId() - wxID_FILE1));
}
