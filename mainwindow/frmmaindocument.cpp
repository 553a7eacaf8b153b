// The main window's part of the open loan: the case and the five fields go into it as they
// are typed, and a document opened into it is shown; and the window's file commands.
#include "frmmain.h"

#include "loanfilecommands.h"

#include <wx/choice.h>
#include <wx/event.h>
#include <wx/textctrl.h>

namespace {

// The case choice's items, in the order of LoanDocument::loanCase; any other selection is
// the Periods case.
constexpr int CaseCount = 4;
constexpr int CasePeriods = 2;

// The choice's item of a document's case (or of a selection): the case itself, or Periods.
int CaseItem(int loanCase) {
    return loanCase >= 0 && loanCase < CaseCount ? loanCase : CasePeriods;
}

wxString Text(const std::string& utf8) {
    return wxString::FromUTF8(utf8);
}

std::string Utf8(const wxTextCtrl& field) {
    return field.GetValue().utf8_string();
}

} // namespace

void FrmMain::TakeFields() {
    loan_->Edit([this](LoanDocument& document) {
        // A case the choice shows as another (none of its items) stays the document's until
        // another item is chosen.
        const int item = CaseItem(ChoiceCase->GetSelection());
        if (item != CaseItem(document.loanCase)) {
            document.loanCase = item;
        }
        document.payment = Utf8(*TxtPayment);
        document.loanAmount = Utf8(*TxtLoanAmount);
        document.ratePercent = Utf8(*TxtRate);
        document.months = Utf8(*TxtMonths);
        document.years = Utf8(*TxtYears);
    });
}

void FrmMain::ShowLoan() {
    const LoanDocument& document = loan_->Document();
    ChoiceCase->SetSelection(CaseItem(document.loanCase));
    // ChangeValue sends no text event: the term fields keep both texts as the file has them.
    TxtPayment->ChangeValue(Text(document.payment));
    TxtLoanAmount->ChangeValue(Text(document.loanAmount));
    TxtRate->ChangeValue(Text(document.ratePercent));
    TxtMonths->ChangeValue(Text(document.months));
    TxtYears->ChangeValue(Text(document.years));
    UpdateCaseFields();
    ShowReportAndSchedule(false);
}

void FrmMain::OnFieldEdited(wxCommandEvent&) {
    TakeFields();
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
