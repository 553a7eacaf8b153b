// The plan panel in a real frame: prepayments and rate changes added, updated and removed
// through its fields and buttons, the lists showing the entries as typed, the change
// callback, the entries round-tripped, and what a screen reader is told.
#include "accessible.h"
#include "paymentchoices.h"
#include "planpanel.h"
#include "planwhenfields.h"

#include "guitestsupport.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combo.h>
#include <wx/dataview.h>
#include <wx/datectrl.h>
#include <wx/frame.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace std::chrono;

// Entries printed readably when a test fails.
void PrintTo(const WhenEntry& when, std::ostream* out) {
    if (when.date) {
        *out << static_cast<int>(when.date->year()) << '-'
             << static_cast<unsigned>(when.date->month()) << '-'
             << static_cast<unsigned>(when.date->day());
    } else {
        *out << "payment " << when.payment;
    }
}

void PrintTo(const PrepaymentEntry& entry, std::ostream* out) {
    *out << '"' << entry.amount << "\" from ";
    PrintTo(entry.start, out);
    *out << " repeat " << static_cast<int>(entry.repeat) << " every " << entry.everyMonths;
    if (entry.end) {
        *out << " until ";
        PrintTo(*entry.end, out);
    }
}

void PrintTo(const RateChangeEntry& entry, std::ostream* out) {
    *out << '"' << entry.ratePercent << "\" from ";
    PrintTo(entry.from, out);
}

namespace {

WhenEntry AtPayment(int payment) {
    return {payment, std::nullopt};
}
WhenEntry OnDate(year_month_day date) {
    return {1, date};
}

// A date as the toolkit's date picker shows it (the lists show dates the same way).
wxString Shown(int day, wxDateTime::Month month, int year) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Picker");
    auto* picker = new wxDatePickerCtrl(
        frame, wxID_ANY, wxDateTime(static_cast<wxDateTime::wxDateTime_t>(day), month, year),
        wxDefaultPosition, wxDefaultSize, wxDP_DROPDOWN | wxDP_SHOWCENTURY);
    wxString text;
    const std::function<void(wxWindow*)> find = [&](wxWindow* window) {
        for (wxWindow* child : window->GetChildren()) {
            if (auto* field = dynamic_cast<wxTextCtrl*>(child)) {
                text = field->GetValue();
                return;
            }
            if (auto* combo = dynamic_cast<wxComboCtrl*>(child); combo && combo->GetTextCtrl()) {
                text = combo->GetTextCtrl()->GetValue();
                return;
            }
            find(child);
        }
    };
    find(picker);
    frame->Destroy();
    EXPECT_FALSE(text.empty()) << "the picker's text field is not found";
    return text;
}

class PlanPanelTest : public testing::Test {
protected:
    void SetUp() override {
        frame_ = new wxFrame(nullptr, wxID_ANY, "Plan");
        alive_ = frame_;
        panel_ = new PlanPanel(frame_);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(panel_, 1, wxEXPAND);
        frame_->SetSizer(sizer);
        frame_->SetClientSize(frame_->FromDIP(wxSize(460, 700)));
        panel_->SetOnChanged([this] { ++changes_; });
        frame_->Show();
        ProcessPending();
    }

    void TearDown() override {
        if (alive_) {
            alive_->Destroy();
        }
        ProcessPending();
    }

    // Selects the row as the user would: the list's own selection event included.
    static void SelectRow(wxDataViewListCtrl* list, int row) {
        list->SelectRow(static_cast<unsigned>(row));
        wxDataViewEvent event(wxEVT_DATAVIEW_SELECTION_CHANGED, list, list->RowToItem(row));
        list->HandleWindowEvent(event);
    }

    // Types a prepayment into the fields: start at a payment number.
    void TypePrepayment(const wxString& amount, int from, PrepaymentRepeat repeat) {
        panel_->TxtAmount->SetValue(amount);
        Choose(panel_->PrepaymentFrom->Kind, 0);
        panel_->PrepaymentFrom->Payment->SetValue(from);
        Choose(panel_->ChoiceRepeat, static_cast<int>(repeat));
    }

    void TypeRateChange(int from, const wxString& rate) {
        Choose(panel_->RateChangeFrom->Kind, 0);
        panel_->RateChangeFrom->Payment->SetValue(from);
        panel_->TxtRate->SetValue(rate);
    }

    static std::vector<std::string> Row(wxDataViewListCtrl* list, int row) {
        std::vector<std::string> texts;
        for (unsigned column = 0; column < list->GetColumnCount(); ++column) {
            texts.push_back(list->GetTextValue(static_cast<unsigned>(row), column).utf8_string());
        }
        return texts;
    }

    wxFrame* frame_ = nullptr;
    wxWeakRef<wxFrame> alive_;
    PlanPanel* panel_ = nullptr;
    int changes_ = 0;
};

TEST_F(PlanPanelTest, AddsAPrepaymentAsTyped) {
    TypePrepayment("10,000", 24, PrepaymentRepeat::Once);
    Click(panel_->BtnAddPrepayment);

    const std::vector<PrepaymentEntry> expected = {
        {"10,000", AtPayment(24), PrepaymentRepeat::Once, 1, std::nullopt}};
    EXPECT_EQ(panel_->GetPrepayments(), expected);
    EXPECT_EQ(changes_, 1);
    ASSERT_EQ(panel_->PrepaymentList->GetItemCount(), 1);
    EXPECT_EQ(Row(panel_->PrepaymentList, 0),
              (std::vector<std::string>{"10,000", "Payment 24", "Once", ""}));
    // The new entry is selected, ready to be updated or removed.
    EXPECT_EQ(panel_->PrepaymentList->GetSelectedRow(), 0);
    EXPECT_TRUE(panel_->BtnUpdatePrepayment->IsEnabled());
    EXPECT_TRUE(panel_->BtnRemovePrepayment->IsEnabled());
}

// A yearly bonus from a date until a date, and one every 3 months until a payment.
TEST_F(PlanPanelTest, AddsRepeatedPrepaymentsWithDatesAndEnds) {
    panel_->TxtAmount->SetValue("5000");
    Choose(panel_->PrepaymentFrom->Kind, 1);
    panel_->PrepaymentFrom->Date->SetValue(wxDateTime(15, wxDateTime::Dec, 2027));
    Choose(panel_->ChoiceRepeat, static_cast<int>(PrepaymentRepeat::EveryYear));
    panel_->ChkUntil->SetValue(true);
    Choose(panel_->PrepaymentUntil->Kind, 1);
    panel_->PrepaymentUntil->Date->SetValue(wxDateTime(31, wxDateTime::Dec, 2035));
    Click(panel_->BtnAddPrepayment);

    TypePrepayment("300", 7, PrepaymentRepeat::EveryNMonths);
    panel_->SpinEveryMonths->SetValue(3);
    panel_->ChkUntil->SetValue(true);
    Choose(panel_->PrepaymentUntil->Kind, 0);
    panel_->PrepaymentUntil->Payment->SetValue(120);
    Click(panel_->BtnAddPrepayment);

    const std::vector<PrepaymentEntry> expected = {
        {"5000", OnDate({2027y, December, 15d}), PrepaymentRepeat::EveryYear, 1,
         OnDate({2035y, December, 31d})},
        {"300", AtPayment(7), PrepaymentRepeat::EveryNMonths, 3, AtPayment(120)}};
    EXPECT_EQ(panel_->GetPrepayments(), expected);
    EXPECT_EQ(changes_, 2);
    ASSERT_EQ(panel_->PrepaymentList->GetItemCount(), 2);
    EXPECT_EQ(
        Row(panel_->PrepaymentList, 0),
        (std::vector<std::string>{"5000", Shown(15, wxDateTime::Dec, 2027).utf8_string(),
                                  "Every year", Shown(31, wxDateTime::Dec, 2035).utf8_string()}));
    EXPECT_EQ(Row(panel_->PrepaymentList, 1),
              (std::vector<std::string>{"300", "Payment 7", "Every 3 months", "Payment 120"}));
}

// Fields that mean nothing for the entry take no input, and what they hold is not read.
TEST_F(PlanPanelTest, FieldsTheRepetitionDoesNotUseTakeNoInput) {
    TypePrepayment("100", 1, PrepaymentRepeat::Once);
    panel_->SpinEveryMonths->SetValue(6);
    panel_->ChkUntil->SetValue(true);
    EXPECT_FALSE(panel_->SpinEveryMonths->IsEnabled());
    EXPECT_FALSE(panel_->ChkUntil->IsEnabled());
    EXPECT_FALSE(panel_->PrepaymentUntil->Kind->IsEnabled());
    EXPECT_EQ(panel_->PrepaymentFromFields(),
              (PrepaymentEntry{"100", AtPayment(1), PrepaymentRepeat::Once, 1, std::nullopt}));

    Choose(panel_->ChoiceRepeat, static_cast<int>(PrepaymentRepeat::EveryNMonths));
    EXPECT_TRUE(panel_->SpinEveryMonths->IsEnabled());
    EXPECT_TRUE(panel_->ChkUntil->IsEnabled());
    EXPECT_TRUE(panel_->PrepaymentUntil->Kind->IsEnabled());
    // The payment number or the picker, whichever the choice asks for, is shown.
    EXPECT_TRUE(panel_->PrepaymentFrom->Payment->IsShown());
    EXPECT_FALSE(panel_->PrepaymentFrom->Date->IsShown());
    Choose(panel_->PrepaymentFrom->Kind, 1);
    EXPECT_FALSE(panel_->PrepaymentFrom->Payment->IsShown());
    EXPECT_TRUE(panel_->PrepaymentFrom->Date->IsShown());
    // Nothing is selected: nothing to update or remove.
    EXPECT_FALSE(panel_->BtnUpdatePrepayment->IsEnabled());
    EXPECT_FALSE(panel_->BtnRemoveRateChange->IsEnabled());
    EXPECT_EQ(changes_, 0);
}

TEST_F(PlanPanelTest, SelectingAPrepaymentFillsTheFieldsAndUpdateReplacesIt) {
    panel_->SetEntries(
        {{"200", AtPayment(1), PrepaymentRepeat::EveryMonth, 1, AtPayment(60)},
         {"10,000", OnDate({2030y, June, 1d}), PrepaymentRepeat::Once, 1, std::nullopt}},
        {}, PrepaymentEffect::ShortenTerm);
    SelectRow(panel_->PrepaymentList, 0);
    EXPECT_EQ(panel_->TxtAmount->GetValue(), "200");
    EXPECT_EQ(panel_->ChoiceRepeat->GetSelection(), 1);
    EXPECT_TRUE(panel_->ChkUntil->GetValue());
    EXPECT_EQ(panel_->PrepaymentUntil->Payment->GetValue(), 60);

    panel_->TxtAmount->SetValue("250");
    panel_->PrepaymentUntil->Payment->SetValue(84);
    Click(panel_->BtnUpdatePrepayment);

    const std::vector<PrepaymentEntry> expected = {
        {"250", AtPayment(1), PrepaymentRepeat::EveryMonth, 1, AtPayment(84)},
        {"10,000", OnDate({2030y, June, 1d}), PrepaymentRepeat::Once, 1, std::nullopt}};
    EXPECT_EQ(panel_->GetPrepayments(), expected);
    EXPECT_EQ(changes_, 1);
    EXPECT_EQ(Row(panel_->PrepaymentList, 0),
              (std::vector<std::string>{"250", "Payment 1", "Every month", "Payment 84"}));
    EXPECT_EQ(panel_->PrepaymentList->GetSelectedRow(), 0);

    SelectRow(panel_->PrepaymentList, 1);
    EXPECT_EQ(panel_->TxtAmount->GetValue(), "10,000");
    EXPECT_EQ(panel_->PrepaymentFrom->Kind->GetSelection(), 1);
    EXPECT_EQ(panel_->PrepaymentFrom->Date->GetValue(), wxDateTime(1, wxDateTime::Jun, 2030));
    EXPECT_FALSE(panel_->ChkUntil->GetValue());
}

TEST_F(PlanPanelTest, RemoveTakesTheSelectedPrepaymentAndSelectsTheNext) {
    panel_->SetEntries({{"100", AtPayment(1), PrepaymentRepeat::Once, 1, std::nullopt},
                        {"200", AtPayment(2), PrepaymentRepeat::Once, 1, std::nullopt},
                        {"300", AtPayment(3), PrepaymentRepeat::Once, 1, std::nullopt}},
                       {}, PrepaymentEffect::ShortenTerm);
    SelectRow(panel_->PrepaymentList, 1);
    Click(panel_->BtnRemovePrepayment);
    EXPECT_EQ(changes_, 1);
    ASSERT_EQ(panel_->GetPrepayments().size(), 2u);
    EXPECT_EQ(panel_->GetPrepayments()[1].amount, "300");
    ASSERT_EQ(panel_->PrepaymentList->GetItemCount(), 2);
    EXPECT_EQ(Row(panel_->PrepaymentList, 1)[0], "300");
    // The next entry is selected and shown: Remove again takes it.
    EXPECT_EQ(panel_->PrepaymentList->GetSelectedRow(), 1);
    EXPECT_EQ(panel_->TxtAmount->GetValue(), "300");
    Click(panel_->BtnRemovePrepayment);
    Click(panel_->BtnRemovePrepayment);
    EXPECT_EQ(changes_, 3);
    EXPECT_TRUE(panel_->GetPrepayments().empty());
    EXPECT_EQ(panel_->PrepaymentList->GetItemCount(), 0);
    EXPECT_FALSE(panel_->BtnRemovePrepayment->IsEnabled());
    // With nothing selected, Remove and Update change nothing.
    Click(panel_->BtnRemovePrepayment);
    Click(panel_->BtnUpdatePrepayment);
    EXPECT_EQ(changes_, 3);
}

TEST_F(PlanPanelTest, AddsUpdatesAndRemovesRateChanges) {
    TypeRateChange(61, "6.5");
    Click(panel_->BtnAddRateChange);
    Choose(panel_->RateChangeFrom->Kind, 1);
    panel_->RateChangeFrom->Date->SetValue(wxDateTime(1, wxDateTime::Mar, 2034));
    panel_->TxtRate->SetValue("5.25 %");
    Click(panel_->BtnAddRateChange);
    EXPECT_EQ(changes_, 2);
    EXPECT_EQ(panel_->GetRateChanges(),
              (std::vector<RateChangeEntry>{{AtPayment(61), "6.5"},
                                            {OnDate({2034y, March, 1d}), "5.25 %"}}));
    ASSERT_EQ(panel_->RateChangeList->GetItemCount(), 2);
    EXPECT_EQ(Row(panel_->RateChangeList, 0), (std::vector<std::string>{"Payment 61", "6.5 %"}));
    EXPECT_EQ(Row(panel_->RateChangeList, 1),
              (std::vector<std::string>{Shown(1, wxDateTime::Mar, 2034).utf8_string(), "5.25 %"}));

    SelectRow(panel_->RateChangeList, 0);
    EXPECT_EQ(panel_->RateChangeFrom->Payment->GetValue(), 61);
    EXPECT_EQ(panel_->TxtRate->GetValue(), "6.5");
    panel_->RateChangeFrom->Payment->SetValue(49);
    panel_->TxtRate->SetValue("7");
    Click(panel_->BtnUpdateRateChange);
    EXPECT_EQ(changes_, 3);
    EXPECT_EQ(panel_->GetRateChanges()[0], (RateChangeEntry{AtPayment(49), "7"}));
    EXPECT_EQ(Row(panel_->RateChangeList, 0), (std::vector<std::string>{"Payment 49", "7 %"}));

    Click(panel_->BtnRemoveRateChange);
    EXPECT_EQ(changes_, 4);
    EXPECT_EQ(panel_->GetRateChanges(),
              (std::vector<RateChangeEntry>{{OnDate({2034y, March, 1d}), "5.25 %"}}));
    EXPECT_EQ(panel_->RateChangeList->GetItemCount(), 1);
    // The prepayments are untouched by all of it.
    EXPECT_TRUE(panel_->GetPrepayments().empty());
}

TEST_F(PlanPanelTest, TheEffectChoiceCallsBack) {
    EXPECT_EQ(panel_->GetEffect(), PrepaymentEffect::ShortenTerm);
    panel_->RbLowerPayment->SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON, panel_->RbLowerPayment->GetId());
    event.SetEventObject(panel_->RbLowerPayment);
    event.SetInt(1);
    panel_->RbLowerPayment->HandleWindowEvent(event);
    EXPECT_EQ(panel_->GetEffect(), PrepaymentEffect::LowerPayment);
    EXPECT_EQ(changes_, 1);
}

// What SetEntries is given comes back unchanged, no callback is made, and each entry read
// into the fields and written back with Update is the same entry: the fields hold all of it.
TEST_F(PlanPanelTest, EntriesRoundTrip) {
    const std::vector<PrepaymentEntry> prepayments = {
        {"200", AtPayment(1), PrepaymentRepeat::EveryMonth, 1, std::nullopt},
        {"1,500.50", OnDate({2028y, February, 29d}), PrepaymentRepeat::EveryYear, 1,
         OnDate({2040y, January, 31d})},
        {"75", AtPayment(13), PrepaymentRepeat::EveryNMonths, 6, AtPayment(1200)},
        {"", AtPayment(360), PrepaymentRepeat::Once, 1, std::nullopt},
    };
    const std::vector<RateChangeEntry> rateChanges = {
        {AtPayment(61), "6.5"}, {OnDate({2032y, December, 31d}), "-0.25"}, {AtPayment(2), ""}};
    panel_->SetEntries(prepayments, rateChanges, PrepaymentEffect::LowerPayment);
    EXPECT_EQ(changes_, 0);
    EXPECT_EQ(panel_->GetPrepayments(), prepayments);
    EXPECT_EQ(panel_->GetRateChanges(), rateChanges);
    EXPECT_EQ(panel_->GetEffect(), PrepaymentEffect::LowerPayment);
    EXPECT_EQ(panel_->PrepaymentList->GetItemCount(), 4);
    EXPECT_EQ(panel_->RateChangeList->GetItemCount(), 3);
    EXPECT_EQ(Row(panel_->PrepaymentList, 1)[1], Shown(29, wxDateTime::Feb, 2028).utf8_string());
    EXPECT_EQ(
        Row(panel_->RateChangeList, 1),
        (std::vector<std::string>{Shown(31, wxDateTime::Dec, 2032).utf8_string(), "-0.25 %"}));

    for (int row = 0; row < 4; ++row) {
        SelectRow(panel_->PrepaymentList, row);
        Click(panel_->BtnUpdatePrepayment);
    }
    for (int row = 0; row < 3; ++row) {
        SelectRow(panel_->RateChangeList, row);
        Click(panel_->BtnUpdateRateChange);
    }
    EXPECT_EQ(panel_->GetPrepayments(), prepayments);
    EXPECT_EQ(panel_->GetRateChanges(), rateChanges);

    // New entries replace the old ones.
    panel_->SetEntries({}, {{AtPayment(1), "3"}}, PrepaymentEffect::ShortenTerm);
    EXPECT_TRUE(panel_->GetPrepayments().empty());
    EXPECT_EQ(panel_->PrepaymentList->GetItemCount(), 0);
    EXPECT_EQ(panel_->RateChangeList->GetItemCount(), 1);
    EXPECT_EQ(panel_->GetEffect(), PrepaymentEffect::ShortenTerm);
    EXPECT_EQ(changes_, 7);
}

// An entry from a file whose date is no calendar date is listed as it is, not dropped.
TEST_F(PlanPanelTest, ADateThatIsNoCalendarDateIsListedAsItIs) {
    panel_->SetEntries(
        {{"100", OnDate({2030y, February, 30d}), PrepaymentRepeat::Once, 1, std::nullopt}}, {},
        PrepaymentEffect::ShortenTerm);
    EXPECT_EQ(Row(panel_->PrepaymentList, 0)[1], "2030-02-30");
    EXPECT_EQ(panel_->GetPrepayments()[0].start.date, (year_month_day{2030y, February, 30d}));
}

#ifdef __WXGTK__
// The keyboard goes from each list to its fields and buttons, in the order they are on
// screen, past the fields that take no input (a single payment has no interval, no end;
// nothing is selected to update or remove). Tab as GTK moves it: to the next widget of the
// window's focus chain.
TEST_F(PlanPanelTest, TabGoesThroughTheFieldsInTheirOrderOnScreen) {
    const std::vector<std::pair<wxWindow*, const char*>> path = {
        {panel_->PrepaymentList, "prepayment list"},
        {panel_->TxtAmount, "amount"},
        {panel_->PrepaymentFrom->Kind, "from: kind"},
        {panel_->PrepaymentFrom->Payment, "from: payment number"},
        {panel_->ChoiceRepeat, "repeat"},
        {panel_->BtnAddPrepayment, "add prepayment"},
        {panel_->RbShortenTerm, "keep the payment"},
        {panel_->RateChangeList, "rate change list"},
        {panel_->RateChangeFrom->Kind, "rate change from: kind"},
        {panel_->RateChangeFrom->Payment, "rate change from: payment number"},
        {panel_->TxtRate, "rate"},
        {panel_->BtnAddRateChange, "add rate change"},
    };
    auto* window = GTK_WINDOW(frame_->GetHandle());
    const auto hasFocus = [window](wxWindow* control) {
        GtkWidget* focus = gtk_window_get_focus(window);
        auto* widget = static_cast<GtkWidget*>(control->GetHandle());
        return focus != nullptr && (focus == widget || gtk_widget_is_ancestor(focus, widget));
    };
    path.front().first->SetFocus();
    ProcessPending();
    ASSERT_TRUE(hasFocus(path.front().first));
    for (std::size_t i = 1; i < path.size(); ++i) {
        g_signal_emit_by_name(window, "move-focus", GTK_DIR_TAB_FORWARD);
        ProcessPending();
        EXPECT_TRUE(hasFocus(path[i].first))
            << "after " << path[i - 1].second << " comes " << path[i].second;
    }
}
#endif

// The picker's dates and calendar dates convert both ways over four-digit years, leap
// days included; what one side cannot hold is nothing, never another date.
// A plan's payment numbers reach the end of the longest schedule of its frequency:
// 100 years, 1,200 monthly payments, 2,600 every two weeks, 5,200 weekly.
TEST_F(PlanPanelTest, PaymentNumbersReachTheLastPaymentOfTheFrequencyChosen) {
    const struct {
        int choice; // in the order the choice lists them
        int most;
    } cases[] = {{3, 5200}, {2, 2600}, {5, 5200}, {0, 1200}};
    for (const auto& c : cases) {
        Choose(panel_->PaidHow->ChoiceFrequency, c.choice);
        for (wxSpinCtrl* spin : {panel_->PrepaymentFrom->Payment, panel_->PrepaymentUntil->Payment,
                                 panel_->RateChangeFrom->Payment, panel_->SpinEveryMonths}) {
            EXPECT_EQ(spin->GetMin(), 1);
            EXPECT_EQ(spin->GetMax(), c.most) << c.choice;
        }
    }
    // A plan shown with its frequency fits its fields at once.
    panel_->SetPaidHow(PaymentFrequency::Biweekly, Compounding::SemiAnnual);
    EXPECT_EQ(panel_->RateChangeFrom->Payment->GetMax(), 2600);
    TypeRateChange(2600, "7");
    EXPECT_EQ(panel_->RateChangeFromFields().from.payment, 2600);
}

// A repetition steps through the payments (a year: a year's payments, 26 every two weeks),
// so for a loan paid otherwise than monthly the choices and the list say payments; the
// entries stay as they are, and back to monthly the words are months again.
TEST_F(PlanPanelTest, RepetitionsSayPaymentsForALoanNotPaidMonthly) {
    panel_->SetEntries({{"100", AtPayment(1), PrepaymentRepeat::EveryYear, 1, std::nullopt}}, {},
                       PrepaymentEffect::ShortenTerm);
    const struct {
        PaymentFrequency frequency;
        std::vector<std::string> choices;
        const char* listed;
        const char* spinName;
    } cases[] = {
        {PaymentFrequency::Biweekly,
         {"Once", "Every payment", "Every 26 payments", "Every N payments"},
         "Every 26 payments",
         "Payments between prepayments"},
        {PaymentFrequency::Weekly,
         {"Once", "Every payment", "Every 52 payments", "Every N payments"},
         "Every 52 payments",
         "Payments between prepayments"},
        {PaymentFrequency::Monthly,
         {"Once", "Every month", "Every year", "Every N months"},
         "Every year",
         "Months between prepayments"},
    };
    for (const auto& c : cases) {
        panel_->SetPaidHow(c.frequency, Compounding::WithPayments);
        std::vector<std::string> choices;
        for (unsigned i = 0; i < panel_->ChoiceRepeat->GetCount(); ++i) {
            choices.push_back(panel_->ChoiceRepeat->GetString(i).utf8_string());
        }
        EXPECT_EQ(choices, c.choices) << c.listed;
        EXPECT_EQ(Row(panel_->PrepaymentList, 0).at(2), c.listed);
        EXPECT_EQ(AccessibleName(*panel_->SpinEveryMonths).utf8_string(), c.spinName);
    }
    EXPECT_EQ(panel_->GetPrepayments().at(0).repeat, PrepaymentRepeat::EveryYear);
}

TEST(PlanPickerDates, ConvertBothWaysWithinFourDigitYears) {
    for (const year_month_day date :
         {year_month_day{2028y, February, 29d}, year_month_day{1y, January, 1d},
          year_month_day{9999y, December, 31d}, year_month_day{2027y, March, 31d}}) {
        const std::optional<wxDateTime> picker = PickerDate(date);
        ASSERT_TRUE(picker.has_value()) << static_cast<int>(date.year());
        EXPECT_EQ(picker->GetYear(), static_cast<int>(date.year()));
        EXPECT_EQ(static_cast<unsigned>(picker->GetMonth()) + 1,
                  static_cast<unsigned>(date.month()));
        EXPECT_EQ(picker->GetDay(), static_cast<unsigned>(date.day()));
        EXPECT_EQ(CalendarDate(*picker), date);
    }
    EXPECT_FALSE(PickerDate({2030y, February, 30d}).has_value());
    EXPECT_FALSE(PickerDate({2027y, February, 29d}).has_value());
    EXPECT_FALSE(PickerDate({0y, January, 1d}).has_value());
    EXPECT_FALSE(PickerDate({10000y, January, 1d}).has_value());
    EXPECT_FALSE(CalendarDate(wxDefaultDateTime).has_value());
    EXPECT_FALSE(CalendarDate(wxDateTime(1, wxDateTime::Jan, 10000)).has_value());
    // Beyond the picker's years the list still shows the date, as ISO 8601.
    EXPECT_EQ(WhenText(WhenEntry{1, year_month_day{12000y, January, 5d}}), "12000-01-05");
}

struct NamedControl {
    const char* name; // what a screen reader reads
    std::function<wxWindow*(PlanPanel&)> control;
    const char* label; // the text on screen that labels it ("": none)
};

void PrintTo(const NamedControl& c, std::ostream* out) {
    *out << c.name;
}

class PlanPanelNamesTest : public PlanPanelTest,
                           public testing::WithParamInterface<NamedControl> {};

// The names hold after the toolkit's own pairing of labels (redone at idle time, which the
// fixture lets run) and after a choice shows another item.
TEST_P(PlanPanelNamesTest, EachControlHasItsName) {
    const NamedControl& c = GetParam();
    wxWindow* control = c.control(*panel_);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(AccessibleName(*control).utf8_string(), c.name);
    EXPECT_EQ(AccessibleLabelOf(*control).utf8_string(), c.label);
    Choose(panel_->PrepaymentFrom->Kind, 1);
    Choose(panel_->ChoiceRepeat, 3);
    Choose(panel_->RateChangeFrom->Kind, 1);
    ProcessPending();
    EXPECT_EQ(AccessibleName(*control).utf8_string(), c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, PlanPanelNamesTest,
    testing::Values(
        NamedControl{"Prepayments", [](PlanPanel& p) { return p.PrepaymentList; }, ""},
        NamedControl{"Amount", [](PlanPanel& p) { return p.TxtAmount; }, "Amount"},
        NamedControl{"Start of prepayment", [](PlanPanel& p) { return p.PrepaymentFrom->Kind; },
                     ""},
        NamedControl{"Start of prepayment, payment number",
                     [](PlanPanel& p) { return p.PrepaymentFrom->Payment; }, ""},
        NamedControl{"Start of prepayment, date",
                     [](PlanPanel& p) { return p.PrepaymentFrom->Date; }, ""},
        NamedControl{"Repeat", [](PlanPanel& p) { return p.ChoiceRepeat; }, "Repeat"},
        NamedControl{"Months between prepayments", [](PlanPanel& p) { return p.SpinEveryMonths; },
                     ""},
        NamedControl{"Until", [](PlanPanel& p) { return p.ChkUntil; }, ""},
        NamedControl{"End of prepayments", [](PlanPanel& p) { return p.PrepaymentUntil->Kind; },
                     ""},
        NamedControl{"End of prepayments, payment number",
                     [](PlanPanel& p) { return p.PrepaymentUntil->Payment; }, ""},
        NamedControl{"End of prepayments, date",
                     [](PlanPanel& p) { return p.PrepaymentUntil->Date; }, ""},
        NamedControl{"Add prepayment", [](PlanPanel& p) { return p.BtnAddPrepayment; }, ""},
        NamedControl{"Remove prepayment", [](PlanPanel& p) { return p.BtnRemovePrepayment; }, ""},
        NamedControl{"Rate changes", [](PlanPanel& p) { return p.RateChangeList; }, ""},
        NamedControl{"Start of rate change", [](PlanPanel& p) { return p.RateChangeFrom->Kind; },
                     ""},
        NamedControl{"Start of rate change, payment number",
                     [](PlanPanel& p) { return p.RateChangeFrom->Payment; }, ""},
        NamedControl{"New annual rate (%)", [](PlanPanel& p) { return p.TxtRate; },
                     "New annual rate (%)"},
        NamedControl{"Update rate change", [](PlanPanel& p) { return p.BtnUpdateRateChange; }, ""}),
    [](const testing::TestParamInfo<NamedControl>& info) {
        wxString name = wxString::Format("%zu_%s", info.index, info.param.name);
        name.Replace(" ", "");
        name.Replace(",", "");
        name.Replace("(%)", "");
        return name.ToStdString();
    });

} // namespace
