// The main window's loan file, driven as the user drives it from the File menu: what is
// typed in both windows saved and opened in another window, every part of a file kept, the
// title, Save Loan without a file, and saves that fail.
#include "costspanel.h"
#include "datetext.h"
#include "frmmain.h"
#include "loanfile.h"
#include "loanoutcome.h"
#include "planpanel.h"
#include "planwhenfields.h"
#include "schedulecsv.h"
#include "scheduleframe.h"

#include "loanfilewindowtest.h"

#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/html/htmlwin.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <chrono>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace loanfilewindowtest;

// What the person types, field by field, in the main window, the schedule window's extra
// payments and its Costs page.
struct Typed {
    wxTextCtrl* FrmMain::*field;
    const char* text;
};
struct TypedExtra {
    wxTextCtrl* ScheduleFrame::*field;
    const char* text;
};
struct TypedCost {
    wxTextCtrl* CostsPanel::*field;
    const char* text;
};

// The schedule window's plan, set up as the person sets it up: the First payment picker,
// the Plan page's fields and buttons.
void PickFirstPayment(ScheduleFrame& window, int year, unsigned month) {
    const wxDateTime date = ToWxDate(std::chrono::year_month_day{
        std::chrono::year(year), std::chrono::month(month), std::chrono::day(1)});
    window.DateFirstPayment->SetValue(date);
    wxDateEvent event(window.DateFirstPayment, date, wxEVT_DATE_CHANGED);
    window.DateFirstPayment->HandleWindowEvent(event);
}

void AddPrepayment(ScheduleFrame& window, const char* amount, int payment,
                   PrepaymentRepeat repeat) {
    PlanPanel& plan = *window.Plan;
    plan.TxtAmount->SetValue(amount);
    Choose(plan.PrepaymentFrom->Kind, 0);
    plan.PrepaymentFrom->Payment->SetValue(payment);
    Choose(plan.ChoiceRepeat, static_cast<int>(repeat));
    Click(plan.BtnAddPrepayment);
}

void AddRateChange(ScheduleFrame& window, int payment, const char* rate) {
    PlanPanel& plan = *window.Plan;
    Choose(plan.RateChangeFrom->Kind, 0);
    plan.RateChangeFrom->Payment->SetValue(payment);
    plan.TxtRate->SetValue(rate);
    Click(plan.BtnAddRateChange);
}

void ChooseLowerPayment(ScheduleFrame& window) {
    wxRadioButton* button = window.Plan->RbLowerPayment;
    button->SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON, button->GetId());
    event.SetInt(1);
    event.SetEventObject(button);
    button->HandleWindowEvent(event);
}

struct RoundTripCase {
    const char* name;
    int loanCase;
    std::vector<Typed> fields;
    std::vector<TypedExtra> extras;
    std::vector<TypedCost> costs;
    std::function<void(ScheduleFrame&)> plan; // nothing: the plan as the window opens
    bool closeScheduleBeforeSaving; // the window's part then comes from what the frame kept
};

void PrintTo(const RoundTripCase& c, std::ostream* out) {
    *out << c.name;
}

class LoanFileRoundTripTest : public LoanFileWindowTest,
                              public testing::WithParamInterface<RoundTripCase> {};

// Typed in one window and saved, opened in another: the same fields, case, rows shown,
// extras, costs, report and schedule, and the same bytes when saved again.
TEST_P(LoanFileRoundTripTest, OpensInAnotherWindowAsItWasSaved) {
    const RoundTripCase& c = GetParam();
    ChooseCase(c.loanCase);
    for (const Typed& typed : c.fields) {
        (frame_->*typed.field)->SetValue(typed.text);
    }
    ScheduleFrame* schedule = OpenSchedule(*frame_);
    ASSERT_NE(schedule, nullptr);
    for (const TypedExtra& typed : c.extras) {
        (schedule->*typed.field)->SetValue(typed.text);
    }
    for (const TypedCost& typed : c.costs) {
        (schedule->Costs->*typed.field)->SetValue(typed.text);
    }
    if (c.plan) {
        c.plan(*schedule);
    }
    const std::vector<wxTextCtrl* ScheduleFrame::*> extraFields = {
        &ScheduleFrame::TxtExtraMonthly, &ScheduleFrame::TxtOneOff, &ScheduleFrame::TxtOneOffMonth};
    std::vector<wxString> extras;
    for (wxTextCtrl* ScheduleFrame::*field : extraFields) {
        extras.push_back((schedule->*field)->GetValue());
    }
    const std::string csv = ScheduleCsv(schedule->GetSchedule().rows, false);
    const CostEntries costs = schedule->GetCostEntries();
    const wxString report = frame_->HtmlWindow1->ToText();
    if (c.closeScheduleBeforeSaving) {
        schedule->Close();
        ProcessPending();
        ASSERT_FALSE(frame_->ScheduleWindow);
    }
    LoanDocument saved = frame_->GetDocument();
    EXPECT_EQ(saved.loanCase, c.loanCase);
    // The file names the first payment shown: the one picked, else the new loan's.
    if (!saved.firstPayment) {
        saved.firstPayment = NewLoanFirstPayment;
    }
    EXPECT_EQ(saved.costs, costs);
    if (c.plan) {
        // The plan set up in the window is in the document.
        EXPECT_FALSE(saved.prepayments.empty() && saved.rateChanges.empty());
    }
    const fs::path path = SaveAs(*frame_, "loan.ostrel-loan");
    ASSERT_EQ(DocumentIn(path), saved);

    FrmMain* other = AnotherWindow();
    Open(*other, path);
    EXPECT_TRUE(dialogs_.seen.empty());
    EXPECT_EQ(other->GetDocument(), saved);
    EXPECT_EQ(other->ChoiceCase->GetSelection(), c.loanCase);
    for (wxTextCtrl* FrmMain::*field :
         {&FrmMain::TxtPayment, &FrmMain::TxtLoanAmount, &FrmMain::TxtRate, &FrmMain::TxtMonths,
          &FrmMain::TxtYears}) {
        EXPECT_EQ((other->*field)->GetValue(), (frame_->*field)->GetValue());
        EXPECT_EQ((other->*field)->IsShown(), (frame_->*field)->IsShown());
    }
    EXPECT_EQ(other->HtmlWindow1->ToText(), report);

    ScheduleFrame* reopened = OpenSchedule(*other);
    ASSERT_NE(reopened, nullptr);
    // Read back from the schedule window's own fields now.
    EXPECT_EQ(other->GetDocument(), saved);
    for (size_t i = 0; i < extraFields.size(); ++i) {
        EXPECT_EQ((reopened->*extraFields[i])->GetValue(), extras[i]);
    }
    EXPECT_EQ(reopened->GetCostEntries(), costs);
    EXPECT_EQ(ScheduleCsv(reopened->GetSchedule().rows, false), csv);
    EXPECT_EQ(other->GetTitle(), TitleWith("loan.ostrel-loan"));

    // Saved again from the other window: the same bytes.
    const fs::path again = SaveAs(*other, "again.ostrel-loan");
    EXPECT_EQ(ReadFile(again), ReadFile(path));
    EXPECT_TRUE(dialogs_.seen.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Loans, LoanFileRoundTripTest,
    testing::Values(
        RoundTripCase{"FirstTexts", 0, {}, {}, {}, {}, false},
        RoundTripCase{"PaymentWithExtrasAndCosts",
                      0,
                      {{&FrmMain::TxtLoanAmount, "250,000"},
                       {&FrmMain::TxtRate, "6.5"},
                       {&FrmMain::TxtYears, "30"}},
                      {{&ScheduleFrame::TxtExtraMonthly, "100"},
                       {&ScheduleFrame::TxtOneOff, "5,000"},
                       {&ScheduleFrame::TxtOneOffMonth, "13"}},
                      {{&CostsPanel::TxtPoints, "1"},
                       {&CostsPanel::TxtFeesAtClosing, "3,500"},
                       {&CostsPanel::TxtFeesFinanced, "1,200"},
                       {&CostsPanel::TxtHomePrice, "312,500"},
                       {&CostsPanel::TxtPropertyTax, "3,600"}},
                      [](ScheduleFrame& window) {
                          PickFirstPayment(window, 2027, 3);
                          AddPrepayment(window, "5,000", 12, PrepaymentRepeat::EveryYear);
                          AddRateChange(window, 61, "7.25");
                      },
                      false},
        RoundTripCase{"PrincipalKeptWhileTheScheduleWindowIsClosed",
                      1,
                      {{&FrmMain::TxtPayment, "1,500.50"}, {&FrmMain::TxtMonths, "61"}},
                      {{&ScheduleFrame::TxtExtraMonthly, "50"}},
                      {{&CostsPanel::TxtInsurance, "1,200"}, {&CostsPanel::TxtDues, "75"}},
                      [](ScheduleFrame& window) {
                          AddPrepayment(window, "10,000", 24, PrepaymentRepeat::Once);
                          ChooseLowerPayment(window);
                      },
                      true},
        RoundTripCase{
            "PeriodsWithTextAfterTheNumbers",
            2,
            {{&FrmMain::TxtPayment, "2,500 a month"}, {&FrmMain::TxtRate, "5.25 %"}},
            {{&ScheduleFrame::TxtOneOff, "10000"}, {&ScheduleFrame::TxtOneOffMonth, "24"}},
            {},
            {},
            false},
        RoundTripCase{"Rate",
                      3,
                      {{&FrmMain::TxtPayment, "1,933.28"}, {&FrmMain::TxtLoanAmount, "100000"}},
                      {},
                      {{&CostsPanel::TxtMortgageInsurance, "0.5"},
                       {&CostsPanel::TxtHomePrice, "110000"},
                       {&CostsPanel::TxtDownPayment, "10000"}},
                      [](ScheduleFrame& window) { AddRateChange(window, 13, "5.5"); },
                      true}),
    [](const testing::TestParamInfo<RoundTripCase>& info) { return std::string(info.param.name); });

// A file with every kind of content (the documented example: prepayments, a first payment
// date and rate changes too) gives back the same document, whether the schedule window is
// open or not when it is saved again.
TEST_F(LoanFileWindowTest, KeepsEveryPartOfAnOpenedFile) {
    const LoanDocument example = loanfiletest::ExampleDocument();
    const fs::path path = folder_.Path() / "example.ostrel-loan";
    ASSERT_TRUE(WriteLoanFile(path.string(), example).ok);
    const std::string written = ReadFile(path);
    Open(*frame_, path);
    EXPECT_EQ(frame_->GetDocument(), example);
    ScheduleFrame* schedule = OpenSchedule(*frame_);
    ASSERT_NE(schedule, nullptr);
    EXPECT_EQ(schedule->TxtExtraMonthly->GetValue(), "100");
    EXPECT_EQ(schedule->GetCostEntries(), example.costs);
    EXPECT_EQ(frame_->GetDocument(), example);
    ASSERT_TRUE(ChooseFileMenu(*frame_, "Save Loan"));
    EXPECT_EQ(ReadFile(path), written);
    EXPECT_TRUE(dialogs_.seen.empty());
}

// The first payment date of a file is the file's until the person picks another day: one
// beyond the years the picker used to offer, or the last day a file may name, open with the
// schedule window open and save to the same bytes. A file that names none (an older
// program's) is shown from the first of the month after today, and saved with that day.
struct KeptDateCase {
    const char* name;
    std::optional<std::chrono::year_month_day> firstPayment;
    std::chrono::year_month_day saved; // the first payment the file names once saved
};

void PrintTo(const KeptDateCase& c, std::ostream* out) {
    *out << c.name;
}

class KeptFirstPaymentTest : public LoanFileWindowTest,
                             public testing::WithParamInterface<KeptDateCase> {};

TEST_P(KeptFirstPaymentTest, SavesTheBytesOpened) {
    LoanDocument document = loanfiletest::ExampleDocument();
    document.firstPayment = GetParam().firstPayment;
    const fs::path path = folder_.Path() / "kept.ostrel-loan";
    ASSERT_TRUE(WriteLoanFile(path.string(), document).ok);
    LoanDocument saved = document;
    saved.firstPayment = GetParam().saved;
    const fs::path expectedPath = folder_.Path() / "expected.ostrel-loan";
    ASSERT_TRUE(WriteLoanFile(expectedPath.string(), saved).ok);
    Open(*frame_, path);
    ScheduleFrame* schedule = OpenSchedule(*frame_);
    ASSERT_NE(schedule, nullptr);
    ASSERT_TRUE(ChooseFileMenu(*frame_, "Save Loan"));
    EXPECT_EQ(ReadFile(path), ReadFile(expectedPath));
    EXPECT_EQ(frame_->GetDocument(), saved);
    EXPECT_FALSE(frame_->LoanFile().IsChanged());
    EXPECT_TRUE(dialogs_.seen.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Dates, KeptFirstPaymentTest,
    testing::Values(KeptDateCase{"after_2200", std::chrono::year{2250} / std::chrono::March / 1,
                                 std::chrono::year{2250} / std::chrono::March / 1},
                    KeptDateCase{"none", std::nullopt, NewLoanFirstPayment},
                    KeptDateCase{"last_day_of_2300",
                                 std::chrono::year{2300} / std::chrono::December / 31,
                                 std::chrono::year{2300} / std::chrono::December / 31}),
    [](const testing::TestParamInfo<KeptDateCase>& info) { return std::string(info.param.name); });

// The schedule window and the comparison show one workup of the document: the same
// schedule, payment, payoff, totals, APR, monthly cost and notes.
TEST_F(LoanFileWindowTest, ScheduleWindowAndComparisonShowTheSameLoan) {
    LoanDocument document = loanfiletest::ExampleDocument();
    // A note of the costs too: a down payment needs the home price.
    document.costs.homePrice = "";
    document.costs.downPayment = "20,000";
    const fs::path path = folder_.Path() / "same.ostrel-loan";
    ASSERT_TRUE(WriteLoanFile(path.string(), document).ok);
    Open(*frame_, path);
    ScheduleFrame* schedule = OpenSchedule(*frame_);
    ASSERT_NE(schedule, nullptr);
    const LoanWorkup& shown = schedule->GetWorkup();
    const LoanOutcome compared = EvaluateLoan(frame_->GetDocument(), DefaultFirstPayment());
    ASSERT_EQ(compared.status, ScheduleStatus::Ok);
    const Schedule& rows = shown.schedule;
    ASSERT_FALSE(rows.rows.empty());
    EXPECT_EQ(compared.amountBorrowed, rows.terms.principal);
    EXPECT_EQ(compared.payment, rows.rows.front().payment);
    EXPECT_EQ(compared.months, static_cast<int>(rows.rows.size()));
    EXPECT_EQ(compared.firstPayment, shown.plan.firstPayment);
    EXPECT_EQ(compared.payoff, rows.rows.back().date);
    EXPECT_EQ(compared.totalPaid, rows.totalPaid);
    EXPECT_EQ(compared.totalInterest, rows.totalInterest);
    EXPECT_EQ(compared.interestSaved, shown.plain.totalInterest - rows.totalInterest);
    EXPECT_EQ(compared.monthlyCost, shown.costs.monthly.total);
    std::vector<Cents> balance = {rows.terms.principal};
    for (const ScheduleRow& row : rows.rows) {
        balance.push_back(row.balance);
    }
    EXPECT_EQ(compared.balance, balance);
    // What the window says under its extras and on its Costs page, the comparison says in
    // its notes.
    std::vector<std::string> notes = shown.notes;
    for (const CostProblem& problem : shown.costs.problems) {
        notes.push_back(problem.sentence);
    }
    EXPECT_EQ(compared.notes, notes);
    EXPECT_NE(std::find(notes.begin(), notes.end(), "A down payment needs the home price."),
              notes.end());
}

TEST_F(LoanFileWindowTest, TitleNamesTheFileAndMarksChanges) {
    EXPECT_EQ(frame_->GetTitle(), AppName);
    // Without a file, edits change nothing in the title.
    frame_->TxtRate->SetValue("7");
    ChooseCase(1);
    EXPECT_EQ(frame_->GetTitle(), AppName);
    EXPECT_FALSE(frame_->LoanFile().IsChanged());

    const fs::path first = SaveAs(*frame_, "first.ostrel-loan");
    EXPECT_EQ(proposed_, std::vector<wxString>{"loan.ostrel-loan"});
    EXPECT_EQ(frame_->GetTitle(), TitleWith("first.ostrel-loan"));
    EXPECT_EQ(frame_->GetTitle(),
              wxString::FromUTF8("first.ostrel-loan \u2013 Ostrel Mortgage Loan Calculator"));
    EXPECT_EQ(frame_->LoanFile().GetPath(), Path(first));

    // Every kind of edit marks it: a field, the term, the case, the schedule window.
    const std::vector<std::function<void()>> edits = {
        [&] { frame_->TxtLoanAmount->SetValue("90000"); },
        [&] { frame_->TxtYears->SetValue("6"); },
        [&] { ChooseCase(3); },
        [&] { OpenSchedule(*frame_)->TxtExtraMonthly->SetValue("25"); },
        [&] { frame_->ScheduleWindow->Costs->TxtDues->SetValue("40"); },
        [&] { PickFirstPayment(*frame_->ScheduleWindow, 2030, 1); },
        [&] { AddRateChange(*frame_->ScheduleWindow, 7, "8"); },
    };
    for (size_t i = 0; i < edits.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "edit " << i);
        edits[i]();
        EXPECT_EQ(frame_->GetTitle(), TitleWith("first.ostrel-loan", true));
        ASSERT_TRUE(ChooseFileMenu(*frame_, "Save Loan"));
        EXPECT_EQ(frame_->GetTitle(), TitleWith("first.ostrel-loan"));
        EXPECT_EQ(DocumentIn(first), frame_->GetDocument());
    }
    // Opening the schedule window and showing a file are no edits.
    frame_->ScheduleWindow->Close();
    ProcessPending();
    OpenSchedule(*frame_);
    EXPECT_EQ(frame_->GetTitle(), TitleWith("first.ostrel-loan"));

    // Save As proposes the file shown; a name without an extension gets the loan files' one.
    const fs::path offer = folder_.Path() / "offer";
    savePath_ = Path(offer);
    ASSERT_TRUE(ChooseFileMenu(*frame_, "Save Loan As..."));
    EXPECT_EQ(proposed_.back(), Path(first));
    EXPECT_EQ(frame_->GetTitle(), TitleWith("offer.ostrel-loan"));
    EXPECT_FALSE(fs::exists(offer));
    EXPECT_EQ(DocumentIn(folder_.Path() / "offer.ostrel-loan"), frame_->GetDocument());
    // A name with another extension stays as chosen.
    SaveAs(*frame_, "offer.json");
    EXPECT_EQ(frame_->GetTitle(), TitleWith("offer.json"));
    // A cancelled dialog changes nothing.
    savePath_.clear();
    ASSERT_TRUE(ChooseFileMenu(*frame_, "Save Loan As..."));
    EXPECT_EQ(frame_->GetTitle(), TitleWith("offer.json"));
    EXPECT_TRUE(dialogs_.seen.empty());
}

// Save Loan without a file asks for one, as Save Loan As does. A new loan is saved with the first
// payment it shows, the first of the month after today, whether its schedule window was opened or
// not: opened in a later month, in another window, it is paid from the same day. An edit in the
// schedule window after the save keeps that day.
class NewLoanSaveTest : public LoanFileWindowTest, public testing::WithParamInterface<bool> {};

TEST_P(NewLoanSaveTest, AsksForAFileAndWritesTheFirstPaymentShown) {
    using namespace std::chrono;
    const bool scheduleOpen = GetParam();
    const year_month_day shown = NewLoanFirstPayment; // the first of the month after today
    if (scheduleOpen) {
        ScheduleFrame* schedule = OpenSchedule(*frame_);
        ASSERT_NE(schedule, nullptr);
        EXPECT_EQ(FromWxDate(schedule->DateFirstPayment->GetValue()), shown);
    }
    const fs::path path = folder_.Path() / "new.ostrel-loan";
    savePath_ = Path(path);
    ASSERT_TRUE(ChooseFileMenu(*frame_, "Save Loan"));
    EXPECT_EQ(proposed_.size(), 1u);
    LoanDocument expected = NewLoanSaved();
    EXPECT_EQ(DocumentIn(path), expected);
    EXPECT_NE(ReadFile(path).find("\"firstPayment\": \"2031-06-01\""), std::string::npos);
    EXPECT_EQ(frame_->GetDocument(), expected);
    EXPECT_EQ(frame_->GetTitle(), TitleWith("new.ostrel-loan"));

    today_.Set(2031y / November / 15);
    if (scheduleOpen) {
        frame_->ScheduleWindow->TxtExtraMonthly->SetValue("25");
        expected.extraMonthly = "25";
        ASSERT_TRUE(ChooseFileMenu(*frame_, "Save Loan"));
        EXPECT_EQ(DocumentIn(path), expected);
    }
    FrmMain* other = AnotherWindow();
    Open(*other, path);
    ScheduleFrame* reopened = OpenSchedule(*other);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(FromWxDate(reopened->DateFirstPayment->GetValue()), shown);
    ASSERT_FALSE(reopened->GetWorkup().schedule.rows.empty());
    EXPECT_EQ(reopened->GetWorkup().schedule.rows.front().date, shown);
}

INSTANTIATE_TEST_SUITE_P(ScheduleWindow, NewLoanSaveTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Open" : "NeverOpened");
                         });

struct SaveFailure {
    const char* name;
    const char* loanAmount; // typed before saving
    bool removeFolder;      // the file's folder is gone
    const char* reason;     // in the message
};

void PrintTo(const SaveFailure& c, std::ostream* out) {
    *out << c.name;
}

class LoanFileSaveFailureTest : public LoanFileWindowTest,
                                public testing::WithParamInterface<SaveFailure> {};

TEST_P(LoanFileSaveFailureTest, SaysWhyAndTheLoanStaysChanged) {
    const SaveFailure& c = GetParam();
    const fs::path folder = folder_.Path() / "loans";
    fs::create_directory(folder);
    const fs::path path = folder / "loan.ostrel-loan";
    savePath_ = Path(path);
    ASSERT_TRUE(ChooseFileMenu(*frame_, "Save Loan As..."));
    const std::string before = ReadFile(path);
    frame_->TxtLoanAmount->SetValue(c.loanAmount);
    if (c.removeFolder) {
        fs::remove_all(folder);
    }
    ASSERT_TRUE(ChooseFileMenu(*frame_, "Save Loan"));
    ASSERT_EQ(dialogs_.seen.size(), 1u);
    const DialogInterceptor::Seen& box = dialogs_.seen.front();
    EXPECT_EQ(box.caption, "Save Loan");
    EXPECT_TRUE(box.message.StartsWith("The loan could not be saved to " + Path(path) + ": "))
        << box.message;
    EXPECT_TRUE(box.message.Contains(c.reason)) << box.message;
    EXPECT_TRUE(box.style & wxICON_ERROR);
    EXPECT_TRUE(frame_->LoanFile().IsChanged());
    EXPECT_EQ(frame_->GetTitle(), TitleWith("loan.ostrel-loan", true));
    EXPECT_EQ(ReadFile(path), c.removeFolder ? std::string() : before);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, LoanFileSaveFailureTest,
    testing::Values(SaveFailure{"FolderGone", "90000", true, "No such file or directory"},
                    SaveFailure{"AmountBeyondTheLimit", "1e13", false, "would not open again"}),
    [](const testing::TestParamInfo<SaveFailure>& info) { return std::string(info.param.name); });

} // namespace
