// The schedule window with a loan plan: payment dates, prepayments and rate changes (set
// as a loan file sets them, and typed into the Plan panel) change the summary, the table
// and the chart; calendar-year rows; the dates in the exported CSV; the plan's part of a
// loan file in and out of the window.
//
// The loan is the main window's first one: 100000.00 at 6 % over 60 months, 1933.28 a
// month, paid from March 1, 2027. Expected amounts come from the exact-fraction reference,
// tests/schedule/reference_schedule.py --plan (the plan's JSON is given with each case);
// dates are counted by hand.
#include "accessible.h"
#include "chartdata.h"
#include "notesdialog.h"
#include "planpanel.h"
#include "planwhenfields.h"
#include "schedulechart.h"
#include "schedulecsv.h"
#include "scheduletable.h"

#include "schedulewindowtest.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dataview.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace std::chrono;

constexpr year_month_day FirstPayment = 2027y / March / 1;

// The first payment and the plan's entries on top of the window's own fields.
LoanDocument PlanDocument(ScheduleFrame* window, std::vector<PrepaymentEntry> prepayments,
                          std::vector<RateChangeEntry> rateChanges, PrepaymentEffect effect) {
    LoanDocument doc;
    window->GetPlanEntries(doc);
    doc.firstPayment = FirstPayment;
    doc.prepayments = std::move(prepayments);
    doc.rateChanges = std::move(rateChanges);
    doc.effect = effect;
    return doc;
}

struct RowCheck {
    unsigned row; // from 0
    const char* date;
    const char* payment;
    const char* extra;
    const char* balance;
};

struct PlanCase {
    const char* name;
    std::vector<PrepaymentEntry> prepayments;
    std::vector<RateChangeEntry> rateChanges;
    PrepaymentEffect effect;
    int payments;
    const char* totalInterest;
    const char* paidOffIn;
    const char* saving;
    RowCheck row;
    std::vector<ChartMark> marks;
};

void PrintTo(const PlanCase& c, std::ostream* out) {
    *out << c.name;
}

class SchedulePlanTest : public ScheduleWindowTest, public testing::WithParamInterface<PlanCase> {};

TEST_P(SchedulePlanTest, ThePlanChangesSummaryTableAndChart) {
    const PlanCase& c = GetParam();
    ScheduleFrame* window = OpenSchedule();
    ASSERT_NE(window, nullptr);
    window->SetPlanEntries(PlanDocument(window, c.prepayments, c.rateChanges, c.effect));

    EXPECT_EQ(Summary(window, Payments), wxString::Format("%d", c.payments));
    EXPECT_EQ(Summary(window, TotalInterest), c.totalInterest);
    EXPECT_EQ(Summary(window, PaidOffIn), c.paidOffIn);
    EXPECT_EQ(Unwrapped(window->LblSaving), c.saving);
    EXPECT_EQ(window->LblExtrasNote->GetLabel(), "");

    ASSERT_EQ(window->Table->RowCount(), static_cast<unsigned>(c.payments));
    EXPECT_EQ(window->Table->CellText(c.row.row, 0), wxString::Format("%u", c.row.row + 1));
    EXPECT_EQ(window->Table->CellText(c.row.row, 1), c.row.date);
    EXPECT_EQ(window->Table->CellText(c.row.row, 2), c.row.payment);
    EXPECT_EQ(window->Table->CellText(c.row.row, 5), c.row.extra);
    EXPECT_EQ(window->Table->CellText(c.row.row, 7), c.row.balance);
    EXPECT_EQ(window->Table->CellText(c.payments - 1, 7), "0.00");

    const ChartData& chart = window->Chart->GetData();
    EXPECT_EQ(chart.balance.size(), static_cast<size_t>(c.payments) + 1);
    EXPECT_EQ(chart.firstPayment, FirstPayment);
    // The plain loan (its rate changes kept) beside it when the prepayments change it.
    EXPECT_EQ(chart.plainBalance.empty(), *c.saving == '\0');
    ASSERT_EQ(chart.marks.size(), c.marks.size());
    for (size_t i = 0; i < c.marks.size(); ++i) {
        EXPECT_EQ(chart.marks[i].month, c.marks[i].month) << "mark " << i;
        EXPECT_EQ(chart.marks[i].kind, c.marks[i].kind) << "mark " << i;
    }
    // The printed document lists the plan above the tables.
    const wxString document = window->DocumentHtml();
    EXPECT_LT(document.find("<h3>Plan</h3>"), document.find("<h3>Yearly schedule</h3>"));
    EXPECT_TRUE(document.Contains("<td>First payment</td><td>03/01/2027</td>"));
    EXPECT_TRUE(dialogs_.seen.empty());
}

PrepaymentEntry Entry(const char* amount, WhenEntry start, PrepaymentRepeat repeat) {
    return {amount, start, repeat, 1, std::nullopt};
}

constexpr ChartMarkKind Lump = ChartMarkKind::LumpSum;
constexpr ChartMarkKind Rate = ChartMarkKind::RateChange;

INSTANTIATE_TEST_SUITE_P(
    Plans, SchedulePlanTest,
    testing::Values(
        // {} : the booked loan, dated.
        PlanCase{"NoPlan",
                 {},
                 {},
                 PrepaymentEffect::ShortenTerm,
                 60,
                 "15,996.84",
                 "February 2032",
                 "",
                 {11, "02/01/2028", "1,933.28", "0.00", "82,319.69"},
                 {}},
        // {"prepayments":[{"amount":100000,"start":10,"repeat":"year"}]}: 1000.00 each
        // December from 2027; the last one, in payment 58, is not needed.
        PlanCase{"YearlyPrepayment",
                 {Entry("1000", {10, {}}, PrepaymentRepeat::EveryYear)},
                 {},
                 PrepaymentEffect::ShortenTerm,
                 58,
                 "15,311.99",
                 "December 2031",
                 "Extras save 2 months and 684.85 in interest.",
                 {9, "12/01/2027", "1,933.28", "1,000.00", "84,340.38"},
                 {{10, Lump}, {22, Lump}, {34, Lump}, {46, Lump}}},
        // {"rates":[{"from":25,"rate":"0.075"}]}: from March 2029 the payment repays the
        // balance over the 36 months left at 7.5 %.
        PlanCase{"RateChange",
                 {},
                 {{{25, {}}, "7.5"}},
                 PrepaymentEffect::ShortenTerm,
                 60,
                 "17,562.25",
                 "February 2032",
                 "",
                 {24, "03/01/2029", "1,976.77", "0.00", "61,969.30"},
                 {{25, Rate}}},
        // {"effect":"lower","prepayments":[{"amount":1000000,"start":"2028-01-15",
        // "repeat":"once"}],"rates":[{"from":"2029-03-01","rate":"0.075"}]}: the lump sum
        // falls on payment 12 (February 1, 2028), the payment is recast from payment 13
        // and again at the rate change; against the rate change alone (17562.25).
        PlanCase{"RecastAndRateChange",
                 {Entry("10,000", {1, 2028y / January / 15}, PrepaymentRepeat::Once)},
                 {{{1, 2029y / March / 1}, "7.5"}},
                 PrepaymentEffect::LowerPayment,
                 60,
                 "16,099.30",
                 "February 2032",
                 "Extras lower the payment to 1,736.63 from payment 25 (1,976.77 without them) "
                 "and save 1,462.95 in interest.",
                 {12, "03/01/2028", "1,698.43", "0.00", "70,982.86"},
                 {{12, Lump}, {25, Rate}}}),
    [](const testing::TestParamInfo<PlanCase>& info) { return std::string(info.param.name); });

// Selects the list's row as the user would: the list's own selection event included.
void SelectRow(wxDataViewListCtrl* list, int row) {
    list->SelectRow(static_cast<unsigned>(row));
    wxDataViewEvent event(wxEVT_DATAVIEW_SELECTION_CHANGED, list, list->RowToItem(row));
    list->HandleWindowEvent(event);
}

// Through the Plan panel's fields and buttons, as a person edits the plan: each change
// shows in the summary, the table and the chart at once, and calls the window's hook.
TEST_F(ScheduleWindowTest, AddingAndRemovingEntriesInThePlanPanel) {
    ScheduleFrame* window = OpenSchedule();
    ASSERT_NE(window, nullptr);
    PickFirstPayment(window, FirstPayment);
    int changes = 0;
    window->SetOnChanged([&changes] { ++changes; });
    PlanPanel* plan = window->Plan;
    const wxString plainInterest = Summary(window, TotalInterest);
    EXPECT_EQ(plainInterest, "15,996.84");

    // 10000 once with payment 12, then 7.5 % from payment 25.
    plan->TxtAmount->SetValue("10000");
    Choose(plan->PrepaymentFrom->Kind, 0);
    plan->PrepaymentFrom->Payment->SetValue(12);
    Choose(plan->ChoiceRepeat, static_cast<int>(PrepaymentRepeat::Once));
    Click(plan->BtnAddPrepayment);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(window->Table->CellText(11, 5), "10,000.00");
    EXPECT_TRUE(Unwrapped(window->LblSaving).StartsWith("Extras save "))
        << window->LblSaving->GetLabel();
    EXPECT_EQ(window->Chart->GetData().marks.size(), 1u);

    Choose(plan->RateChangeFrom->Kind, 0);
    plan->RateChangeFrom->Payment->SetValue(25);
    plan->TxtRate->SetValue("7.5");
    Click(plan->BtnAddRateChange);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(window->Chart->GetData().marks.size(), 2u);
    EXPECT_EQ(window->Table->CellText(24, 1), "03/01/2029");

    // The lump sum removed: the rate change alone, nothing to compare with.
    SelectRow(plan->PrepaymentList, 0);
    Click(plan->BtnRemovePrepayment);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(Summary(window, TotalInterest), "17,562.25");
    EXPECT_EQ(Unwrapped(window->LblSaving), "");
    EXPECT_EQ(window->Table->CellText(11, 5), "0.00");
    EXPECT_EQ(window->Table->CellText(24, 2), "1,976.77");
    ASSERT_EQ(window->Chart->GetData().marks.size(), 1u);
    EXPECT_EQ(window->Chart->GetData().marks[0].kind, ChartMarkKind::RateChange);

    // And the rate change: the plain loan again, in every part of the window.
    SelectRow(plan->RateChangeList, 0);
    Click(plan->BtnRemoveRateChange);
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(Summary(window, TotalInterest), plainInterest);
    EXPECT_EQ(window->Table->CellText(24, 2), "1,933.28");
    EXPECT_TRUE(window->Chart->GetData().marks.empty());
    EXPECT_TRUE(window->Chart->GetData().plainBalance.empty());
    EXPECT_TRUE(dialogs_.seen.empty());
}

// What a prepayment does, chosen in the panel: the same lump sum recasts the payment.
TEST_F(ScheduleWindowTest, ChoosingTheRecastLowersThePayment) {
    ScheduleFrame* window = OpenSchedule();
    ASSERT_NE(window, nullptr);
    window->SetPlanEntries(PlanDocument(window, {Entry("10000", {12, {}}, PrepaymentRepeat::Once)},
                                        {}, PrepaymentEffect::ShortenTerm));
    EXPECT_LT(window->Table->RowCount(), 60u);
    PlanPanel* plan = window->Plan;
    plan->RbLowerPayment->SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON, plan->RbLowerPayment->GetId());
    event.SetInt(1);
    event.SetEventObject(plan->RbLowerPayment);
    plan->RbLowerPayment->HandleWindowEvent(event);
    // {"effect":"lower","prepayments":[{"amount":1000000,"start":12,"repeat":"once"}]}
    EXPECT_EQ(window->Table->RowCount(), 60u);
    EXPECT_EQ(window->Table->CellText(12, 2), "1,698.43");
    EXPECT_EQ(Unwrapped(window->LblSaving),
              "Extras lower the payment to 1,698.43 from payment 13 (1,933.28 without them) and "
              "save 1,272.85 in interest.");
    EXPECT_TRUE(window->DocumentHtml().Contains("<td>After a prepayment</td><td>the term stays and "
                                                "the payment is recomputed (recast)</td>"));
}

TEST_F(ScheduleWindowTest, CalendarYearRowsAddUpEachYearsPayments) {
    ScheduleFrame* window = OpenSchedule();
    ASSERT_NE(window, nullptr);
    PickFirstPayment(window, FirstPayment);
    ChooseRows(window->RbCalendar);
    EXPECT_EQ(window->Table->GetColumn(0)->GetTitle(), "Year");
    EXPECT_EQ(window->Table->GetColumn(1)->GetTitle(), "Last payment");
    // March 2027 to February 2032: 10 payments in 2027, 12 in each of 2028 to 2031, 2 in
    // 2032 (sums of the reference's months).
    ASSERT_EQ(window->Table->RowCount(), 6u);
    const char* const expected[][8] = {
        {"2027", "12/01/2027", "19,332.80", "14,659.62", "4,673.18", "0.00", "4,673.18",
         "85,340.38"},
        {"2028", "12/01/2028", "23,199.36", "18,584.49", "4,614.87", "0.00", "9,288.05",
         "66,755.89"},
        {"2032", "02/01/2032", "3,866.60", "3,837.79", "28.81", "0.00", "15,996.84", "0.00"},
    };
    for (const unsigned row : {0u, 1u, 5u}) {
        const auto& cells = expected[row == 5 ? 2 : row];
        for (unsigned column = 0; column < 8; ++column) {
            EXPECT_EQ(window->Table->CellText(row, column), cells[column])
                << "row " << row << ", column " << column;
        }
    }
    // Loan years start with the first payment: five of them.
    ChooseRows(window->RbYearly);
    EXPECT_EQ(window->Table->RowCount(), 5u);
    EXPECT_EQ(window->Table->CellText(0, 1), "02/01/2028");
    // The printed document follows the calendar years when they are shown.
    ChooseRows(window->RbCalendar);
    EXPECT_TRUE(window->DocumentHtml().Contains("<h3>Schedule by calendar year</h3>"));
}

// The rows of read_csv.py's reading: "period date cents...".
std::vector<std::string> ReadBack(const wxString& path) {
    const std::string command =
        std::string(OSTREL_PYTHON) + " " + OSTREL_READ_CSV + " '" + path.utf8_string() + "'";
    std::vector<std::string> lines;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
            std::string line(buffer);
            if (!line.empty() && line.back() == '\n') {
                line.pop_back();
            }
            lines.push_back(line);
        }
        if (pclose(pipe) != 0) {
            ADD_FAILURE() << "the csv module refused " << path;
        }
    }
    return lines;
}

// A loan file may hold 1,000 prepayments and 1,200 rate changes that all do nothing: the
// page says the first few and how many more (2,200 notes, one an entry, counted by hand:
// every prepayment of 0 and every rate change after the loan's last payment in January
// 2032), and the list of them all opens from its button, one note a row.
TEST_F(ScheduleWindowTest, ThousandsOfEntriesThatDoNothingAreCountedAndListed) {
    ScheduleFrame* window = OpenSchedule();
    ASSERT_NE(window, nullptr);
    std::vector<PrepaymentEntry> prepayments(1000, Entry("0", {1, {}}, PrepaymentRepeat::Once));
    std::vector<RateChangeEntry> rateChanges;
    for (int i = 0; i < 1200; ++i) {
        const year_month_day from{2040y / January / 1d + months{i}};
        rateChanges.push_back({{0, from}, "5"});
    }
    window->SetPlanEntries(
        PlanDocument(window, prepayments, rateChanges, PrepaymentEffect::ShortenTerm));
    ProcessPending();

    // The plain loan's 60 payments.
    EXPECT_EQ(Summary(window, Payments), "60");
    const wxString note = Unwrapped(window->LblExtrasNote);
    EXPECT_TRUE(note.StartsWith("The prepayment of 0.00 from payment 1 has")) << note;
    EXPECT_TRUE(note.Contains("has an amount of 0.00 or less: not made.")) << note;
    EXPECT_TRUE(note.EndsWith("And 2197 more notes: Show All Notes lists them.")) << note;
    EXPECT_LT(note.length(), 1000u);
    ASSERT_TRUE(window->BtnAllNotes->IsShown());

    Click(window->BtnAllNotes);
    ProcessPending();
    ASSERT_NE(window->NotesWindow, nullptr);
    EXPECT_TRUE(window->NotesWindow->IsShown());
    wxDataViewListCtrl* list = window->NotesWindow->List;
    ASSERT_EQ(list->GetItemCount(), 2200u);
    EXPECT_TRUE(list->GetTextValue(0, 0).Contains("has an amount of 0.00 or less"));
    EXPECT_TRUE(list->GetTextValue(2199, 0).StartsWith("The rate change to 5"))
        << list->GetTextValue(2199, 0);
    EXPECT_TRUE(list->GetTextValue(2199, 0).Contains("comes after the last payment"));
    // Escape closes it; the notes are all said again once the plan has only a few.
    window->NotesWindow->Close();
    EXPECT_FALSE(window->NotesWindow->IsShown());
    window->SetPlanEntries(
        PlanDocument(window, {prepayments[0]}, {}, PrepaymentEffect::ShortenTerm));
    EXPECT_TRUE(
        Unwrapped(window->LblExtrasNote).EndsWith("has an amount of 0.00 or less: not made."));
    EXPECT_FALSE(window->BtnAllNotes->IsShown());
}

TEST_F(ScheduleWindowTest, ExportedCsvHasTheDatesInIsoForm) {
    ScheduleFrame* window = OpenSchedule();
    ASSERT_NE(window, nullptr);
    // From January 31: the month's last day where the 31st does not exist, February 29 in
    // 2028.
    PickFirstPayment(window, 2027y / January / 31);
    savePath_ = Folder() + "/dated.csv";
    Click(window->BtnExport);
    const std::vector<std::string> lines = ReadBack(savePath_);
    ASSERT_EQ(lines.size(), 61u);
    EXPECT_EQ(lines[0], "Month|Date|Payment|Principal|Interest|Extra|Total Interest|Balance");
    EXPECT_EQ(lines[1].substr(0, 20), "1 2027-01-31 193328 ");
    EXPECT_EQ(lines[2].substr(0, 20), "2 2027-02-28 193328 ");
    EXPECT_EQ(lines[14].substr(0, 21), "14 2028-02-29 193328 ");
    EXPECT_EQ(lines[60].substr(0, 14), "60 2031-12-31 ");
}

TEST_F(ScheduleWindowTest, PlanEntriesGoInAndOutAsTypedAndOnlyTheUserCallsTheHook) {
    ScheduleFrame* window = OpenSchedule();
    ASSERT_NE(window, nullptr);
    int changes = 0;
    window->SetOnChanged([&changes] { ++changes; });
    LoanDocument doc;
    doc.extraMonthly = "200";
    doc.oneOff = "5,000";
    doc.oneOffMonth = "7";
    doc.firstPayment = 2030y / June / 30;
    doc.prepayments = {
        {"1000", {12, {}}, PrepaymentRepeat::EveryNMonths, 6, WhenEntry{0, 2035y / December / 31}},
        {"not an amount", {1, {}}, PrepaymentRepeat::Once, 1, std::nullopt}};
    doc.rateChanges = {{{0, 2032y / July / 1}, "6.25"}};
    doc.effect = PrepaymentEffect::LowerPayment;
    window->SetPlanEntries(doc);
    EXPECT_EQ(changes, 0);
    LoanDocument back;
    window->GetPlanEntries(back);
    EXPECT_EQ(back.extraMonthly, doc.extraMonthly);
    EXPECT_EQ(back.oneOff, doc.oneOff);
    EXPECT_EQ(back.oneOffMonth, doc.oneOffMonth);
    EXPECT_EQ(back.firstPayment, doc.firstPayment);
    EXPECT_EQ(back.prepayments, doc.prepayments);
    EXPECT_EQ(back.rateChanges, doc.rateChanges);
    EXPECT_EQ(back.effect, doc.effect);
    // What cannot be read is said under the fields.
    EXPECT_TRUE(window->LblExtrasNote->GetLabel().Contains("Prepayment 2"))
        << window->LblExtrasNote->GetLabel();
    EXPECT_EQ(window->Table->CellText(0, 1), "06/30/2030");

    // The person's changes call the hook: typing an extra, picking a day.
    window->TxtExtraMonthly->SetValue("300");
    EXPECT_EQ(changes, 1);
    PickFirstPayment(window, FirstPayment);
    EXPECT_EQ(changes, 2);
    // The row view is not part of the loan file.
    ChooseRows(window->RbYearly);
    EXPECT_EQ(changes, 2);

    // A document without a date is scheduled from the default, the first of next month, and
    // so is one outside the document's years (the note says so); the picker shows that day,
    // and the document keeps what it had. On the last day of a year, next month is January
    // of the next year.
    const ScopedToday today{2027y / December / 31};
    const year_month_day nextMonth = 2028y / January / 1;
    doc.firstPayment.reset();
    window->SetPlanEntries(doc);
    window->GetPlanEntries(back);
    EXPECT_EQ(back.firstPayment, std::nullopt);
    EXPECT_EQ(FromWxDate(window->DateFirstPayment->GetValue()), nextMonth);
    EXPECT_EQ(window->GetPlan().firstPayment, nextMonth);
    EXPECT_FALSE(window->LblExtrasNote->GetLabel().Contains("first payment date"));
    doc.firstPayment = 1850y / January / 1;
    window->SetPlanEntries(doc);
    window->GetPlanEntries(back);
    EXPECT_EQ(back.firstPayment, doc.firstPayment);
    EXPECT_EQ(FromWxDate(window->DateFirstPayment->GetValue()), nextMonth);
    EXPECT_EQ(window->GetPlan().firstPayment, nextMonth);
    EXPECT_TRUE(Unwrapped(window->LblExtrasNote).Contains("The first payment date is not a day"))
        << window->LblExtrasNote->GetLabel();
    // A date of the document's last years, beyond what the picker offered before, is shown
    // and scheduled as it is.
    doc.firstPayment = 2250y / March / 1;
    window->SetPlanEntries(doc);
    window->GetPlanEntries(back);
    EXPECT_EQ(back.firstPayment, doc.firstPayment);
    EXPECT_EQ(FromWxDate(window->DateFirstPayment->GetValue()), *doc.firstPayment);
    EXPECT_EQ(window->GetPlan().firstPayment, *doc.firstPayment);
}

} // namespace

namespace {

// The choice with this accessible name among the window's descendants (its label, a static
// text, has the same name), or nullptr.
wxChoice* FindChoiceByAccessibleName(wxWindow* window, const wxString& name) {
    for (wxWindow* child : window->GetChildren()) {
        auto* choice = dynamic_cast<wxChoice*>(child);
        if (choice != nullptr && AccessibleName(*child) == name) {
            return choice;
        }
        if (wxChoice* found = FindChoiceByAccessibleName(child, name)) {
            return found;
        }
    }
    return nullptr;
}

using ScheduleFrequencyTest = ScheduleWindowTest;

// The Plan page's "Payment frequency" and "Compounding" choices, found by their accessible
// names. 100,000.00 at 6 % over 60 months is 1,933.28 a month; accelerated biweekly,
// 966.64 every 14 days from March 1, 2027 repays it in 119 payments, the last of 326.40 on
// 09/08/2031; compounded semi-annually the payment is 964.93 (reference_schedule.py --plan
// '{"principal": 10000000, "rate": "0.06", "payment": 193328, "months": 60, "first":
// "2027-03-01", "frequency": "accelerated-biweekly", "compounding": "semiannual"}').
TEST_F(ScheduleFrequencyTest, TheFrequencyAndCompoundingChoicesChangeTheSchedule) {
    ScheduleFrame* window = OpenSchedule();
    ASSERT_NE(window, nullptr);
    window->SetPlanEntries(PlanDocument(window, {}, {}, PrepaymentEffect::ShortenTerm));
    wxChoice* frequency = FindChoiceByAccessibleName(window, "Payment frequency");
    wxChoice* compounding = FindChoiceByAccessibleName(window, "Compounding");
    ASSERT_NE(frequency, nullptr);
    ASSERT_NE(compounding, nullptr);
    EXPECT_EQ(frequency->GetStringSelection(), "Monthly, 12 a year");
    EXPECT_EQ(window->Table->RowCount(), 60u);

    Choose(frequency, frequency->FindString("Accelerated biweekly, 26 a year"));
    EXPECT_EQ(Summary(window, Payments), "119");
    ASSERT_EQ(window->Table->RowCount(), 119u);
    EXPECT_EQ(window->Table->CellText(1, 1), "03/15/2027");
    EXPECT_EQ(window->Table->CellText(1, 2), "966.64");
    EXPECT_EQ(window->Table->CellText(118, 1), "09/08/2031");
    EXPECT_EQ(window->Table->CellText(118, 2), "326.40");

    Choose(compounding, compounding->FindString("Semi-annually (Canada)"));
    EXPECT_EQ(window->Table->CellText(0, 2), "964.93");
    EXPECT_EQ(window->Table->CellText(118, 2), "324.15");

    // The document (and so the loan file) keeps both choices, and a document sets them.
    LoanDocument doc;
    window->GetPlanEntries(doc);
    EXPECT_EQ(doc.frequency, PaymentFrequency::AcceleratedBiweekly);
    EXPECT_EQ(doc.compounding, Compounding::SemiAnnual);
    doc.frequency = PaymentFrequency::Monthly;
    doc.compounding = Compounding::WithPayments;
    window->SetPlanEntries(doc);
    EXPECT_EQ(frequency->GetSelection(), 0);
    EXPECT_EQ(compounding->GetSelection(), 0);
    EXPECT_EQ(window->Table->RowCount(), 60u);
    EXPECT_TRUE(dialogs_.seen.empty());
}

} // namespace
