// The Amortization Schedule window, opened from the real main window as the user opens it:
// the three cases, inputs without a schedule, reuse, extra payments, the yearly rows, the
// copy, the export, printing and closing. Dialogs are intercepted and the save dialog is
// replaced, so nothing waits for a user.
//
// Expected amounts are computed independently with python3's decimal module: the level
// payment P*r/(1-(1+r)^-n) rounded to the cent, then month by month interest = balance*r
// rounded to the cent (half away from zero), principal = payment - interest, the last
// payment taking the balance (r = 0.06/12 = 0.005).
#include "accessible.h"
#include "datetext.h"
#include "frmmain.h"
#include "paymentchoices.h"
#include "planpanel.h"
#include "report.h"
#include "schedulechart.h"
#include "schedulecsv.h"
#include "scheduleframe.h"
#include "scheduletable.h"

#include "schedulewindowtest.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/dir.h>
#include <wx/display.h>
#include <wx/filename.h>
#include <wx/html/htmlwin.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/printdlg.h>
#include <wx/prntbase.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace std::chrono;

struct OpenCase {
    const char* name;
    int selection;
    const char* principal;
    const char* payment;
    int months;
    const char* rate;  // as the summary shows it
    const char* shown; // a value of the report that the pane shows (the report's own form)
};

void PrintTo(const OpenCase& c, std::ostream* out) {
    *out << c.name;
}

class ScheduleOpenTest : public ScheduleWindowTest, public testing::WithParamInterface<OpenCase> {};

// The first texts of the main window: 100000 loan, 2000 a month, 6 %, 60 months. The window
// writes amounts grouped by thousands with two decimals (100000 reads 100,000.00).
TEST_P(ScheduleOpenTest, OpensTheSolvedLoanOfTheSelectedCase) {
    const OpenCase& c = GetParam();
    ChooseCase(c.selection);
    ScheduleFrame* window = OpenSchedule();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetTitle(), "Amortization Schedule");
    EXPECT_EQ(window->GetParent(), frame_);
    EXPECT_TRUE(window->IsShown());
    // Sized for reading, and never smaller than its controls need.
    EXPECT_GE(window->GetSize().GetWidth(), 900);
    EXPECT_GE(window->GetSize().GetHeight(), 720);
    EXPECT_GE(window->GetClientSize().GetWidth(), window->GetSizer()->GetMinSize().GetWidth());
    EXPECT_GE(window->GetClientSize().GetHeight(), window->GetSizer()->GetMinSize().GetHeight());
    EXPECT_EQ(Summary(window, LoanAmount), c.principal);
    EXPECT_EQ(Summary(window, MonthlyPayment), c.payment);
    EXPECT_EQ(Summary(window, Payments), wxString::Format("%d", c.months));
    EXPECT_EQ(Summary(window, AnnualRate), c.rate);
    EXPECT_EQ(window->Table->RowCount(), c.months);
    EXPECT_EQ(window->Table->CellText(c.months - 1, 7), "0.00");
    // The pane shows the report that Calculate shows.
    EXPECT_TRUE(frame_->HtmlWindow1->ToText().Contains(c.shown)) << frame_->HtmlWindow1->ToText();
    EXPECT_TRUE(dialogs_.seen.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScheduleOpenTest,
    testing::Values(
        // 100000*0.005/(1-1.005^-60) = 1933.2802
        OpenCase{"Payment", 0, "100,000.00", "1,933.28", 60, "6 %", "1933.28"},
        // 2000*(1-1.005^-60)/0.005 = 103451.1215
        OpenCase{"Principal", 1, "103,451.12", "2,000.00", 60, "6 %", "103451.12"},
        // -ln(1-500/2000)/ln(1.005) = 57.68, so 58 months at
        // 100000*0.005/(1-1.005^-58) = 1990.4811
        OpenCase{"Periods", 2, "100,000.00", "1,990.48", 58, "6 %", "1990.48"},
        // 2000*(1-(1+r)^-60)/r = 100000 at 12r = 7.4200958 % (bisection
        // at 50 digits in Python's decimal module)
        OpenCase{"Rate", 3, "100,000.00", "2,000.00", 60, "7.4201 %", "7.420"}),
    [](const testing::TestParamInfo<OpenCase>& info) { return std::string(info.param.name); });

struct NoScheduleCase {
    const char* name;
    int selection;
    const char* field; // which field gets the text: "months", "payment", "amount" or "rate"
    const char* text;
    ScheduleStatus status;
    bool sentence; // whether the pane adds the schedule's own reason to the report
};

void PrintTo(const NoScheduleCase& c, std::ostream* out) {
    *out << c.name;
}

class ScheduleRefusedTest : public ScheduleWindowTest,
                            public testing::WithParamInterface<NoScheduleCase> {};

TEST_P(ScheduleRefusedTest, OpensNoWindowAndThePaneExplains) {
    const NoScheduleCase& c = GetParam();
    ChooseCase(c.selection);
    const std::string name = c.field;
    wxTextCtrl* field = name == "months"    ? frame_->TxtMonths
                        : name == "payment" ? frame_->TxtPayment
                        : name == "rate"    ? frame_->TxtRate
                                            : frame_->TxtLoanAmount;
    field->SetValue(c.text);
    // What Calculate shows for the same fields.
    wxCommandEvent calculate(wxEVT_BUTTON, frame_->BtnCalc->GetId());
    frame_->BtnCalc->HandleWindowEvent(calculate);
    wxString expected = ReportHtml;
    ASSERT_FALSE(expected.empty());
    const wxString reason = wxString::FromUTF8(ScheduleStatusText(c.status));
    frame_->HtmlWindow1->SetPage("");

    EXPECT_EQ(OpenSchedule(), nullptr);
    EXPECT_EQ(CountWindowsTitled("Amortization Schedule"), 0);
    EXPECT_EQ(ReportHtml, expected);
    const wxString shown = frame_->HtmlWindow1->ToText();
    EXPECT_FALSE(shown.empty());
    EXPECT_EQ(shown.Contains(reason), c.sentence) << shown;
    EXPECT_TRUE(dialogs_.seen.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ScheduleRefusedTest,
    testing::Values(
        NoScheduleCase{"NoMonths", 0, "months", "0", ScheduleStatus::NoMonths, true},
        NoScheduleCase{"NegativeMonths", 1, "months", "-12", ScheduleStatus::NoMonths, true},
        NoScheduleCase{"TooLongToList", 0, "months", "1201", ScheduleStatus::TooLong, true},
        NoScheduleCase{"NotANumber", 0, "amount", "nan", ScheduleStatus::NotFinite, true},
        NoScheduleCase{"Infinite", 0, "amount", "1e999", ScheduleStatus::NotFinite, true},
        // Above the largest amount the schedule carries in whole cents (1e12).
        NoScheduleCase{"TooLarge", 0, "amount", "2e12", ScheduleStatus::TooLarge, true},
        // 400 a month does not beat the first month's 500 of interest; the Periods report
        // says so itself.
        NoScheduleCase{"NeverRepaid", 2, "payment", "400", ScheduleStatus::NeverRepaid, false},
        // The Rate report says itself that a term of no months has no rate; it says nothing
        // of a term too long to list.
        NoScheduleCase{"RateNoMonths", 3, "months", "0", ScheduleStatus::NoMonths, false},
        NoScheduleCase{"RateTooLongToList", 3, "months", "1201", ScheduleStatus::TooLong, true},
        NoScheduleCase{"PeriodsNoLoan", 2, "amount", "0", ScheduleStatus::NoLoan, false},
        // The largest loan that whole cents carry grows beyond them with its interest.
        NoScheduleCase{"TooLargeWithInterest", 0, "amount", "1000000000000",
                       ScheduleStatus::TooLarge, true},
        // Below half a cent is no amount to the schedule, but more than 0 to the reports,
        // which therefore do not give this reason: the pane adds it.
        NoScheduleCase{"PeriodsPaymentBelowHalfACent", 2, "payment", "0.004",
                       ScheduleStatus::NoPayment, true},
        NoScheduleCase{"RateLoanBelowHalfACent", 3, "amount", "0.004", ScheduleStatus::NoLoan,
                       true},
        // No amount typed is below half a cent, but the computed one is, and the report
        // prints it as 0.00 without a word: the pane says why nothing opens.
        //   0.1 at 6 % over 60 months: 0.1 * 0.005 / (1 - 1.005^-60) = 0.0019 a month.
        NoScheduleCase{"ComputedPaymentBelowHalfACent", 0, "amount", "0.1",
                       ScheduleStatus::PaymentRoundsToZero, true},
        //   2000 a month over 60 months at 10^9 % a year, r = 10^7 / 12 a month:
        //   2000 (1 - (1 + r)^-60) / r = 0.0024.
        NoScheduleCase{"ComputedLoanBelowHalfACent", 1, "rate", "1e9",
                       ScheduleStatus::LoanRoundsToZero, true}),
    [](const testing::TestParamInfo<NoScheduleCase>& info) {
        return std::string(info.param.name);
    });

TEST_F(ScheduleWindowTest, OpeningAgainReusesTheWindowAndUpdatesIt) {
    ScheduleFrame* first = OpenSchedule();
    ASSERT_NE(first, nullptr);
    first->TxtExtraMonthly->SetValue("200");
    frame_->TxtMonths->SetValue("120");
    ScheduleFrame* second = OpenSchedule();
    EXPECT_EQ(second, first);
    EXPECT_EQ(CountWindowsTitled("Amortization Schedule"), 1);
    EXPECT_EQ(second->GetPlainSchedule().terms.months, 120);
    EXPECT_EQ(second->GetPlainSchedule().rows.size(), 120u);
    // The extra typed stays and applies to the new loan: fewer than 120 payments.
    EXPECT_EQ(second->TxtExtraMonthly->GetValue(), "200");
    EXPECT_LT(second->GetSchedule().rows.size(), 120u);
    EXPECT_EQ(Summary(second, Payments),
              wxString::Format("%zu", second->GetSchedule().rows.size()));

    // Closed, it is opened afresh.
    second->Close();
    ProcessPending();
    EXPECT_FALSE(frame_->ScheduleWindow);
    EXPECT_NE(OpenSchedule(), nullptr);
    EXPECT_EQ(CountWindowsTitled("Amortization Schedule"), 1);
}

TEST_F(ScheduleWindowTest, ChosenRightAfterClosingItOpensANewWindow) {
    ScheduleFrame* first = OpenSchedule();
    ASSERT_NE(first, nullptr);
    // Escape, then Ctrl+T at once: the closed window is still there until the next idle
    // time, when the toolkit deletes it.
    first->Close();
    const int id = frame_->GetMenuBar()->FindMenuItem("File", "Amortization Schedule...");
    ASSERT_TRUE(frame_->ProcessCommand(id));
    ProcessPending();
    ASSERT_TRUE(frame_->ScheduleWindow);
    EXPECT_TRUE(frame_->ScheduleWindow->IsShown());
    EXPECT_EQ(CountWindowsTitled("Amortization Schedule"), 1);
}

struct ExtrasCase {
    const char* name;
    const char* everyMonth;
    const char* oneOff;
    const char* oneOffMonth;
    int payments;
    const char* totalInterest;
    const char* saving; // empty: no saving sentence
    bool note;          // whether the window says an extra was not counted
};

void PrintTo(const ExtrasCase& c, std::ostream* out) {
    *out << c.name;
}

class ScheduleExtrasTest : public ScheduleWindowTest,
                           public testing::WithParamInterface<ExtrasCase> {};

// 100000 at 6 % over 60 months, 1933.28 a month: 15996.84 of interest without extras.
TEST_P(ScheduleExtrasTest, ExtrasChangeSummaryTableAndChart) {
    const ExtrasCase& c = GetParam();
    ScheduleFrame* window = OpenSchedule();
    ASSERT_NE(window, nullptr);
    // From January: the chart's calendar years are the loan's years.
    PickFirstPayment(window, 2027y / January / 1);
    window->TxtOneOffMonth->SetValue(c.oneOffMonth);
    window->TxtOneOff->SetValue(c.oneOff);
    window->TxtExtraMonthly->SetValue(c.everyMonth);

    EXPECT_EQ(Summary(window, Payments), wxString::Format("%d", c.payments));
    EXPECT_EQ(Summary(window, TotalInterest), c.totalInterest);
    EXPECT_EQ(Unwrapped(window->LblSaving), c.saving);
    EXPECT_EQ(window->LblExtrasNote->GetLabel().empty(), !c.note)
        << window->LblExtrasNote->GetLabel();
    EXPECT_EQ(window->Table->RowCount(), c.payments);
    EXPECT_EQ(window->Table->CellText(c.payments - 1, 7), "0.00");
    // The printed document shows the same.
    const wxString document = window->DocumentHtml();
    EXPECT_TRUE(document.Contains(
        wxString::Format("<td>Number of payments</td><td align=\"right\">%d</td>", c.payments)));
    EXPECT_EQ(document.Contains("<p>Extras save"), *c.saving != '\0');
    if (*c.saving != '\0') {
        EXPECT_TRUE(document.Contains(c.saving));
    }

    const ChartData& chart = window->Chart->GetData();
    ASSERT_EQ(chart.balance.size(), static_cast<size_t>(c.payments) + 1);
    EXPECT_EQ(chart.balance.front(), 100000.0);
    EXPECT_EQ(chart.balance.back(), 0.0);
    // The plain schedule's balance for comparison, when the extras change anything.
    const bool saves = *c.saving != '\0';
    EXPECT_EQ(chart.plainBalance.size(), saves ? 61u : 0u);
    const size_t years = (static_cast<size_t>(c.payments) + 11) / 12;
    EXPECT_EQ(chart.yearPrincipal.size(), years);
    EXPECT_EQ(chart.yearInterest.size(), years);
    double principal = 0;
    for (const double year : chart.yearPrincipal) {
        principal += year;
    }
    // Principal and extras together repay the loan.
    EXPECT_NEAR(principal, 100000.0, 1e-6);
    EXPECT_TRUE(dialogs_.seen.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Extras, ScheduleExtrasTest,
    testing::Values(ExtrasCase{"None", "", "", "1", 60, "15,996.84", "", false},
                    // 200 more each month: paid off in month 54 with 14233.15 of interest.
                    ExtrasCase{"EveryMonth", "200", "", "1", 54, "14,233.15",
                               "Extras save 6 months and 1,763.69 in interest.", false},
                    // 10000 once in month 12: 54 payments, 13466.20 of interest.
                    ExtrasCase{"OneOff", "", "10,000", "12", 54, "13,466.20",
                               "Extras save 6 months and 2,530.64 in interest.", false},
                    ExtrasCase{"Negative", "-200", "", "1", 60, "15,996.84", "", true},
                    ExtrasCase{"NotANumber", "abc", "", "1", 60, "15,996.84", "", true},
                    ExtrasCase{"TextBeforeTheNumber", "about 200", "", "1", 60, "15,996.84", "",
                               true},
                    ExtrasCase{"TooLarge", "1e999", "", "1", 60, "15,996.84", "", true},
                    ExtrasCase{"OneOffWithoutMonth", "", "10000", "0", 60, "15,996.84", "", true},
                    ExtrasCase{"OneOffAfterTheEnd", "", "10000", "61", 60, "15,996.84", "", true},
                    // More than the loan at once: the first month takes the whole balance.
                    ExtrasCase{"OneOffAboveTheBalance", "", "1e9", "1", 1, "500.00",
                               "Extras save 59 months and 15,496.84 in interest.", false}),
    [](const testing::TestParamInfo<ExtrasCase>& info) { return std::string(info.param.name); });

// The rows of the loan's own payments and of its years. 100,000 at 6 % over 60 months from
// 2027-03-01, year by year of the loan: monthly, year 1 pays 5,519.05 of interest (500.00 +
// 492.83 + ...) and 17,680.31 of principal; biweekly, 130 payments of 891.26, 26 a year:
// 5,495.38 and 17,677.38 in the first year, 15,863.27 in all; accelerated weekly, 237
// payments of 483.32: 5,426.09 and 19,706.55, 14,323.85 in all, the last on 2031-09-08, 4
// whole months before the monthly loan's last, 2032-02-01, and 1,672.99 less interest than its
// 15,996.84 (tests/schedule/reference_schedule.py --plan; the months by hand).
struct RowsCase {
    const char* name;
    PaymentFrequency frequency;
    unsigned payments;
    const char* period; // the first column's title over the payments' rows
    const char* rows;   // the radio button's label
    const char* extra;  // the extras' labels
    const char* oneOffIn;
    const char* payment; // the summary's label of the payment
    const char* yearInterest;
    const char* yearPrincipal;
    const char* totalInterest;
    const char* saving; // what the summary and the printout say accelerated payments save
    const char* tip;    // the extra's tooltip: what "each payment" means
};

void PrintTo(const RowsCase& c, std::ostream* out) {
    *out << c.name;
}

class ScheduleRowsTest : public ScheduleWindowTest, public testing::WithParamInterface<RowsCase> {};

TEST_P(ScheduleRowsTest, SwitchesBetweenPaymentAndYearlyRows) {
    const RowsCase& c = GetParam();
    ScheduleFrame* window = OpenSchedule();
    ASSERT_NE(window, nullptr);
    PickFirstPayment(window, 2027y / March / 1);
    Choose(window->Plan->PaidHow->ChoiceFrequency, static_cast<int>(c.frequency));
    ASSERT_EQ(window->Plan->GetFrequency(), c.frequency);
    EXPECT_TRUE(window->RbMonthly->GetValue());
    EXPECT_EQ(window->RbMonthly->GetLabel(), c.rows);
    ASSERT_EQ(window->Table->RowCount(), c.payments);
    EXPECT_EQ(window->Table->GetColumn(0)->GetTitle(), c.period);
    EXPECT_EQ(window->Table->CellText(c.payments - 1, 0), wxString::Format("%u", c.payments));
    // The extras are named by the payments they come with, for a screen reader too; the
    // summary names the payment by how often it is paid.
    EXPECT_EQ(window->LblExtraMonthly->GetLabel(), c.extra);
    EXPECT_EQ(AccessibleName(*window->TxtExtraMonthly), c.extra);
    EXPECT_EQ(window->TxtExtraMonthly->GetToolTipText(), c.tip);
    EXPECT_EQ(window->LblOneOffMonth->GetLabel(), c.oneOffIn);
    EXPECT_EQ(AccessibleName(*window->TxtOneOffMonth), c.oneOffIn);
    EXPECT_EQ(window->SummaryLabels.at(MonthlyPayment)->GetLabel(), c.payment);
    EXPECT_EQ(Unwrapped(window->LblSaving), c.saving);
    EXPECT_EQ(window->DocumentHtml().Contains("<p>Paid accelerated"), *c.saving != '\0');
    window->Table->SelectRow(0);
    EXPECT_TRUE(window->Table->SelectedRowsText().StartsWith(wxString(c.period) + "\tDate\t"));
    window->Table->SelectRow(3);

    ChooseRows(window->RbYearly);
    ASSERT_EQ(window->Table->RowCount(), 5u);
    // Row numbers mean other rows in the other view: nothing stays selected.
    EXPECT_EQ(window->Table->GetSelectedItemsCount(), 0);
    EXPECT_EQ(window->Table->GetColumn(0)->GetTitle(), "Year");
    EXPECT_EQ(window->Table->CellText(0, 0), "1");
    EXPECT_EQ(window->Table->CellText(0, 3), c.yearPrincipal);
    EXPECT_EQ(window->Table->CellText(0, 4), c.yearInterest);
    EXPECT_EQ(window->Table->CellText(4, 0), "5");
    EXPECT_EQ(window->Table->CellText(4, 6), c.totalInterest);
    EXPECT_EQ(window->Table->CellText(4, 7), "0.00");

    ChooseRows(window->RbMonthly);
    EXPECT_EQ(window->Table->RowCount(), c.payments);
    EXPECT_EQ(window->Table->GetColumn(0)->GetTitle(), c.period);
    EXPECT_EQ(window->Table->CellText(c.payments - 1, 0), wxString::Format("%u", c.payments));

    // Back to monthly payments: the month's words again.
    Choose(window->Plan->PaidHow->ChoiceFrequency, 0);
    EXPECT_EQ(window->Table->GetColumn(0)->GetTitle(), "Month");
    EXPECT_EQ(window->RbMonthly->GetLabel(), "Mon&thly rows");
    EXPECT_EQ(window->LblExtraMonthly->GetLabel(), "Extra each month");
    EXPECT_EQ(AccessibleName(*window->TxtExtraMonthly), "Extra each month");
    EXPECT_EQ(window->TxtExtraMonthly->GetToolTipText(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Frequencies, ScheduleRowsTest,
    testing::Values(RowsCase{"Monthly", PaymentFrequency::Monthly, 60, "Month", "Mon&thly rows",
                             "Extra each month", "in month", "Monthly payment", "5,519.05",
                             "17,680.31", "15,996.84", "", ""},
                    RowsCase{"Biweekly", PaymentFrequency::Biweekly, 130, "Payment",
                             "Paymen&t rows", "Extra with each payment", "in payment",
                             "Payment every 14 days", "5,495.38", "17,677.38", "15,863.27", "",
                             "Added to every payment: 26 a year"},
                    RowsCase{"AcceleratedWeekly", PaymentFrequency::AcceleratedWeekly, 237,
                             "Payment", "Paymen&t rows", "Extra with each payment", "in payment",
                             "Payment every 7 days", "5,426.09", "19,706.55", "14,323.85",
                             "Paid accelerated weekly, the loan saves 1,672.99 in interest and "
                             "is paid off 0 years 4 months sooner than monthly payments.",
                             "Added to every payment: 52 a year"}),
    [](const testing::TestParamInfo<RowsCase>& info) { return std::string(info.param.name); });

// The row at the top of the table's page once the toolkit has scrolled (it scrolls when it
// next lays the table out): the first row other than the first that stays on top for a few
// rounds of events; 0 when the table stays at its start.
unsigned SettledTopRow(ScheduleTable& table) {
    const auto* model = static_cast<const wxDataViewVirtualListModel*>(table.GetModel());
    unsigned top = 0;
    int steady = 0;
    // GTK scrolls on its own idle and frame clock, later on a busy machine: the top row
    // counts as settled once it has stayed the same for ten rounds of 10 ms (about 3 s at most).
    for (int round = 0; round < 300 && steady < 10; ++round) {
        ProcessPending();
        wxMilliSleep(10);
        const wxDataViewItem item = table.GetTopItem();
        const unsigned now = item.IsOk() ? model->GetRow(item) : 0;
        steady = now > 0 && now == top ? steady + 1 : 0;
        top = now;
    }
    return top;
}

// Typing an extra payment gives new rows: the user's place in the table and the rows
// selected stay (those the new schedule still has).
TEST_F(ScheduleWindowTest, AnExtraTypedKeepsTheSelectedRowsAndThoseInView) {
    ScheduleFrame* window = OpenSchedule();
    ASSERT_NE(window, nullptr);
    // The table's page, where the person reads the rows.
    window->Views->SetSelection(1);
    ProcessPending();
    const auto* model = static_cast<const wxDataViewVirtualListModel*>(window->Table->GetModel());
    window->Table->SelectRow(2);
    window->Table->SelectRow(40);
    window->Table->SelectRow(58);
    // A freshly shown tree view may drop a scroll asked for before its first layout: ask
    // again until the table has scrolled.
    unsigned topRow = 0;
    for (int attempt = 0; attempt < 5 && topRow == 0; ++attempt) {
        window->Table->EnsureVisible(model->GetItem(40));
        topRow = SettledTopRow(*window->Table);
    }
    ASSERT_GT(topRow, 0u);

    // 54 months with 200 more each month: month 59 is gone.
    window->TxtExtraMonthly->SetValue("200");
    ASSERT_EQ(window->Table->RowCount(), 54u);
    const wxString copied = window->Table->SelectedRowsText();
    EXPECT_TRUE(copied.StartsWith("Month\t")) << copied;
    EXPECT_EQ(copied.Freq('\n'), 3u) << copied;
    EXPECT_TRUE(copied.Contains("\n3\t")) << copied;
    EXPECT_TRUE(copied.Contains("\n41\t")) << copied;
    // The same page, give or take the row that the top edge cuts.
    EXPECT_NEAR(SettledTopRow(*window->Table), topRow, 1);
}

TEST_F(ScheduleWindowTest, CtrlCCopiesTheSelectedRowsAsTabSeparatedText) {
    ScheduleFrame* window = OpenSchedule();
    ASSERT_NE(window, nullptr);
    // Paid from January 31, 2027: month 3 on March 31.
    PickFirstPayment(window, 2027y / January / 31);
    window->Table->SelectRow(2);
    window->Table->SelectRow(0);

    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = 'C';
    key.m_controlDown = true;
    key.SetEventObject(window->Table);
    window->Table->HandleWindowEvent(key);

    // Months 1 and 3: 500.00 and 485.63 of interest on 100000.00 and 97126.27.
    const wxString expected =
        "Month\tDate\tPayment\tPrincipal\tInterest\tExtra\tTotal Interest\tBalance\n"
        "1\t01/31/2027\t1,933.28\t1,433.28\t500.00\t0.00\t500.00\t98,566.72\n"
        "3\t03/31/2027\t1,933.28\t1,447.65\t485.63\t0.00\t1,478.46\t95,678.62\n";
    EXPECT_EQ(window->Table->SelectedRowsText(), expected);
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTextDataObject data;
    const bool got = wxTheClipboard->GetData(data);
    wxTheClipboard->Close();
    ASSERT_TRUE(got);
    EXPECT_EQ(data.GetText(), expected);
}

// The CSV's first column names the loan's payments: months, or payments paid otherwise. With
// 200.00 more each time, 100,000 at 6 % over 60 months repays in 54 months, or in 104
// biweekly payments (tests/schedule/reference_schedule.py --plan, from 2027-03-01).
struct ExportCase {
    const char* name;
    PaymentFrequency frequency;
    const char* header;
    size_t rows;
};

void PrintTo(const ExportCase& c, std::ostream* out) {
    *out << c.name;
}

class ScheduleExportTest : public ScheduleWindowTest,
                           public testing::WithParamInterface<ExportCase> {};

TEST_P(ScheduleExportTest, WritesTheCsvToTheChosenFile) {
    const ExportCase& c = GetParam();
    ScheduleFrame* window = OpenSchedule();
    ASSERT_NE(window, nullptr);
    PickFirstPayment(window, 2027y / March / 1);
    Choose(window->Plan->PaidHow->ChoiceFrequency, static_cast<int>(c.frequency));
    window->TxtExtraMonthly->SetValue("200");
    savePath_ = Folder() + "/schedule.csv";
    Click(window->BtnExport);
    EXPECT_EQ(proposedNames_, std::vector<wxString>{"amortization-schedule.csv"});
    EXPECT_TRUE(dialogs_.seen.empty());
    const std::string written = ReadFile(savePath_);
    EXPECT_EQ(written, ScheduleCsv(window->GetSchedule().rows, false, c.frequency));
    EXPECT_EQ(written.substr(0, written.find("\r\n")), c.header);
    // A header and the rows of the schedule with extras, CRLF line ends.
    size_t lines = 0;
    for (size_t at = written.find("\r\n"); at != std::string::npos;
         at = written.find("\r\n", at + 2)) {
        ++lines;
    }
    EXPECT_EQ(lines, c.rows + 1);

    // Cancelling the dialog writes nothing and says nothing.
    wxRemoveFile(savePath_);
    savePath_.clear();
    Click(window->BtnExport);
    EXPECT_TRUE(dialogs_.seen.empty());
    wxArrayString files;
    EXPECT_EQ(wxDir::GetAllFiles(Folder(), &files), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Frequencies, ScheduleExportTest,
    testing::Values(
        ExportCase{"Monthly", PaymentFrequency::Monthly,
                   "Month,Date,Payment,Principal,Interest,Extra,Total Interest,Balance", 54},
        ExportCase{"Biweekly", PaymentFrequency::Biweekly,
                   "Payment,Date,Payment,Principal,Interest,Extra,Total Interest,Balance", 104}),
    [](const testing::TestParamInfo<ExportCase>& info) { return std::string(info.param.name); });

TEST_F(ScheduleWindowTest, ExportFailureNamesTheFileAndTheReasonAndLeavesNothing) {
    ScheduleFrame* window = OpenSchedule();
    ASSERT_NE(window, nullptr);
    savePath_ = Folder() + "/no-such-folder/schedule.csv";
    Click(window->BtnExport);
    ASSERT_EQ(dialogs_.seen.size(), 1u);
    const DialogInterceptor::Seen& box = dialogs_.seen.front();
    EXPECT_TRUE(box.isMessageBox);
    const wxString start = "The schedule could not be saved to " + savePath_ + ": ";
    EXPECT_TRUE(box.message.StartsWith(start)) << box.message;
    // A reason follows the file's name, and one period ends the sentence.
    EXPECT_GT(box.message.length(), start.length() + 1) << box.message;
    EXPECT_TRUE(box.message.EndsWith(".")) << box.message;
    EXPECT_FALSE(box.message.EndsWith("..")) << box.message;
    wxArrayString files;
    EXPECT_EQ(wxDir::GetAllFiles(Folder(), &files), 0u);
    EXPECT_FALSE(wxDirExists(Folder() + "/no-such-folder"));
}

TEST_F(ScheduleWindowTest, EscapeAndTheCloseButtonCloseIt) {
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "Close button");
        ScheduleFrame* window = OpenSchedule();
        ASSERT_NE(window, nullptr);
        if (escape) {
            // The key as the window's accelerator table maps it.
            const wxAcceleratorTable* keys = window->GetAcceleratorTable();
            ASSERT_NE(keys, nullptr);
            wxKeyEvent key(wxEVT_KEY_DOWN);
            key.m_keyCode = WXK_ESCAPE;
            const int command = keys->GetCommand(key);
            ASSERT_NE(command, -1);
            // The toolkit sends a mapped key to the window as a menu command.
            wxCommandEvent event(wxEVT_MENU, command);
            event.SetEventObject(window);
            EXPECT_TRUE(window->HandleWindowEvent(event));
        } else {
            EXPECT_EQ(window->BtnClose->GetLabelText(), "Close");
            Click(window->BtnClose);
        }
        ProcessPending();
        EXPECT_FALSE(frame_->ScheduleWindow);
        EXPECT_EQ(CountWindowsTitled("Amortization Schedule"), 0);
        // The main window stays.
        EXPECT_TRUE(alive_);
        EXPECT_TRUE(dialogs_.seen.empty());
    }
}

TEST_F(ScheduleWindowTest, GoesWithTheMainWindow) {
    ASSERT_NE(OpenSchedule(), nullptr);
    frame_->Close(true);
    ProcessPending();
    EXPECT_FALSE(alive_);
    EXPECT_EQ(CountWindowsTitled("Amortization Schedule"), 0);
}

TEST_F(ScheduleWindowTest, PrintPreviewOpensAPreviewFrame) {
    ScheduleFrame* window = OpenSchedule();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->BtnPreview->GetLabelText(), "Print Preview...");
    Click(window->BtnPreview);
    ProcessPending();
    wxPreviewFrame* preview = nullptr;
    for (wxWindow* top : wxTopLevelWindows) {
        if (auto* frame = dynamic_cast<wxPreviewFrame*>(top)) {
            preview = frame;
        }
    }
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetParent(), window);
    EXPECT_TRUE(preview->IsShown());
    EXPECT_TRUE(preview->GetTitle().StartsWith("Amortization Schedule")) << preview->GetTitle();
    // A whole page in view, on the screen's work area: the page with its margins (the
    // area the canvas scrolls) no larger than the canvas, at a zoom a person reads (on the
    // 1280x1024 test screen an A4 page, 1,123 px high at 100 % and 96 px an inch, is whole
    // at 80 %; the frame asked at 650x500 showed half a page at its 70 %).
    const wxRect area = wxDisplay(0u).GetClientArea();
    EXPECT_TRUE(area.Contains(preview->GetRect()))
        << preview->GetSize().x << "x" << preview->GetSize().y;
    ASSERT_NE(preview->GetControlBar(), nullptr);
    wxPrintPreviewBase* shown = preview->GetControlBar()->GetPrintPreview();
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->GetCanvas(), nullptr);
    const wxSize page = shown->GetCanvas()->GetVirtualSize();
    const wxSize view = shown->GetCanvas()->GetClientSize();
    EXPECT_LE(page.x, view.x);
    EXPECT_LE(page.y, view.y);
    EXPECT_GE(shown->GetZoom(), 50);
    EXPECT_EQ(preview->GetControlBar()->GetZoomControl(), shown->GetZoom());
    std::printf("Preview %dx%d at %d %%, page and margins %dx%d in %dx%d\n", preview->GetSize().x,
                preview->GetSize().y, shown->GetZoom(), page.x, page.y, view.x, view.y);
    wxWeakRef<wxPreviewFrame> previewAlive(preview);
    preview->Close(true);
    ProcessPending();
    EXPECT_FALSE(previewAlive);
    EXPECT_TRUE(dialogs_.seen.empty());
}

TEST_F(ScheduleWindowTest, PrintAsksWithThePrintDialogAndCancellingPrintsNothing) {
    ScheduleFrame* window = OpenSchedule();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->BtnPrint->GetLabelText(), "Print...");
    dialogs_.reply = wxID_CANCEL;
    Click(window->BtnPrint);
    ProcessPending();
    ASSERT_EQ(dialogs_.seen.size(), 1u);
    EXPECT_TRUE(dialogs_.seen.front().isPrintDialog);
    EXPECT_FALSE(dialogs_.seen.front().isMessageBox);
}

} // namespace
