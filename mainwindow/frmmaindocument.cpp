// The main window's part of the open loan: the case and the five fields go into it as they
// are typed, a document opened into it is shown, its report is written, and the schedule and
// comparison windows of the loan are opened; and the window's file commands.
#include "frmmain.h"

#include "compareframe.h"
#include "fieldconvert.h"
#include "loanfilecommands.h"
#include "report.h"
#include "scheduleframe.h"
#include "windowplacement.h"
#include "workup.h"

#include <wx/app.h>
#include <wx/choice.h>
#include <wx/event.h>
#include <wx/filename.h>
#include <wx/html/htmlwin.h>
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

// Whether the report of a case already says in words why the loan has no schedule: the
// Periods report for a rate of -1200 % or less, a loan or a payment of 0 or less and a
// payment that never repays; the Rate report for a loan or a payment of 0 or less, no
// months and values that are not finite. (An amount below half a cent is no amount to the
// schedule, but the reports still compute with it.)
bool ReportExplains(LoanCase loanCase, ScheduleStatus status, const LoanInputs& inputs) {
    switch (loanCase) {
    case LoanCase::Periods:
        return status == ScheduleStatus::NeverRepaid || status == ScheduleStatus::RateTooLow ||
               (status == ScheduleStatus::NoLoan && inputs.loanAmount <= 0.0) ||
               (status == ScheduleStatus::NoPayment && inputs.payment <= 0.0);
    case LoanCase::Rate:
        return (status == ScheduleStatus::NoLoan && inputs.loanAmount <= 0.0) ||
               (status == ScheduleStatus::NoPayment && inputs.payment <= 0.0) ||
               status == ScheduleStatus::NoMonths || status == ScheduleStatus::NotFinite;
    default:
        return false;
    }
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

// Reads the fields that the selected case needs, as numbers (the document's reading), and
// writes that case's report into ReportHtml. The case and what was read serve the schedule.
LoanCase FrmMain::WriteSelectedReport(LoanInputs& inputs) {
    TakeFields();
    const CaseReading reading = ReadCase(loan_->Document());
    inputs = reading.inputs;
    switch (reading.loanCase) {
    case LoanCase::Payment:
        ReportPayment(inputs.loanAmount, inputs.annualRatePercent, inputs.months);
        break;
    case LoanCase::Principal:
        ReportPrincipal(inputs.payment, inputs.annualRatePercent, inputs.months);
        break;
    case LoanCase::Rate:
        ReportRate(inputs.payment, inputs.loanAmount, inputs.months);
        break;
    case LoanCase::Periods:
        ReportPeriods(inputs.payment, inputs.loanAmount, inputs.annualRatePercent);
        break;
    }
    return reading.loanCase;
}

void FrmMain::OnCalculate(wxCommandEvent&) {
    LoanInputs inputs;
    WriteSelectedReport(inputs);
    HtmlWindow1->SetPage(ReportHtml);
}

void FrmMain::OnSchedule(wxCommandEvent&) {
    ShowReportAndSchedule(true);
}

// Reads the fields as Calculate does and shows the same report, then the schedule of the
// solved loan. A loan without a schedule opens nothing: the report explains it, and where
// the schedule's reason is one the report does not give (a term too long to list, amounts
// too large, a computed payment or loan amount that rounds to 0.00), a sentence after it
// does.
void FrmMain::ShowReportAndSchedule(bool openSchedule) {
    LoanInputs inputs;
    const LoanCase loanCase = WriteSelectedReport(inputs);
    const SolvedLoan solved = SolveLoan(loanCase, inputs);
    wxString page = ReportHtml;
    if (solved.status != ScheduleStatus::Ok && !ReportExplains(loanCase, solved.status, inputs)) {
        page += "<p>" + wxString::FromUTF8(ScheduleStatusText(solved.status)) + "</p>\n";
    }
    HtmlWindow1->SetPage(page);
    ScheduleFrame* const schedule = OpenScheduleWindow();
    if (solved.status != ScheduleStatus::Ok) {
        // An open window would show another loan than the fields.
        if (schedule != nullptr && !openSchedule) {
            schedule->Close();
        }
        return;
    }
    if (schedule != nullptr) {
        schedule->SetTerms(solved.terms);
        if (openSchedule) {
            schedule->Iconize(false);
            schedule->Raise();
        }
    } else if (openSchedule) {
        // Owned by this frame; it follows the loan.
        ScheduleWindow = new ScheduleFrame(this, solved.terms, loan_);
        ScheduleWindow->SetOnPin([this] { ShowComparison(true); });
        // Ctrl+S saves the loan from the schedule window as from this one.
        ScheduleWindow->SetOnSaveLoan([this] { files_->Save(); });
        PlaceBeside(*ScheduleWindow, *this);
        ScheduleWindow->Show();
    }
}

// A window closed a moment ago is gone at the next idle time: it counts as closed.
ScheduleFrame* FrmMain::OpenScheduleWindow() const {
    if (ScheduleWindow && !wxTheApp->IsScheduledForDestruction(ScheduleWindow)) {
        return ScheduleWindow.get();
    }
    return nullptr;
}

// Opens the comparison with the current loan as its first column, or raises the one open
// (adding the current loan to it when pinned from the schedule window).
void FrmMain::ShowComparison(bool addCurrent) {
    if (CompareWindow && !wxTheApp->IsScheduledForDestruction(CompareWindow)) {
        CompareWindow->Iconize(false);
        CompareWindow->Raise();
        if (addCurrent) {
            CompareWindow->AddCurrentLoan();
        }
        return;
    }
    // Owned by this frame.
    CompareWindow = new CompareFrame(this, [this] { return GetDocument(); });
    // The loan is named after its file, as the loan files added from the comparison are.
    CompareWindow->SetCurrentLoanName([this] {
        const wxString path = files_->GetPath();
        return path.empty() ? wxString() : wxFileName(path).GetName();
    });
    // Pinned from the schedule window, beside that window; else beside this one.
    const ScheduleFrame* opener = addCurrent ? OpenScheduleWindow() : nullptr;
    PlaceBeside(*CompareWindow, opener != nullptr ? static_cast<const wxWindow&>(*opener) : *this);
    CompareWindow->Show();
    CompareWindow->AddCurrentLoan();
}

void FrmMain::OnCompare(wxCommandEvent&) {
    ShowComparison(false);
}

// The term fields follow each other. ChangeValue sends no text event, so writing one
// field never runs the other field's handler.
void FrmMain::OnMonthsChanged(wxCommandEvent&) {
    TxtYears->ChangeValue(wxString::FromUTF8(YearsText(MonthsFromText(TxtMonths->GetValue()))));
    TakeFields();
}

void FrmMain::OnYearsChanged(wxCommandEvent&) {
    const int months = MonthsFromYears(NumberFromText(TxtYears->GetValue()));
    TxtMonths->ChangeValue(wxString::Format("%d", months));
    TakeFields();
}

void FrmMain::OnCaseChanged(wxCommandEvent&) {
    UpdateCaseFields();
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
