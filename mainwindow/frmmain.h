// The calculator's main window: case choice, input rows, Calculate and Help buttons and
// the results pane, with the menus and the status bar, and the loan file it shows.
#pragma once

#include "appname.h"
#include "loandocument.h"
#include "openloan.h"

#include <wx/frame.h>
#include <wx/string.h>
#include <wx/weakref.h>

#include <functional>
#include <memory>

class CompareFrame;
class LoanFileCommands;
class ScheduleFrame;
enum class LoanCase;
struct LoanInputs;
class wxAboutDialogInfo;
class wxBoxSizer;
class wxButton;
class wxChoice;
class wxCloseEvent;
class wxCommandEvent;
class wxFlexGridSizer;
class wxHtmlWindow;
class wxShowEvent;
class wxStaticText;
class wxTextCtrl;

class FrmMain : public wxFrame {
public:
    // Hands an address to the user's web browser; false when no browser could be started.
    using BrowserLauncher = std::function<bool(const wxString& address)>;
    // Shows the about box.
    using AboutBoxShower = std::function<void(const wxAboutDialogInfo& info)>;

    // Builds the whole window, hidden, in the Payment case, showing no file; it is fitted to
    // its rows and centred when first shown. The recent files come from the program's
    // configuration (wxConfigBase::Get), when one is set.
    FrmMain(wxWindow* parent, wxWindowID id);
    ~FrmMain() override;

    // Replace how addresses are opened and how the about box is shown (tests do, so
    // that no browser starts and no dialog appears). By default wxLaunchDefaultBrowser,
    // with the toolkit's own failure messages sent to standard error, and wxAboutBox.
    void SetBrowserLauncher(BrowserLauncher launcher);
    void SetAboutBoxShower(AboutBoxShower shower);

    // Shows the input rows that the selected calculation case needs, hides the others
    // and lays the window out again at its current size.
    void UpdateCaseFields();

    // The loan the window has open: the case and the five fields as typed here, the
    // schedule window's plan and costs as typed there, its file and whether it was changed.
    // A document opened into it shows here (the case, the fields and the loan's report, as
    // Calculate shows it) and in an open schedule window, which closes when the loan has no
    // schedule.
    OpenLoan& Loan() { return *loan_; }
    // The open loan's document.
    const LoanDocument& GetDocument() const { return loan_->Document(); }

    // The loan file shown, the recent files and the file commands.
    LoanFileCommands& LoanFile() { return *files_; }

    // Controls and sizers. The frame owns all of them (they are its children and its
    // sizer tree); these pointers only refer to them.
    wxBoxSizer* InputSizer = nullptr;
    wxStaticText* LblPayment = nullptr;
    wxTextCtrl* TxtPayment = nullptr;
    wxStaticText* LblRate = nullptr;
    wxTextCtrl* TxtLoanAmount = nullptr;
    wxStaticText* LblCase = nullptr;
    wxButton* BtnCalc = nullptr;
    wxButton* BtnHelp = nullptr;
    wxFlexGridSizer* TermGrid = nullptr;
    wxStaticText* LblMonths = nullptr;
    wxStaticText* LblYears = nullptr;
    wxTextCtrl* TxtYears = nullptr;
    wxHtmlWindow* HtmlWindow1 = nullptr;
    wxTextCtrl* TxtMonths = nullptr;
    wxChoice* ChoiceCase = nullptr;
    wxTextCtrl* TxtRate = nullptr;
    wxStaticText* LblTerm = nullptr;
    wxStaticText* LblLoanAmount = nullptr;
    wxStaticText* LblResults = nullptr;
    // The Amortization Schedule window while it is open (a child of this frame, which
    // owns it); null before it is first asked for and after it is closed.
    wxWeakRef<ScheduleFrame> ScheduleWindow;
    // The Compare Loans window while it is open (a child of this frame, which owns it).
    wxWeakRef<CompareFrame> CompareWindow;

private:
    // Gives every control the name a screen reader reads.
    void NameControls();
    // Fits the frame to every input row (the fitted size becomes its size and its
    // minimum), then shows the rows of the selected case and centres the frame.
    void FitFirstState();
    // Shows the input rows of the selected case and hides the others, with no layout.
    void ShowCaseRows();
    void OnFirstShow(wxShowEvent& event);
    // The case and the fields as typed go into the open loan.
    void TakeFields();
    // Shows the open loan's case and fields, with no change counted, and its report.
    void ShowLoan();
    // Takes the fields, then reads the selected case's fields and writes its report; returns
    // the case.
    LoanCase WriteSelectedReport(LoanInputs& inputs);
    // Shows the report of the selected case. With `openSchedule`, opens the schedule window
    // (or raises it); else only updates one that is open, closing it when the loan has none.
    void ShowReportAndSchedule(bool openSchedule);
    // The schedule window while it is open and not about to go; null otherwise.
    ScheduleFrame* OpenScheduleWindow() const;
    void OnFieldEdited(wxCommandEvent& event);
    void OnCalculate(wxCommandEvent& event);
    void OnSchedule(wxCommandEvent& event);
    void ShowComparison(bool addCurrent);
    void OnCompare(wxCommandEvent& event);
    void OnMonthsChanged(wxCommandEvent& event);
    void OnYearsChanged(wxCommandEvent& event);
    void OnCaseChanged(wxCommandEvent& event);
    void OnHelpContents(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnOpen(wxCommandEvent& event);
    void OnSave(wxCommandEvent& event);
    void OnSaveAs(wxCommandEvent& event);
    void OnRecent(wxCommandEvent& event);
    void OnExit(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    BrowserLauncher launchBrowser_;
    AboutBoxShower showAboutBox_;
    // Shared with the schedule window, which may outlive this frame's members by a moment.
    std::shared_ptr<OpenLoan> loan_;
    OpenLoan::Subscription shownHere_;
    std::unique_ptr<LoanFileCommands> files_;

    wxDECLARE_EVENT_TABLE();
};
