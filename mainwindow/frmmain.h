// The calculator's main window: case choice, input rows, Calculate and Help buttons and
// the results pane, with the menus and the status bar.
#pragma once

#include <wx/frame.h>
#include <wx/string.h>
#include <wx/weakref.h>

#include <functional>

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

// The program's name: the main window's title and the about box's name.
extern const wxString AppName;

class FrmMain : public wxFrame {
public:
    // Hands an address to the user's web browser; false when no browser could be started.
    using BrowserLauncher = std::function<bool(const wxString& address)>;
    // Shows the about box.
    using AboutBoxShower = std::function<void(const wxAboutDialogInfo& info)>;

    // Builds the whole window, hidden, in the Payment case.
    FrmMain(wxWindow* parent, wxWindowID id);

    // Replace how addresses are opened and how the about box is shown (tests do, so
    // that no browser starts and no dialog appears). By default wxLaunchDefaultBrowser,
    // with the toolkit's own failure messages sent to standard error, and wxAboutBox.
    void SetBrowserLauncher(BrowserLauncher launcher);
    void SetAboutBoxShower(AboutBoxShower shower);

    // Shows the input rows that the selected calculation case needs, hides the others
    // and lays the window out again at its current size.
    void UpdateCaseFields();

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

private:
    // Gives every control the name a screen reader reads.
    void NameControls();
    // Fits the frame to every input row (the fitted size becomes its size and its
    // minimum), then shows the rows of the selected case and centres the frame.
    void FitFirstState();
    void OnFirstShow(wxShowEvent& event);
    // Reads the selected case's fields and writes its report; returns the case.
    LoanCase WriteSelectedReport(LoanInputs& inputs);
    void OnCalculate(wxCommandEvent& event);
    void OnSchedule(wxCommandEvent& event);
    void OnMonthsChanged(wxCommandEvent& event);
    void OnYearsChanged(wxCommandEvent& event);
    void OnCaseChanged(wxCommandEvent& event);
    void OnHelpContents(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnExit(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    BrowserLauncher launchBrowser_;
    AboutBoxShower showAboutBox_;

    wxDECLARE_EVENT_TABLE();
};
