#include "frmmain.h"

#include "accessible.h"
#include "choicearrow.h"
#include "compareframe.h"
#include "loanfilecommands.h"
#include "mainicon.h"
#include "resultspane.h"
#include "scheduleframe.h"

#include <wx/aboutdlg.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/font.h>
#include <wx/html/htmlwin.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <cstdio>
#include <initializer_list>
#include <utility>

const wxString AppName = "Ostrel Mortgage Loan Calculator";

namespace {

// Window identifiers: distinct values above the toolkit's own.
enum : int {
    ID_LBL_CASE = wxID_HIGHEST + 1,
    ID_CHOICE_CASE,
    ID_LBL_PAYMENT,
    ID_TXT_PAYMENT,
    ID_LBL_LOANAMOUNT,
    ID_TXT_LOANAMOUNT,
    ID_LBL_RATE,
    ID_TXT_RATE,
    ID_LBL_TERM,
    ID_LBL_MONTHS,
    ID_LBL_YEARS,
    ID_TXT_MONTHS,
    ID_TXT_YEARS,
    ID_BTN_CALC,
    ID_BTN_HELP,
    ID_HTMLWINDOW1,
    ID_MNU_CALCULATE,
    ID_MNU_EXIT,
    ID_MNU_CONTENTS,
    ID_MNU_ABOUT,
    ID_MNU_SCHEDULE,
    ID_MNU_OPEN,
    ID_MNU_SAVE,
    ID_MNU_SAVE_AS,
    ID_MNU_COMPARE,
};

// The maker's web site, set at build time (CMake cache variable OSTREL_WEB_HOST).
const char* const WebHost = OSTREL_WEB_HOST;

wxString WebAddress(const char* path) {
    return wxString("http://") + WebHost + path;
}

const char* const HelpPath = "/mortgagecalculator/help.htm";
const char* const OnlineEditionPath = "/services/mortgageloancalc.cgi/";

const char* const FarewellCaption = "Information";
const char* const FarewellMessage =
    "Thank you for using Ostrel Mortgage Loan Calculator.\n"
    "Please try also online edition of the calculator.\n"
    "Additionally the online edition can provide detailed information \n"
    "about mortgage calculation, produce amortization tables and draw charts.";

const char* const HelpFailedCaption = "Help";
const char* const HelpFailedFormat =
    "The help page could not be opened in a web browser.\n\nYou can open it by hand at:\n%s";

const char* const AboutVersion = "1.0";
const char* const AboutCopyright = "Copyright (C) 2026 Ostrel Software";

// Calculation cases: the index of the selected item of the case choice. Any index but
// these three (index 2, or none selected) is the Periods case.
constexpr int CasePayment = 0;
constexpr int CasePrincipal = 1;
constexpr int CaseRate = 3;

// Hands an address to the user's browser without waiting for it. The toolkit reports a
// failure through its log, which a GUI program shows as a modal box of the toolkit's own (at
// closing, one that keeps the program running until it is answered): its words go to
// standard error instead, and the caller decides what the user sees.
bool LaunchBrowser(const wxString& address) {
    wxLogStderr toStandardError;
    wxLog* const previous = wxLog::SetActiveTarget(&toStandardError);
    const bool opened = wxLaunchDefaultBrowser(address, 0);
    wxLog::SetActiveTarget(previous);
    return opened;
}

} // namespace

FrmMain::FrmMain(wxWindow* parent, wxWindowID id)
    : launchBrowser_(LaunchBrowser),
      showAboutBox_([](const wxAboutDialogInfo& info) { wxAboutBox(info); }),
      loan_(std::make_shared<OpenLoan>()) {
    Create(parent, id, AppName, wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE, "id");
    SetClientSize(490, 500);
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    // Set before any control exists, so that every control inherits it. Where Tahoma is
    // not installed the toolkit picks its nearest sans-serif face.
    SetFont(wxFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Tahoma",
                   wxFONTENCODING_DEFAULT));
    SetIcons(MainIconBundle());
    CreateStatusBar();

    auto* menuBar = new wxMenuBar();
    auto* fileMenu = new wxMenu();
    fileMenu->Append(ID_MNU_CALCULATE, "Calculate...", "", wxITEM_NORMAL);
    fileMenu->Append(ID_MNU_SCHEDULE, "Amortization Schedule...\tCtrl+T", "", wxITEM_NORMAL);
    // The loan files, after the calculator's own commands.
    fileMenu->AppendSeparator();
    fileMenu->Append(ID_MNU_OPEN, "&Open Loan...\tCtrl+O");
    fileMenu->Append(ID_MNU_SAVE, "&Save Loan\tCtrl+S");
    fileMenu->Append(ID_MNU_SAVE_AS, "Save Loan &As...\tCtrl+Shift+S");
    wxMenuItem* recentItem = fileMenu->AppendSubMenu(new wxMenu(), "&Recent Loans");
    fileMenu->Append(ID_MNU_COMPARE, "&Compare Loans...\tCtrl+K");
    fileMenu->AppendSeparator();
    fileMenu->Append(ID_MNU_EXIT, "Exit", "", wxITEM_NORMAL);
    menuBar->Append(fileMenu, "&File");
    auto* helpMenu = new wxMenu();
    helpMenu->Append(ID_MNU_CONTENTS, "Contents..", "", wxITEM_NORMAL);
    helpMenu->AppendSeparator();
    helpMenu->Append(ID_MNU_ABOUT, "About...", "", wxITEM_NORMAL);
    menuBar->Append(helpMenu, "&Help");
    SetMenuBar(menuBar);

    auto* mainSizer = new wxBoxSizer(wxVERTICAL);
    auto* caseSizer = new wxBoxSizer(wxHORIZONTAL);
    LblCase = new wxStaticText(this, ID_LBL_CASE, "Case", wxDefaultPosition, wxDefaultSize, 0,
                               "ID_LBL_CASE");
    caseSizer->Add(LblCase, 0, wxALL, 5);
    const wxString caseItems[] = {
        "Payment: What is monthly payment if I take X loan on Y rate during Z months/years?",
        "Principal: How much can I handle if I can pay X each month during Y months/year at Z "
        "annual rate?",
        "Periods: How many months/years should I pay X loan at Y annual rate with Z monthly "
        "payments?",
        "Rate: What annual interest rate am I paying if X loan costs Y each month during Z "
        "months/years?",
    };
    ChoiceCase = new wxChoice(this, ID_CHOICE_CASE, wxDefaultPosition, wxDefaultSize,
                              WXSIZEOF(caseItems), caseItems, 0, wxDefaultValidator, "choice");
    DrawArrowWithoutIconTheme(*ChoiceCase);
    caseSizer->Add(ChoiceCase, 1, wxALL | wxEXPAND, 5);
    mainSizer->Add(caseSizer, 0, wxALL | wxEXPAND, 0);

    auto* bodySizer = new wxBoxSizer(wxHORIZONTAL);
    InputSizer = new wxBoxSizer(wxVERTICAL);
    // Labels have no bottom border, so that each sits close above its field.
    const int labelFlags = wxLEFT | wxRIGHT | wxTOP;
    LblPayment = new wxStaticText(this, ID_LBL_PAYMENT, "Monthly Payment");
    InputSizer->Add(LblPayment, 0, labelFlags, 5);
    TxtPayment = new wxTextCtrl(this, ID_TXT_PAYMENT, "2000");
    InputSizer->Add(TxtPayment, 0, wxALL, 5);
    LblLoanAmount = new wxStaticText(this, ID_LBL_LOANAMOUNT, "Loan Amount");
    InputSizer->Add(LblLoanAmount, 0, labelFlags, 5);
    TxtLoanAmount = new wxTextCtrl(this, ID_TXT_LOANAMOUNT, "100000");
    InputSizer->Add(TxtLoanAmount, 0, wxALL, 5);
    LblRate = new wxStaticText(this, ID_LBL_RATE, "Annual Interest Rate");
    InputSizer->Add(LblRate, 0, labelFlags, 5);
    TxtRate = new wxTextCtrl(this, ID_TXT_RATE, "6");
    InputSizer->Add(TxtRate, 0, wxALL, 5);
    LblTerm = new wxStaticText(this, ID_LBL_TERM, "Term");
    InputSizer->Add(LblTerm, 0, labelFlags, 5);

    // Two columns, filled row by row: the labels above their fields.
    TermGrid = new wxFlexGridSizer(0, 2, 0, 0);
    LblMonths = new wxStaticText(this, ID_LBL_MONTHS, "Months");
    TermGrid->Add(LblMonths, 0, labelFlags, 5);
    LblYears = new wxStaticText(this, ID_LBL_YEARS, "Years");
    TermGrid->Add(LblYears, 0, labelFlags, 5);
    TxtMonths = new wxTextCtrl(this, ID_TXT_MONTHS, "60");
    TermGrid->Add(TxtMonths, 0, wxALL, 5);
    TxtYears = new wxTextCtrl(this, ID_TXT_YEARS, "5");
    TermGrid->Add(TxtYears, 0, wxALL, 5);
    InputSizer->Add(TermGrid, 0, wxALL, 0);
    bodySizer->Add(InputSizer, 1, wxALL | wxEXPAND, 5);

    auto* buttonSizer = new wxBoxSizer(wxVERTICAL);
    BtnCalc = new wxButton(this, ID_BTN_CALC, "Calculate");
    buttonSizer->Add(BtnCalc, 0, wxALL, 5);
    BtnHelp = new wxButton(this, ID_BTN_HELP, "Help");
    buttonSizer->Add(BtnHelp, 0, wxALL, 5);
    bodySizer->Add(buttonSizer, 0, wxALL, 5);
    mainSizer->Add(bodySizer, 0, wxALL | wxEXPAND, 0);

    LblResults = new wxStaticText(this, 0, "Results");
    LblResults->SetFont(wxFont(12, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false,
                               "Tahoma", wxFONTENCODING_DEFAULT));
    // The caption spans the width with its text at the left. (A centring flag would be
    // ignored next to wxEXPAND, and the toolkit rejects the combination.)
    mainSizer->Add(LblResults, 0, wxALL | wxEXPAND, 10);
    // The report in the theme's colours, its text read to screen readers.
    HtmlWindow1 = new ResultsPane(this, ID_HTMLWINDOW1, wxDefaultPosition, wxSize(480, 200),
                                  wxHW_SCROLLBAR_AUTO, "ID_HTMLWINDOW1");
    mainSizer->Add(HtmlWindow1, 1, wxALL | wxEXPAND, 0);

    SetSizer(mainSizer);
    NameControls();
    // A document opened into the loan shows here; the file commands give the title.
    shownHere_ = loan_->Subscribe([this](OpenLoan::Change change) {
        if (change == OpenLoan::Change::Opened) {
            ShowLoan();
        }
    });
    files_ = std::make_unique<LoanFileCommands>(*this, *recentItem, *loan_);

    // Bound only now that every control holds its first text, so no handler runs during
    // construction.
    Bind(wxEVT_MENU, &FrmMain::OnCalculate, this, ID_MNU_CALCULATE);
    Bind(wxEVT_MENU, &FrmMain::OnSchedule, this, ID_MNU_SCHEDULE);
    Bind(wxEVT_MENU, &FrmMain::OnCompare, this, ID_MNU_COMPARE);
    Bind(wxEVT_BUTTON, &FrmMain::OnCalculate, this, ID_BTN_CALC);
    Bind(wxEVT_MENU, &FrmMain::OnExit, this, ID_MNU_EXIT);
    Bind(wxEVT_MENU, &FrmMain::OnHelpContents, this, ID_MNU_CONTENTS);
    Bind(wxEVT_BUTTON, &FrmMain::OnHelpContents, this, ID_BTN_HELP);
    Bind(wxEVT_MENU, &FrmMain::OnAbout, this, ID_MNU_ABOUT);
    Bind(wxEVT_TEXT, &FrmMain::OnMonthsChanged, this, ID_TXT_MONTHS);
    Bind(wxEVT_TEXT, &FrmMain::OnYearsChanged, this, ID_TXT_YEARS);
    Bind(wxEVT_CHOICE, &FrmMain::OnCaseChanged, this, ID_CHOICE_CASE);
    for (const int id : {ID_TXT_PAYMENT, ID_TXT_LOANAMOUNT, ID_TXT_RATE}) {
        Bind(wxEVT_TEXT, &FrmMain::OnFieldEdited, this, id);
    }
    Bind(wxEVT_MENU, &FrmMain::OnOpen, this, ID_MNU_OPEN);
    Bind(wxEVT_MENU, &FrmMain::OnSave, this, ID_MNU_SAVE);
    Bind(wxEVT_MENU, &FrmMain::OnSaveAs, this, ID_MNU_SAVE_AS);
    Bind(wxEVT_MENU, &FrmMain::OnRecent, this, wxID_FILE1, wxID_FILE9);

    ChoiceCase->SetSelection(CasePayment);
    // The rows of the case, hidden or shown; the window is fitted to them when first shown.
    ShowCaseRows();
    Bind(wxEVT_SHOW, &FrmMain::OnFirstShow, this);
}

FrmMain::~FrmMain() = default;

// What screen readers read, with nothing on screen changed. On GTK the toolkit makes a
// static text the label of the control created right after it; both term labels come
// before both term fields, so Years would name the Months field and nothing the Years
// field. Each term field gets its own label, and every control the name of its label.
void FrmMain::NameControls() {
    SetAccessibleLabel(*LblMonths, *TxtMonths);
    SetAccessibleLabel(*LblYears, *TxtYears);
    const std::pair<wxStaticText*, wxWindow*> labelled[] = {
        {LblCase, ChoiceCase},     {LblPayment, TxtPayment}, {LblLoanAmount, TxtLoanAmount},
        {LblRate, TxtRate},        {LblMonths, TxtMonths},   {LblYears, TxtYears},
        {LblResults, HtmlWindow1},
    };
    for (const auto& [label, control] : labelled) {
        SetAccessibleName(*control, label->GetLabel());
    }
}

void FrmMain::FitFirstState() {
    for (wxWindow* row : std::initializer_list<wxWindow*>{
             LblPayment, TxtPayment, LblLoanAmount, TxtLoanAmount, LblRate, TxtRate, LblTerm}) {
        row->Show();
    }
    InputSizer->Show(TermGrid, true);
    // The fitted size becomes the minimum, and the frame takes it.
    GetSizer()->SetSizeHints(this);
    UpdateCaseFields();
    Centre(wxBOTH);
}

// Controls know their real sizes only once the window is shown (GTK gives the fields their
// theme's sizes then); a fit made before would be an estimate, and measure every control
// once more for nothing. Fit once, with every row, so that the frame has the size its layout
// asks for and the rows that the case hides give their height to the results pane.
void FrmMain::OnFirstShow(wxShowEvent& event) {
    event.Skip();
    if (!event.IsShown()) {
        return;
    }
    Unbind(wxEVT_SHOW, &FrmMain::OnFirstShow, this);
    FitFirstState();
}

void FrmMain::SetBrowserLauncher(BrowserLauncher launcher) {
    launchBrowser_ = std::move(launcher);
}

void FrmMain::SetAboutBoxShower(AboutBoxShower shower) {
    showAboutBox_ = std::move(shower);
}

void FrmMain::UpdateCaseFields() {
    ShowCaseRows();
    // Rearrange within the current size: the room of hidden rows goes to the results.
    Layout();
}

void FrmMain::ShowCaseRows() {
    const int calcCase = ChoiceCase->GetSelection();
    const bool payment = calcCase == CasePayment;
    const bool principal = calcCase == CasePrincipal;
    const bool rate = calcCase == CaseRate;
    const bool periods = !payment && !principal && !rate;

    LblPayment->Show(!payment);
    TxtPayment->Show(!payment);
    LblLoanAmount->Show(!principal);
    TxtLoanAmount->Show(!principal);
    LblRate->Show(!rate);
    TxtRate->Show(!rate);
    LblTerm->Show(!periods);
    // The grid's item shows or hides its four windows together.
    InputSizer->Show(TermGrid, !periods, periods);
}

void FrmMain::OnHelpContents(wxCommandEvent&) {
    const wxString address = WebAddress(HelpPath);
    if (!launchBrowser_(address)) {
        // Name the address, so that the user can open it by hand.
        wxMessageBox(wxString::Format(HelpFailedFormat, address), HelpFailedCaption,
                     wxOK | wxICON_WARNING | wxCENTRE, this);
    }
}

void FrmMain::OnAbout(wxCommandEvent&) {
    wxAboutDialogInfo info;
    info.SetName(AppName);
    info.SetVersion(AboutVersion);
    info.SetDescription(WebHost);
    info.SetCopyright(AboutCopyright);
    showAboutBox_(info);
}

void FrmMain::OnExit(wxCommandEvent&) {
    Close(false);
}

// Every close request ends here. A changed loan file is saved or left first, as the person
// answers; Cancel keeps the window when the request may be refused. Then farewell, the
// online edition, and the window goes (and with it the program).
void FrmMain::OnClose(wxCloseEvent& event) {
    const auto replacement = event.CanVeto() ? LoanFileCommands::Replacement::Closing
                                             : LoanFileCommands::Replacement::ClosingForced;
    if (!files_->MayReplace(replacement)) {
        event.Veto();
        return;
    }
    wxMessageBox(FarewellMessage, FarewellCaption, wxOK | wxCENTRE, nullptr);
    // No question after the farewell: a browser that cannot be started is only reported on
    // standard error, and the program ends all the same.
    const wxString address = WebAddress(OnlineEditionPath);
    if (!launchBrowser_(address)) {
        std::fprintf(stderr, "ostrel-loancalc: could not open %s in a web browser\n",
                     static_cast<const char*>(address.utf8_str()));
    }
    Destroy();
}

// The close event, from any source, goes to OnClose.
// clang-format off
wxBEGIN_EVENT_TABLE(FrmMain, wxFrame)
    EVT_CLOSE(FrmMain::OnClose)
wxEND_EVENT_TABLE()
