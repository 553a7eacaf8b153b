// What a screen reader is told about the real windows, read back from the toolkit's
// accessibility objects (on GTK, ATK: what the desktop's accessibility interface hands to
// screen readers). The end-to-end test accessibility_end_to_end.py reads the same through
// that interface from the running program.
#include "accessible.h"
#include "chartdescription.h"
#include "frmmain.h"
#include "schedulechart.h"
#include "scheduleframe.h"
#include "scheduletable.h"

#include "mainwindowtest.h"

#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combo.h>
#include <wx/dataview.h>
#include <wx/datectrl.h>
#include <wx/html/htmlwin.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <chrono>
#include <functional>
#include <ostream>

namespace {

class MainWindowAccessibilityTest : public MainWindowTest {
protected:
    MainWindowAccessibilityTest() : MainWindowTest(wxID_OK) {}
};

struct NamedControl {
    const char* name; // what is read: the visible label's or button's text
    std::function<wxWindow*(FrmMain&)> control;
    bool labelled; // whether a static text on screen labels it
};

void PrintTo(const NamedControl& c, std::ostream* out) {
    *out << c.name;
}

class MainWindowNamesTest : public MainWindowAccessibilityTest,
                            public testing::WithParamInterface<NamedControl> {};

// The toolkit's own pairing (a static text labels the control created right after it)
// named the Months field "Years" and left the Years field without a name. The pairing is
// redone at idle time, which the fixture has let run.
TEST_P(MainWindowNamesTest, EachControlIsNamedByItsOwnLabel) {
    const NamedControl& c = GetParam();
    wxWindow* control = c.control(*frame_);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(AccessibleName(*control).utf8_string(), c.name);
    EXPECT_EQ(AccessibleLabelOf(*control).utf8_string(), c.labelled ? c.name : "");
    // The case field is named again after another case is chosen (a combo box would
    // otherwise be named by its selected item).
    ChooseCase(2);
    EXPECT_EQ(AccessibleName(*control).utf8_string(), c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, MainWindowNamesTest,
    testing::Values(NamedControl{"Case", [](FrmMain& f) { return f.ChoiceCase; }, true},
                    NamedControl{"Monthly Payment", [](FrmMain& f) { return f.TxtPayment; }, true},
                    NamedControl{"Loan Amount", [](FrmMain& f) { return f.TxtLoanAmount; }, true},
                    NamedControl{"Annual Interest Rate", [](FrmMain& f) { return f.TxtRate; },
                                 true},
                    NamedControl{"Months", [](FrmMain& f) { return f.TxtMonths; }, true},
                    NamedControl{"Years", [](FrmMain& f) { return f.TxtYears; }, true},
                    NamedControl{"Results", [](FrmMain& f) { return f.HtmlWindow1; }, true},
                    NamedControl{"Calculate", [](FrmMain& f) { return f.BtnCalc; }, false},
                    NamedControl{"Help", [](FrmMain& f) { return f.BtnHelp; }, false}),
    [](const testing::TestParamInfo<NamedControl>& info) {
        wxString name(info.param.name);
        name.Replace(" ", "");
        return name.ToStdString();
    });

// The names are given without changing what the window shows.
TEST_F(MainWindowAccessibilityTest, TheLabelsOnScreenStayAsTheyWere) {
    EXPECT_EQ(frame_->LblMonths->GetLabel(), "Months");
    EXPECT_EQ(frame_->LblYears->GetLabel(), "Years");
    EXPECT_EQ(frame_->TxtMonths->GetValue(), "60");
    EXPECT_EQ(frame_->TxtYears->GetValue(), "5");
    EXPECT_EQ(frame_->HtmlWindow1->GetName(), "ID_HTMLWINDOW1");
}

// The report is text in a pane that draws itself: its words reach a screen reader as the
// pane's description, and follow each new report.
TEST_F(MainWindowAccessibilityTest, TheResultsPaneDescribesTheReportShown) {
    EXPECT_EQ(AccessibleDescription(*frame_->HtmlWindow1), "");
    Click(frame_->BtnCalc);
    const wxString first = AccessibleDescription(*frame_->HtmlWindow1);
    // 100000 at 6 % over 60 months: 100000*0.005/(1-1.005^-60) = 1933.28 a month.
    EXPECT_TRUE(first.Contains("1933.28")) << first;
    EXPECT_EQ(first, frame_->HtmlWindow1->ToText());

    frame_->TxtMonths->SetValue("120");
    Click(frame_->BtnCalc);
    // 100000*0.005/(1-1.005^-120) = 1110.2050 (Python decimal, 50 digits)
    const wxString second = AccessibleDescription(*frame_->HtmlWindow1);
    EXPECT_TRUE(second.Contains("1110.21")) << second;
    EXPECT_FALSE(second.Contains("1933.28")) << second;
}

// The schedule window of the main window's first loan: 100000 at 6 % over 60 months.
// Expected amounts from tests/schedule/reference_schedule.py (exact fractions):
//   python3 reference_schedule.py 10000000 0.06 193328 60 [20000]
// summed by twelve months.
class ScheduleWindowAccessibilityTest : public MainWindowAccessibilityTest {
protected:
    ScheduleFrame* OpenSchedule() {
        const int id = frame_->GetMenuBar()->FindMenuItem("File", "Amortization Schedule...");
        EXPECT_TRUE(frame_->ProcessCommand(id));
        ProcessPending();
        return frame_->ScheduleWindow;
    }
};

TEST_F(ScheduleWindowAccessibilityTest, ExtraPaymentFieldsAreNamedByTheirLabels) {
    ScheduleFrame* window = OpenSchedule();
    ASSERT_NE(window, nullptr);
    // The date picker's text field, which takes the keyboard (inside its combo control).
    wxWindow* dateEntry = nullptr;
    for (wxWindow* child : window->DateFirstPayment->GetChildren()) {
        if (auto* combo = dynamic_cast<wxComboCtrl*>(child)) {
            dateEntry = combo->GetTextCtrl();
        }
    }
    ASSERT_NE(dateEntry, nullptr);
    const std::pair<wxWindow*, const char*> fields[] = {
        {dateEntry, "First payment"},
        {window->TxtExtraMonthly, "Extra each month"},
        {window->TxtOneOff, "One-off extra payment"},
        {window->TxtOneOffMonth, "in month"},
    };
    for (const auto& [field, name] : fields) {
        EXPECT_EQ(AccessibleName(*field).utf8_string(), name);
        EXPECT_EQ(AccessibleLabelOf(*field).utf8_string(), name);
    }
    // Each summary value is read with its line's label.
    EXPECT_EQ(AccessibleLabelOf(*window->SummaryValues.at(0)), "Loan amount");
    EXPECT_EQ(AccessibleLabelOf(*window->SummaryValues.at(5)), "Paid off in");
    EXPECT_EQ(AccessibleLabelOf(*window->SummaryValues.at(7)), "Total interest");
}

// Each figure of the summary takes the keyboard and is named by its line's label and the
// figure, the name following the figure as it changes (which the toolkit announces): 60
// payments cost 15,996.84 of interest, 200.00 more each month makes 54 payments and
// 14,233.15 (reference_schedule.py 10000000 0.06 193328 60 [20000]).
TEST_F(ScheduleWindowAccessibilityTest, EachFigureOfTheSummaryIsReadWithItsName) {
    ScheduleFrame* window = OpenSchedule();
    ASSERT_NE(window, nullptr);
    for (ResultText* value : window->SummaryValues) {
        EXPECT_TRUE(value->CanAcceptFocusFromKeyboard()) << value->GetLabel();
    }
    const struct {
        const char* extra;
        const char* payments;
        const char* interest;
    } cases[] = {{"", "Number of payments 60", "Total interest 15,996.84"},
                 {"200", "Number of payments 54", "Total interest 14,233.15"},
                 {"", "Number of payments 60", "Total interest 15,996.84"}};
    for (const auto& c : cases) {
        window->TxtExtraMonthly->SetValue(c.extra);
        ProcessPending();
        EXPECT_EQ(AccessibleName(*window->SummaryValues.at(3)).utf8_string(), c.payments);
        EXPECT_EQ(AccessibleName(*window->SummaryValues.at(7)).utf8_string(), c.interest);
    }
    EXPECT_EQ(AccessibleName(*window->SummaryValues.at(0)).utf8_string(), "Loan amount 100,000.00");
}

TEST_F(ScheduleWindowAccessibilityTest, TheChartIsDescribedInWordsAndFollowsTheData) {
    ScheduleFrame* window = OpenSchedule();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(AccessibleName(*window->Chart).utf8_string(), ChartName());
    // Named by itself, not by the box title that the toolkit would pair with it.
    EXPECT_EQ(AccessibleLabelOf(*window->Chart), "");
    // Paid from January 2027: calendar years are the loan's years.
    LoanDocument doc;
    window->GetPlanEntries(doc);
    doc.firstPayment = std::chrono::year{2027} / 1 / 1;
    window->SetPlanEntries(doc);
    EXPECT_EQ(AccessibleDescription(*window->Chart),
              "Balance falls from 100,000.00 to 0.00 over 5 years, paid off in December 2031. "
              "Interest paid each year from 2027: 5,519.05, 4,428.56, 3,270.83, 2,041.68, 736.72; "
              "15,996.84 in all.");

    window->TxtExtraMonthly->SetValue("200");
    EXPECT_EQ(AccessibleDescription(*window->Chart),
              "Balance falls from 100,000.00 to 0.00 over 4 years 6 months, paid off in June "
              "2031; with the extra payments it is paid off 6 months sooner. Interest paid each "
              "year from 2027: 5,451.94, 4,209.28, 2,890.00, 1,489.31, 192.62; 14,233.15 in all.");
}

TEST_F(ScheduleWindowAccessibilityTest, TheTableIsNamedByTheRowsItShows) {
    ScheduleFrame* window = OpenSchedule();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(AccessibleName(*window->Table), "Schedule by month");
    window->RbYearly->SetValue(true);
    wxCommandEvent yearly(wxEVT_RADIOBUTTON, window->RbYearly->GetId());
    yearly.SetInt(1);
    yearly.SetEventObject(window->RbYearly);
    window->RbYearly->HandleWindowEvent(yearly);
    EXPECT_EQ(AccessibleName(*window->Table), "Schedule by year");
    EXPECT_EQ(window->Table->RowCount(), 5u);
}

// What a screen reader reads in the table after an edit: the cells on screen read the new
// schedule at once, and a row off screen (its cell read before the edit) reads it once it
// is scrolled into view. With 200.00 extra the first payment of 1933.28 (500.00 of it
// interest) leaves 100000.00 - 1433.28 - 200.00 = 98,366.72, by hand.
TEST_F(ScheduleWindowAccessibilityTest, TheCellsOnScreenReadTheNewRowsAfterAnEdit) {
    ScheduleFrame* window = OpenSchedule();
    ASSERT_NE(window, nullptr);
    window->Views->SetSelection(1);
    ProcessPending();
    GtkWidget* tree = gtk_bin_get_child(GTK_BIN(window->Table->GetHandle()));
    ASSERT_TRUE(GTK_IS_TREE_VIEW(tree));
    AtkObject* table = gtk_widget_get_accessible(tree);
    ASSERT_TRUE(ATK_IS_TABLE(table));
    const auto cell = [table](int row, int column) {
        AtkObject* object = atk_table_ref_at(ATK_TABLE(table), row, column);
        const std::string name =
            object != nullptr && atk_object_get_name(object) ? atk_object_get_name(object) : "";
        if (object != nullptr) {
            g_object_unref(object);
        }
        return name;
    };
    constexpr int Extra = 5;
    constexpr int Balance = 7;
    constexpr int OffScreen = 30; // below the first page of rows
    EXPECT_EQ(cell(0, Extra), "0.00");
    EXPECT_EQ(cell(0, Balance), "98,566.72");
    EXPECT_EQ(cell(OffScreen, Extra), "0.00");

    window->TxtExtraMonthly->SetValue("200");
    ProcessPending();
    EXPECT_EQ(cell(0, Extra), "200.00");
    EXPECT_EQ(cell(0, Balance), "98,366.72");
    // Scrolled as the scrollbar scrolls (the row at the top of the page); the tree view
    // scrolls once it has measured the rows above (slowly under the sanitizers).
    GtkTreePath* path = gtk_tree_path_new_from_indices(OffScreen, -1);
    gtk_tree_view_scroll_to_cell(GTK_TREE_VIEW(tree), path, nullptr, TRUE, 0.0f, 0.0f);
    gtk_tree_path_free(path);
    const auto shown = [tree] {
        GtkTreePath* start = nullptr;
        GtkTreePath* end = nullptr;
        if (!gtk_tree_view_get_visible_range(GTK_TREE_VIEW(tree), &start, &end)) {
            return false;
        }
        const bool in = gtk_tree_path_get_indices(start)[0] <= OffScreen &&
                        gtk_tree_path_get_indices(end)[0] >= OffScreen;
        gtk_tree_path_free(start);
        gtk_tree_path_free(end);
        return in;
    };
    for (int round = 0; round < 200 && !shown(); ++round) {
        ProcessPending();
    }
    ASSERT_TRUE(shown());
    ProcessPending();
    EXPECT_EQ(cell(OffScreen, Extra), "200.00");
}

} // namespace
