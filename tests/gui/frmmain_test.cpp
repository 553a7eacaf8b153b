// The main window, built for real: its first state, the case rows, the term fields,
// Calculate, Help, About and every way of closing it. Dialogs are intercepted and the
// browser and the about box replaced, so nothing appears on screen and nothing starts.
#include "frmmain.h"
#include "report.h"

#include "mainwindowtest.h"
#include "scopedlocale.h"

#include <gtest/gtest.h>

#include <wx/aboutdlg.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/display.h>
#include <wx/font.h>
#include <wx/html/htmlwin.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <climits>
#include <clocale>
#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

const wxString HelpAddress = "http://" OSTREL_WEB_HOST "/mortgagecalculator/help.htm";
const wxString OnlineEditionAddress = "http://" OSTREL_WEB_HOST "/services/mortgageloancalc.cgi/";
const wxString FarewellText =
    "Thank you for using Ostrel Mortgage Loan Calculator.\n"
    "Please try also online edition of the calculator.\n"
    "Additionally the online edition can provide detailed information \n"
    "about mortgage calculation, produce amortization tables and draw charts.";

bool IsDigit(wxUniChar c) {
    return c >= '0' && c <= '9';
}

// Whether the text holds a year: four digits, starting 19 or 20, standing alone.
bool HasYear(const wxString& text) {
    for (size_t i = 0; i + 4 <= text.length(); ++i) {
        const bool alone =
            (i == 0 || !IsDigit(text[i - 1])) && (i + 4 == text.length() || !IsDigit(text[i + 4]));
        const wxString century = text.Mid(i, 2);
        if (alone && (century == "19" || century == "20") && IsDigit(text[i + 2]) &&
            IsDigit(text[i + 3])) {
            return true;
        }
    }
    return false;
}

// Whether a comma stands between two digits anywhere in the text ("5,08").
bool HasDecimalComma(const wxString& text) {
    for (size_t i = 1; i + 1 < text.length(); ++i) {
        if (text[i] == ',' && IsDigit(text[i - 1]) && IsDigit(text[i + 1])) {
            return true;
        }
    }
    return false;
}

class FrmMainTest : public MainWindowTest {
protected:
    FrmMainTest() : MainWindowTest(wxID_OK) {}

    void BeforeShow() override {
        frame_->SetBrowserLauncher([this](const wxString& address) {
            addresses_.push_back(address);
            steps_.push_back(wxTheApp->IsScheduledForDestruction(frame_) ? "browser after destroy"
                                                                         : "browser");
            return browserStarts_;
        });
        frame_->SetAboutBoxShower(
            [this](const wxAboutDialogInfo& info) { aboutBoxes_.push_back(info); });
        dialogs_.onShow = [this] { steps_.push_back("message"); };
    }

    int MenuId(const char* menu, const char* item) const {
        return frame_->GetMenuBar()->FindMenuItem(menu, item);
    }

    // Chooses a menu item as the user would; false when there is no such item.
    bool ChooseMenu(const char* menu, const char* item) {
        const int id = MenuId(menu, item);
        return id != wxNOT_FOUND && frame_->ProcessCommand(id);
    }

    // The text that a results pane of the same size shows for the given HTML.
    wxString TextOfPage(const wxString& html) {
        auto* reference = new wxHtmlWindow(frame_, wxID_ANY, wxDefaultPosition,
                                           frame_->HtmlWindow1->GetSize(), wxHW_SCROLLBAR_AUTO);
        reference->Hide();
        reference->SetPage(html);
        const wxString text = reference->ToText();
        reference->Destroy();
        return text;
    }

    std::vector<wxString> addresses_;
    bool browserStarts_ = true; // what the stand-in launcher answers
    std::vector<std::string> steps_;
    std::vector<wxAboutDialogInfo> aboutBoxes_;
};

TEST_F(FrmMainTest, OpensInThePaymentCaseWithItsFirstTexts) {
    EXPECT_EQ(frame_->GetTitle(), "Ostrel Mortgage Loan Calculator");
    EXPECT_EQ(frame_->GetTitle(), AppName);
    EXPECT_EQ(frame_->ChoiceCase->GetSelection(), 0);
    ASSERT_EQ(frame_->ChoiceCase->GetCount(), 4u);
    EXPECT_EQ(frame_->ChoiceCase->GetString(0),
              "Payment: What is monthly payment if I take X loan on Y rate during Z months/years?");
    EXPECT_EQ(frame_->ChoiceCase->GetString(1),
              "Principal: How much can I handle if I can pay X each month during Y months/year "
              "at Z annual rate?");
    EXPECT_EQ(frame_->ChoiceCase->GetString(2),
              "Periods: How many months/years should I pay X loan at Y annual rate with Z "
              "monthly payments?");
    EXPECT_EQ(frame_->ChoiceCase->GetString(3),
              "Rate: What annual interest rate am I paying if X loan costs Y each month during Z "
              "months/years?");

    EXPECT_FALSE(frame_->LblPayment->IsShown());
    EXPECT_FALSE(frame_->TxtPayment->IsShown());
    for (wxWindow* shown : std::initializer_list<wxWindow*>{
             frame_->LblLoanAmount, frame_->TxtLoanAmount, frame_->LblRate, frame_->TxtRate,
             frame_->LblTerm, frame_->LblMonths, frame_->LblYears, frame_->TxtMonths,
             frame_->TxtYears}) {
        EXPECT_TRUE(shown->IsShown()) << shown->GetLabel();
    }

    EXPECT_EQ(frame_->TxtPayment->GetValue(), "2000");
    EXPECT_EQ(frame_->TxtLoanAmount->GetValue(), "100000");
    EXPECT_EQ(frame_->TxtRate->GetValue(), "6");
    EXPECT_EQ(frame_->TxtMonths->GetValue(), "60");
    // No term handler has run yet: "5", not "5.00".
    EXPECT_EQ(frame_->TxtYears->GetValue(), "5");
    EXPECT_EQ(frame_->HtmlWindow1->ToText(), "");

    EXPECT_EQ(frame_->LblCase->GetLabel(), "Case");
    EXPECT_EQ(frame_->LblPayment->GetLabel(), "Monthly Payment");
    EXPECT_EQ(frame_->LblLoanAmount->GetLabel(), "Loan Amount");
    EXPECT_EQ(frame_->LblRate->GetLabel(), "Annual Interest Rate");
    EXPECT_EQ(frame_->LblTerm->GetLabel(), "Term");
    EXPECT_EQ(frame_->LblMonths->GetLabel(), "Months");
    EXPECT_EQ(frame_->LblYears->GetLabel(), "Years");
    EXPECT_EQ(frame_->BtnCalc->GetLabel(), "Calculate");
    EXPECT_EQ(frame_->BtnHelp->GetLabel(), "Help");
    EXPECT_EQ(frame_->LblResults->GetLabel(), "Results");
    EXPECT_TRUE(dialogs_.seen.empty());
}

TEST_F(FrmMainTest, IsFittedToItsContentAndCentred) {
    // The frame's size is the fitted one, which is also its minimum; the results pane
    // keeps at least its 480 x 200.
    EXPECT_EQ(frame_->GetMinSize(), frame_->GetSize());
    // The client area is exactly what the sizer tree needs with every input row shown, and
    // nothing smaller is allowed. The hidden Monthly Payment row's height went to the pane.
    const wxSize hiddenRowLayout = frame_->GetSizer()->GetMinSize();
    frame_->LblPayment->Show();
    frame_->TxtPayment->Show();
    const wxSize everyRowLayout = frame_->GetSizer()->GetMinSize();
    frame_->UpdateCaseFields();
    EXPECT_EQ(frame_->GetClientSize(), everyRowLayout);
    EXPECT_GT(everyRowLayout.GetHeight(), hiddenRowLayout.GetHeight());
    EXPECT_EQ(frame_->HtmlWindow1->GetSize().GetHeight(),
              200 + everyRowLayout.GetHeight() - hiddenRowLayout.GetHeight());
    const wxSize fitted = frame_->GetSize();
    frame_->SetSize(wxSize(100, 100));
    EXPECT_EQ(frame_->GetSize(), fitted);
    EXPECT_EQ(frame_->GetMaxSize(), wxDefaultSize);
    EXPECT_GE(frame_->HtmlWindow1->GetSize().GetWidth(), 480);
    EXPECT_GE(frame_->HtmlWindow1->GetSize().GetHeight(), 200);

    const wxRect area = wxDisplay(frame_).GetClientArea();
    const wxRect rect = frame_->GetScreenRect();
    EXPECT_NEAR(rect.GetLeft() + rect.GetWidth() / 2, area.GetLeft() + area.GetWidth() / 2, 2);
    EXPECT_NEAR(rect.GetTop() + rect.GetHeight() / 2, area.GetTop() + area.GetHeight() / 2, 2);

    // Enlarging gives the extra height to the results pane; the fields keep their width.
    const wxSize paneBefore = frame_->HtmlWindow1->GetSize();
    const int fieldWidth = frame_->TxtRate->GetSize().GetWidth();
    frame_->SetSize(frame_->GetSize() + wxSize(100, 120));
    frame_->Layout();
    EXPECT_EQ(frame_->HtmlWindow1->GetSize(), paneBefore + wxSize(100, 120));
    EXPECT_EQ(frame_->TxtRate->GetSize().GetWidth(), fieldWidth);
}

// The case choice draws its arrow itself, not from the icon theme, at the theme's icon size:
// the choice measures what a choice of the same items with the theme's arrow measures.
TEST_F(FrmMainTest, CaseChoiceMeasuresAsWithTheThemesArrow) {
    auto* themed = new wxChoice(frame_, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                frame_->ChoiceCase->GetStrings());
    themed->SetSelection(frame_->ChoiceCase->GetSelection());
    ProcessPending();
    EXPECT_EQ(frame_->ChoiceCase->GetBestSize().GetWidth(), themed->GetBestSize().GetWidth());
    EXPECT_EQ(frame_->ChoiceCase->GetBestSize().GetHeight(), themed->GetBestSize().GetHeight());
    themed->Destroy();
}

TEST_F(FrmMainTest, HasItsMenusStatusBarFontsIconAndNames) {
    const wxMenuBar* bar = frame_->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->GetMenuCount(), 2u);
    struct MenuShape {
        const char* title;
        std::vector<const char*> items; // nullptr marks the separator
    };
    // Today's items keep their order; the group of loan files and the comparison follows them. An
    // accelerator ends its item's label ("\tCtrl+T").
    const MenuShape shapes[] = {
        {"File",
         {"Calculate...", "Amortization Schedule...\tCtrl+T", nullptr, "&Open Loan...\tCtrl+O",
          "&Save Loan\tCtrl+S", "Save Loan &As...\tCtrl+Shift+S", "&Recent Loans",
          "&Compare Loans...\tCtrl+K", nullptr, "Exit"}},
        {"Help", {"Contents..", nullptr, "About..."}}};
    for (size_t m = 0; m < 2; ++m) {
        EXPECT_EQ(bar->GetMenuLabelText(m), shapes[m].title);
        const wxMenuItemList& items = bar->GetMenu(m)->GetMenuItems();
        ASSERT_EQ(items.size(), shapes[m].items.size()) << shapes[m].title;
        size_t i = 0;
        for (const wxMenuItem* item : items) {
            if (shapes[m].items[i] == nullptr) {
                EXPECT_TRUE(item->IsSeparator());
            } else {
                EXPECT_EQ(item->GetItemLabel(), shapes[m].items[i]);
                EXPECT_EQ(item->GetKind(), wxITEM_NORMAL);
                EXPECT_TRUE(item->GetHelp().empty());
                EXPECT_EQ(item->IsSubMenu(), item->GetItemLabelText() == "Recent Loans");
                const std::unique_ptr<wxAcceleratorEntry> accel(item->GetAccel());
                const wxString label = shapes[m].items[i];
                if (label.Contains("\t")) {
                    ASSERT_NE(accel, nullptr);
                    EXPECT_EQ(accel->ToString(), label.AfterFirst('\t'));
                } else {
                    EXPECT_EQ(accel, nullptr);
                }
            }
            ++i;
        }
    }

    const wxStatusBar* status = frame_->GetStatusBar();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->GetFieldsCount(), 1);
    EXPECT_EQ(status->GetStatusText(), "");

    const wxFont frameFont = frame_->GetFont();
    EXPECT_EQ(frameFont.GetPointSize(), 10);
    EXPECT_EQ(frameFont.GetWeight(), wxFONTWEIGHT_NORMAL);
    EXPECT_EQ(frameFont.GetStyle(), wxFONTSTYLE_NORMAL);
    EXPECT_EQ(frame_->TxtRate->GetFont(), frameFont);
    EXPECT_EQ(frame_->LblCase->GetFont(), frameFont);
    const wxFont captionFont = frame_->LblResults->GetFont();
    EXPECT_EQ(captionFont.GetPointSize(), 12);
    EXPECT_EQ(captionFont.GetWeight(), wxFONTWEIGHT_BOLD);

    EXPECT_GE(frame_->GetIcons().GetIconCount(), 3u);
    for (const int size : {16, 24, 32}) {
        EXPECT_TRUE(frame_->GetIcons().GetIcon(size, wxIconBundle::FALLBACK_NONE).IsOk()) << size;
    }

    EXPECT_EQ(frame_->LblCase->GetName(), "ID_LBL_CASE");
    EXPECT_EQ(frame_->HtmlWindow1->GetName(), "ID_HTMLWINDOW1");
    EXPECT_EQ(frame_->LblResults->GetId(), 0);
    EXPECT_EQ(status->GetId(), 0);
}

struct CaseRows {
    int selection;
    bool payment;
    bool loanAmount;
    bool rate;
    bool term;
};

TEST_F(FrmMainTest, ShowsTheRowsOfEachCaseAndKeepsItsSize) {
    const wxSize size = frame_->GetSize();
    const int paymentPaneHeight = frame_->HtmlWindow1->GetSize().GetHeight();
    const CaseRows steps[] = {
        {1, true, false, true, true},  // Principal
        {2, true, true, true, false},  // Periods
        {0, false, true, true, true},  // Payment again: the first layout
        {2, true, true, true, false},  //
        {-1, true, true, true, false}, // no case selected counts as Periods
        {3, true, true, false, true},  // Rate
        {1, true, false, true, true},  //
        {3, true, true, false, true},  //
        {0, false, true, true, true},  //
    };
    for (const CaseRows& step : steps) {
        SCOPED_TRACE(testing::Message() << "case " << step.selection);
        ChooseCase(step.selection);
        ProcessPending();
        EXPECT_EQ(frame_->LblPayment->IsShown(), step.payment);
        EXPECT_EQ(frame_->TxtPayment->IsShown(), step.payment);
        EXPECT_EQ(frame_->LblLoanAmount->IsShown(), step.loanAmount);
        EXPECT_EQ(frame_->TxtLoanAmount->IsShown(), step.loanAmount);
        EXPECT_EQ(frame_->LblRate->IsShown(), step.rate);
        EXPECT_EQ(frame_->TxtRate->IsShown(), step.rate);
        EXPECT_EQ(frame_->LblTerm->IsShown(), step.term);
        EXPECT_EQ(frame_->InputSizer->IsShown(frame_->TermGrid), step.term);
        for (wxWindow* termWindow : std::initializer_list<wxWindow*>{
                 frame_->LblMonths, frame_->LblYears, frame_->TxtMonths, frame_->TxtYears}) {
            EXPECT_EQ(termWindow->IsShown(), step.term) << termWindow->GetName();
        }
        EXPECT_EQ(frame_->GetSize(), size);
        // The rows that a case hides give their height to the results pane; Payment,
        // Principal and Rate show the same number of rows.
        const int paneHeight = frame_->HtmlWindow1->GetSize().GetHeight();
        if (step.term) {
            EXPECT_EQ(paneHeight, paymentPaneHeight);
        } else {
            EXPECT_GT(paneHeight, paymentPaneHeight);
        }
        // The laid-out rows follow each other top to bottom, without overlap.
        wxStaticText* label = step.rate ? frame_->LblRate : frame_->LblPayment;
        wxTextCtrl* field = step.rate ? frame_->TxtRate : frame_->TxtPayment;
        EXPECT_GT(field->GetPosition().y, label->GetPosition().y);
        EXPECT_LT(field->GetRect().GetBottom(), frame_->HtmlWindow1->GetPosition().y);
    }
}

TEST_F(FrmMainTest, TermFieldsStandSideBySideEachUnderItsLabel) {
    const wxRect monthsLabel = frame_->LblMonths->GetRect();
    const wxRect yearsLabel = frame_->LblYears->GetRect();
    const wxRect months = frame_->TxtMonths->GetRect();
    const wxRect years = frame_->TxtYears->GetRect();
    // Months on the left, Years on the right, in one row of labels and one of fields.
    EXPECT_EQ(monthsLabel.GetTop(), yearsLabel.GetTop());
    EXPECT_EQ(months.GetTop(), years.GetTop());
    EXPECT_GT(years.GetLeft(), months.GetRight());
    EXPECT_GT(yearsLabel.GetLeft(), monthsLabel.GetRight());
    // Each label directly above its own field, in the same column.
    EXPECT_EQ(monthsLabel.GetLeft(), months.GetLeft());
    EXPECT_EQ(yearsLabel.GetLeft(), years.GetLeft());
    EXPECT_LT(monthsLabel.GetBottom(), months.GetTop());
    EXPECT_LT(yearsLabel.GetBottom(), years.GetTop());
    // The term grid sits under the "Term" caption.
    EXPECT_LT(frame_->LblTerm->GetRect().GetBottom(), monthsLabel.GetTop());
}

struct TermEdit {
    bool months; // which field is typed into: Months, or else Years
    const char* typed;
    const char* other; // what the other field then reads
};

TEST_F(FrmMainTest, TermFieldsFollowEachOtherExactlyOnce) {
    const TermEdit edits[] = {
        {true, "61", "5.08"},
        {false, "5.08", "60"},
        {false, "2.5", "30"},
        {true, "-6", "-0.50"},
        {true, "", "0.00"},
        {false, "", "0"},
        {true, "60", "5.00"},
        {true, "30", "2.50"},
        {false, "-1.5", "-18"},
        {false, "5.5", "66"},
        {true, "1,200", "100.00"},
        {false, "1,000", "12000"},
        {true, "12abc", "1.00"},
        {false, "abc", "0"},
        {true, "99999999999", "178956970.58"},
        {false, "1e10", "2147483647"},
        {false, "-1e300", "-2147483648"},
        {false, "nan", "0"},
        {false, "inf", "2147483647"},
    };
    int monthsEvents = 0;
    int yearsEvents = 0;
    frame_->TxtMonths->Bind(wxEVT_TEXT, [&](wxCommandEvent& event) {
        ++monthsEvents;
        event.Skip();
    });
    frame_->TxtYears->Bind(wxEVT_TEXT, [&](wxCommandEvent& event) {
        ++yearsEvents;
        event.Skip();
    });
    for (const TermEdit& edit : edits) {
        SCOPED_TRACE(testing::Message()
                     << (edit.months ? "Months " : "Years ") << '"' << edit.typed << '"');
        // Start from texts that no edit expects, so each rewrite is seen.
        frame_->TxtMonths->ChangeValue("#");
        frame_->TxtYears->ChangeValue("#");
        monthsEvents = 0;
        yearsEvents = 0;
        wxTextCtrl* typedInto = edit.months ? frame_->TxtMonths : frame_->TxtYears;
        wxTextCtrl* other = edit.months ? frame_->TxtYears : frame_->TxtMonths;
        typedInto->SetValue(edit.typed);
        EXPECT_EQ(other->GetValue(), edit.other);
        // The typed text stays as typed: the other field's change did not come back.
        EXPECT_EQ(typedInto->GetValue(), edit.typed);
        // One change of the typed field, none of the other.
        EXPECT_EQ(edit.months ? monthsEvents : yearsEvents, 1);
        EXPECT_EQ(edit.months ? yearsEvents : monthsEvents, 0);
    }
}

struct Edit {
    wxTextCtrl* FrmMain::*field;
    const char* text;
};

struct CalculateCase {
    const char* name;
    int selection;
    std::vector<Edit> edits;
    std::function<void()> expectedReport; // the writer call that Calculate must make
};

enum class Trigger { Button, Menu };

TEST_F(FrmMainTest, CalculateShowsTheReportOfTheSelectedCase) {
    const CalculateCase cases[] = {
        {"Payment, first texts", 0, {}, [] { ReportPayment(100000, 6, 60); }},
        {"Principal, first texts", 1, {}, [] { ReportPrincipal(2000, 6, 60); }},
        {"Periods, first texts", 2, {}, [] { ReportPeriods(2000, 100000, 6); }},
        {"no case selected is Periods", -1, {}, [] { ReportPeriods(2000, 100000, 6); }},
        {"term typed in years",
         0,
         {{&FrmMain::TxtYears, "5.5"}},
         [] { ReportPayment(100000, 6, 66); }},
        {"thousands separators",
         0,
         {{&FrmMain::TxtLoanAmount, "250,000.50"}, {&FrmMain::TxtMonths, "1,000"}},
         [] { ReportPayment(250000.5, 6, 1000); }},
        {"a comma that separates no thousands ends the number",
         0,
         {{&FrmMain::TxtLoanAmount, "1,5"}},
         [] { ReportPayment(1, 6, 60); }},
        {"empty rate and text after numbers",
         1,
         {{&FrmMain::TxtPayment, "1,234.5 a month"}, {&FrmMain::TxtRate, ""}},
         [] { ReportPrincipal(1234.5, 0, 60); }},
        {"Periods reads no term field",
         2,
         {{&FrmMain::TxtPayment, "2,500"}, {&FrmMain::TxtRate, "6%"}, {&FrmMain::TxtMonths, "7"}},
         [] { ReportPeriods(2500, 100000, 6); }},
        {"months beyond the int range",
         0,
         {{&FrmMain::TxtMonths, "99999999999"}},
         [] { ReportPayment(100000, 6, INT_MAX); }},
        {"Rate, first texts", 3, {}, [] { ReportRate(2000, 100000, 60); }},
        {"Rate reads no rate field and takes the term in years",
         3,
         {{&FrmMain::TxtPayment, "1,933.28"},
          {&FrmMain::TxtRate, "abc"},
          {&FrmMain::TxtYears, "5"}},
         [] { ReportRate(1933.28, 100000, 60); }},
    };
    for (const Trigger trigger : {Trigger::Button, Trigger::Menu}) {
        for (const CalculateCase& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << c.name << (trigger == Trigger::Button ? ", button" : ", menu"));
            frame_->TxtPayment->ChangeValue("2000");
            frame_->TxtLoanAmount->ChangeValue("100000");
            frame_->TxtRate->ChangeValue("6");
            frame_->TxtMonths->ChangeValue("60");
            frame_->TxtYears->ChangeValue("5");
            ChooseCase(c.selection);
            for (const Edit& edit : c.edits) {
                (frame_->*edit.field)->SetValue(edit.text);
            }
            c.expectedReport();
            const wxString expected = ReportHtml;
            ASSERT_FALSE(expected.empty());
            ReportHtml.clear();
            frame_->HtmlWindow1->SetPage("");

            if (trigger == Trigger::Button) {
                Click(frame_->BtnCalc);
            } else {
                ASSERT_TRUE(ChooseMenu("File", "Calculate..."));
            }
            EXPECT_EQ(ReportHtml, expected);
            const wxString shown = frame_->HtmlWindow1->ToText();
            EXPECT_FALSE(shown.empty());
            EXPECT_EQ(shown, TextOfPage(expected));
        }
    }
    EXPECT_TRUE(dialogs_.seen.empty());
    EXPECT_TRUE(addresses_.empty());
}

TEST_F(FrmMainTest, CalculateInThePeriodsCaseWritesNoTermField) {
    ChooseCase(2);
    frame_->TxtMonths->ChangeValue("7");
    frame_->TxtYears->ChangeValue("3.5");
    int termEvents = 0;
    for (wxTextCtrl* field : {frame_->TxtMonths, frame_->TxtYears}) {
        field->Bind(wxEVT_TEXT, [&](wxCommandEvent& event) {
            ++termEvents;
            event.Skip();
        });
    }
    Click(frame_->BtnCalc);
    // The report has the solved 58 months; the hidden term fields keep what they held.
    ASSERT_TRUE(ReportHtml.Contains("<td>58</td>")) << ReportHtml;
    EXPECT_EQ(frame_->TxtMonths->GetValue(), "7");
    EXPECT_EQ(frame_->TxtYears->GetValue(), "3.5");
    EXPECT_EQ(termEvents, 0);
}

TEST_F(FrmMainTest, CalculateWithTheFirstTextsShowsTheKnownPayment) {
    Click(frame_->BtnCalc);
    // 100000 at 6 % a year over 60 months: the textbook payment.
    EXPECT_TRUE(frame_->HtmlWindow1->ToText().Contains("1933.28")) << frame_->HtmlWindow1->ToText();
}

TEST_F(FrmMainTest, SecondCalculateReplacesTheFirstAndChangingCaseKeepsIt) {
    Click(frame_->BtnCalc);
    const wxString first = frame_->HtmlWindow1->ToText();
    ASSERT_TRUE(first.Contains("1933.28"));

    ChooseCase(1);
    EXPECT_EQ(frame_->HtmlWindow1->ToText(), first);

    ChooseCase(0);
    frame_->TxtLoanAmount->SetValue("50000");
    Click(frame_->BtnCalc);
    const wxString second = frame_->HtmlWindow1->ToText();
    EXPECT_TRUE(second.Contains("966.64")) << second;
    EXPECT_FALSE(second.Contains("1933.28")) << second;
    EXPECT_EQ(second, TextOfPage(ReportHtml));
}

TEST_F(FrmMainTest, HelpOpensTheHelpPageAndLeavesTheWindowAsItWas) {
    for (const Trigger trigger : {Trigger::Button, Trigger::Menu}) {
        SCOPED_TRACE(trigger == Trigger::Button ? "button" : "menu");
        addresses_.clear();
        if (trigger == Trigger::Button) {
            Click(frame_->BtnHelp);
        } else {
            ASSERT_TRUE(ChooseMenu("Help", "Contents.."));
        }
        EXPECT_EQ(addresses_, std::vector<wxString>{HelpAddress});
    }
    EXPECT_TRUE(dialogs_.seen.empty());
    EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(frame_));
    EXPECT_TRUE(frame_->IsShown());
    EXPECT_EQ(frame_->TxtMonths->GetValue(), "60");
    EXPECT_EQ(frame_->HtmlWindow1->ToText(), "");
}

TEST_F(FrmMainTest, HelpThatCannotStartABrowserNamesTheAddressOnce) {
    browserStarts_ = false;
    for (const Trigger trigger : {Trigger::Button, Trigger::Menu}) {
        SCOPED_TRACE(trigger == Trigger::Button ? "button" : "menu");
        addresses_.clear();
        dialogs_.seen.clear();
        if (trigger == Trigger::Button) {
            Click(frame_->BtnHelp);
        } else {
            ASSERT_TRUE(ChooseMenu("Help", "Contents.."));
        }
        EXPECT_EQ(addresses_, std::vector<wxString>{HelpAddress});
        // One message of the program's own, which gives the address to open by hand.
        ASSERT_EQ(dialogs_.seen.size(), 1u);
        EXPECT_TRUE(dialogs_.seen.front().isMessageBox);
        EXPECT_TRUE(dialogs_.seen.front().message.Contains(HelpAddress))
            << dialogs_.seen.front().message;
        EXPECT_EQ(dialogs_.seen.front().caption, "Help");
    }
    EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(frame_));
    EXPECT_TRUE(frame_->IsShown());
}

TEST_F(FrmMainTest, AboutShowsNameVersionHostAndCopyright) {
    ASSERT_TRUE(ChooseMenu("Help", "About..."));
    ASSERT_EQ(aboutBoxes_.size(), 1u);
    const wxAboutDialogInfo info = aboutBoxes_.front();
    EXPECT_EQ(info.GetName(), "Ostrel Mortgage Loan Calculator");
    EXPECT_EQ(info.GetVersion(), "1.0");
    EXPECT_EQ(info.GetDescription(), OSTREL_WEB_HOST);
    const wxString copyright = info.GetCopyright();
    EXPECT_TRUE(HasYear(copyright)) << copyright;
    EXPECT_TRUE(copyright.Contains("Ostrel")) << copyright;
    EXPECT_FALSE(copyright.Contains("\n")) << copyright;
    EXPECT_FALSE(info.HasWebSite());
    EXPECT_FALSE(info.HasIcon());
    EXPECT_FALSE(info.HasLicence());
    EXPECT_FALSE(info.HasDevelopers());
    EXPECT_FALSE(info.HasDocWriters());
    EXPECT_FALSE(info.HasArtists());
    EXPECT_FALSE(info.HasTranslators());

    // Filled afresh each time, and the window stays.
    ASSERT_TRUE(ChooseMenu("Help", "About..."));
    ASSERT_EQ(aboutBoxes_.size(), 2u);
    EXPECT_EQ(aboutBoxes_.back().GetCopyright(), info.GetCopyright());
    EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(frame_));
    EXPECT_TRUE(addresses_.empty());
}

enum class CloseRoute { ExitMenu, CloseRequest, ForcedClose };

struct CloseCase {
    CloseRoute route;
    int reply; // how the farewell message is dismissed
    const char* name;
    bool browserStarts = true;
};

void PrintTo(const CloseCase& c, std::ostream* out) {
    *out << c.name;
}

class FrmMainCloseTest : public FrmMainTest, public testing::WithParamInterface<CloseCase> {};

TEST_P(FrmMainCloseTest, SaysFarewellOpensTheOnlineEditionThenGoes) {
    const CloseCase& c = GetParam();
    dialogs_.reply = c.reply;
    browserStarts_ = c.browserStarts;
    switch (c.route) {
    case CloseRoute::ExitMenu:
        ASSERT_TRUE(ChooseMenu("File", "Exit"));
        break;
    case CloseRoute::CloseRequest:
        frame_->Close(false);
        break;
    case CloseRoute::ForcedClose:
        frame_->Close(true);
        break;
    }

    ASSERT_EQ(dialogs_.seen.size(), 1u);
    const DialogInterceptor::Seen& box = dialogs_.seen.front();
    EXPECT_TRUE(box.isMessageBox);
    EXPECT_EQ(box.caption, "Information");
    EXPECT_EQ(box.message, FarewellText);
    EXPECT_EQ(box.style & (wxOK | wxCANCEL | wxYES_NO), wxOK);
    EXPECT_TRUE(box.style & wxCENTRE);
    EXPECT_TRUE(box.style & wxICON_INFORMATION);

    EXPECT_EQ(addresses_, std::vector<wxString>{OnlineEditionAddress});
    // The message, then the browser while the window still stands, then the window goes;
    // a browser that does not start brings no further dialog.
    EXPECT_EQ(steps_, (std::vector<std::string>{"message", "browser"}));
    EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(frame_));
    ProcessPending();
    EXPECT_FALSE(alive_);
}

INSTANTIATE_TEST_SUITE_P(
    Routes, FrmMainCloseTest,
    testing::Values(CloseCase{CloseRoute::ExitMenu, wxID_OK, "ExitMenuOk"},
                    CloseCase{CloseRoute::ExitMenu, wxID_CANCEL, "ExitMenuEscape"},
                    CloseCase{CloseRoute::CloseRequest, wxID_OK, "CloseRequestOk"},
                    CloseCase{CloseRoute::CloseRequest, wxID_CANCEL, "CloseRequestEscape"},
                    CloseCase{CloseRoute::ForcedClose, wxID_OK, "ForcedCloseOk"},
                    CloseCase{CloseRoute::ExitMenu, wxID_OK, "ExitMenuWithoutBrowser", false},
                    CloseCase{CloseRoute::CloseRequest, wxID_CANCEL, "CloseRequestWithoutBrowser",
                              false}),
    [](const testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

TEST_F(FrmMainTest, UsesThePeriodUnderACommaDecimalLocale) {
    // Expected report, written in the C locale.
    ReportPayment(250000.5, 6, 360);
    const wxString expected = ReportHtml;
    const wxString expectedText = TextOfPage(expected);

    const ScopedLocale german(CommaLocale);
    ASSERT_TRUE(german.ok()) << "locale de_DE.UTF-8 is missing: run scripts/setup-deps.sh";
    // The locale does write a comma, so the checks below can tell the difference.
    ASSERT_EQ(wxString::Format("%.2f", 5.08), "5,08");

    frame_->TxtMonths->SetValue("61");
    EXPECT_EQ(frame_->TxtYears->GetValue(), "5.08");
    frame_->TxtYears->SetValue("2.5");
    EXPECT_EQ(frame_->TxtMonths->GetValue(), "30");

    frame_->TxtLoanAmount->SetValue("250,000.50");
    frame_->TxtMonths->SetValue("360");
    Click(frame_->BtnCalc);
    EXPECT_EQ(ReportHtml, expected);
    const wxString shown = frame_->HtmlWindow1->ToText();
    EXPECT_EQ(shown, expectedText);
    EXPECT_FALSE(HasDecimalComma(shown)) << shown;
}

} // namespace
