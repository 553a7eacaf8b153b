// The Compare Loans window driven as a person would: loans added from the main window and
// from files, their figures side by side with the best of each row marked, one balance
// line a loan in the chart, removing and renaming, and what is refused, in words.
//
// Figures: 300,000.00 at 6 % for 30 and for 15 years, first paid on 2026-08-01, from
// tests/costs/apr_reference.py loan 30000000 0.06 360|180 and
// tests/schedule/reference_schedule.py --plan (the payoff dates), as in
// loanoutcome_test.cpp.
#include "accessible.h"
#include "balancechart.h"
#include "compareframe.h"
#include "frmmain.h"
#include "loanfile.h"
#include "loanfilecommands.h"
#include "mainwindowtest.h"
#include "scheduleframe.h"
#include "windowplacement.h"

#include <gtest/gtest.h>

#include <wx/dataview.h>
#include <wx/display.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

// Last: Xlib defines short macros (None, Success) that other headers use as names.
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

using namespace std::chrono;

namespace {

namespace fs = std::filesystem;

constexpr year_month_day FirstAugust2026{2026y, August, 1d};

// A fresh folder for one test, removed with everything in it afterwards.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (fs::temp_directory_path() / "ostrel-compare-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

LoanDocument Loan(const char* months, const char* extraEachMonth = "") {
    LoanDocument doc;
    doc.loanCase = 0;
    doc.loanAmount = "300,000";
    doc.ratePercent = "6";
    doc.months = months;
    doc.extraMonthly = extraEachMonth;
    return doc;
}

// The table's text in the row whose first column reads `label`; empty when there is none.
wxString Cell(const wxDataViewListCtrl& table, const wxString& label, unsigned column) {
    for (unsigned row = 0; row < static_cast<unsigned>(table.GetItemCount()); ++row) {
        if (table.GetTextValue(row, 0) == label) {
            return table.GetTextValue(row, column);
        }
    }
    return {};
}

std::vector<wxString> ColumnTitles(const wxDataViewListCtrl& table) {
    std::vector<wxString> titles;
    for (unsigned i = 0; i < table.GetColumnCount(); ++i) {
        titles.push_back(table.GetColumn(i)->GetTitle());
    }
    return titles;
}

class CompareFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        dialogs_.Register();
        frame_ = new CompareFrame(nullptr, [this] { return current_; });
        alive_ = frame_;
        frame_->SetDefaultFirstPayment(FirstAugust2026);
        frame_->SetOpenPathChooser([this](wxWindow*) { return chosenPath_; });
        frame_->Show();
        ProcessPending();
    }

    void TearDown() override {
        if (alive_) {
            alive_->Destroy();
        }
        ProcessPending();
        dialogs_.Unregister();
    }

    // Adds the loan as the main window would give it.
    void AddCurrent(const LoanDocument& doc) {
        current_ = doc;
        Click(frame_->BtnAddCurrent);
        ProcessPending();
    }

    DialogInterceptor dialogs_{wxID_OK};
    CompareFrame* frame_ = nullptr;
    wxWeakRef<CompareFrame> alive_;
    LoanDocument current_;
    wxString chosenPath_;
};

TEST_F(CompareFrameTest, FifteenOrThirtyYearsSideBySideWithTheBestMarked) {
    AddCurrent(Loan("360"));
    AddCurrent(Loan("180"));
    EXPECT_TRUE(dialogs_.seen.empty());
    const wxDataViewListCtrl& table = *frame_->Table;
    EXPECT_EQ((std::vector<wxString>{"Figure", "Loan 1", "Loan 2"}), ColumnTitles(table));

    struct Expected {
        const char* label;
        const char* thirty;
        const char* fifteen;
    };
    const Expected rows[] = {
        {"Amount borrowed", "300,000.00", "300,000.00"},
        {"Monthly payment", "1,798.65 (best)", "2,531.57"},
        {"Term", "30 years (360 payments)", "15 years (180 payments) (best)"},
        {"Payoff date", "07/01/2056", "07/01/2041 (best)"},
        {"Total paid", "647,515.44", "455,682.79 (best)"},
        {"Total interest", "347,515.44", "155,682.79 (best)"},
        {"Interest saved by extras", "0.00", "0.00"},
        {"APR (US)", "6.000 %", "6.000 %"},
        {"Monthly housing cost", "1,798.65 (best)", "2,531.57"},
    };
    for (const Expected& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(row.thirty, Cell(table, row.label, 1));
        EXPECT_EQ(row.fifteen, Cell(table, row.label, 2));
    }
    EXPECT_EQ("", Cell(table, "Notes", 1)); // no such row

    // The best values are bold too.
    wxDataViewItemAttr attr;
    const wxDataViewListStore& store = *table.GetStore();
    EXPECT_TRUE(store.GetAttrByRow(2, 1, attr)); // Monthly payment, 30 years
    EXPECT_TRUE(attr.GetBold());
    wxDataViewItemAttr plain;
    EXPECT_FALSE(store.GetAttrByRow(2, 2, plain)); // Monthly payment, 15 years

    // One balance line a loan, named as its column, described in words.
    const std::vector<BalanceSeries>& series = frame_->Chart->GetSeries();
    ASSERT_EQ(2u, series.size());
    EXPECT_EQ("Loan 1", series[0].name);
    EXPECT_EQ(361u, series[0].balance.size());
    EXPECT_EQ(181u, series[1].balance.size());
    EXPECT_DOUBLE_EQ(300000.0, series[1].balance.front());
    EXPECT_EQ(0.0, series[1].balance.back());
    EXPECT_EQ("Balance of 2 loans over time. Loan 1: from 300,000.00 in August 2026 to 0.00 in "
              "July 2056, 360 payments. Loan 2: from 300,000.00 in August 2026 to 0.00 in July "
              "2041, 180 payments.",
              AccessibleDescription(*frame_->Chart));
}

// The schedule window's extras come with the loan: what they save is the row's best.
TEST_F(CompareFrameTest, ExtraPaymentsSaveInterest) {
    AddCurrent(Loan("360"));
    AddCurrent(Loan("360", "300"));
    const wxDataViewListCtrl& table = *frame_->Table;
    // 347,515.44 - 227,814.41 (apr_reference.py loan 30000000 0.06 360 --every 30000)
    EXPECT_EQ("0.00", Cell(table, "Interest saved by extras", 1));
    EXPECT_EQ("119,701.03 (best)", Cell(table, "Interest saved by extras", 2));
    // What leaves the account: the second pays its 300.00 extra each month too
    // (apr_reference.py loan 30000000 0.06 360 --every 30000: total_with_extra 209865).
    EXPECT_EQ("1,798.65 (best)", Cell(table, "Monthly payment", 1));
    EXPECT_EQ("2,098.65 (1,798.65 + 300.00 extra a month)", Cell(table, "Monthly payment", 2));
    EXPECT_EQ("21 years (252 payments) (best)", Cell(table, "Term", 2));
}

TEST_F(CompareFrameTest, AddsALoanFileNamedByItsFileName) {
    TemporaryFolder folder;
    const auto path = folder.Path() / "bank offer.ostrel-loan";
    ASSERT_TRUE(WriteLoanFile(path.string(), Loan("180")).ok);
    AddCurrent(Loan("360"));
    chosenPath_ = wxString::FromUTF8(path.string());
    Click(frame_->BtnAddFile);
    ProcessPending();
    EXPECT_TRUE(dialogs_.seen.empty());
    ASSERT_EQ(2u, frame_->LoanCount());
    EXPECT_EQ((std::vector<wxString>{"Figure", "Loan 1", "bank offer"}),
              ColumnTitles(*frame_->Table));
    EXPECT_EQ("2,531.57", Cell(*frame_->Table, "Monthly payment", 2));
    EXPECT_EQ("155,682.79 (best)", Cell(*frame_->Table, "Total interest", 2));
    EXPECT_EQ(2u, frame_->Chart->GetSeries().size());

    // Cancelling the dialog adds nothing and says nothing.
    chosenPath_.clear();
    Click(frame_->BtnAddFile);
    EXPECT_EQ(2u, frame_->LoanCount());
    EXPECT_TRUE(dialogs_.seen.empty());
}

// Four loans at each frequency fit the window on a 1024x768 screen and with the text 1.25
// times as large (the window's text measured at that size): every loan's column lies
// within the table beside the figures' names, which are never scrolled away. Before, each
// column was as wide as its longest text and the fourth was cut off.
struct FitCase {
    const char* name;
    PaymentFrequency frequency;
    double textScale;
};

void PrintTo(const FitCase& fit, std::ostream* os) {
    *os << fit.name;
}

class CompareFrameFitTest : public CompareFrameTest,
                            public ::testing::WithParamInterface<FitCase> {};

TEST_P(CompareFrameFitTest, FourLoansFitA1024By768Screen) {
    const FitCase& fit = GetParam();
    if (fit.textScale != 1.0) {
        wxFont font = frame_->Table->GetFont();
        font.SetFractionalPointSize(font.GetFractionalPointSize() * fit.textScale);
        frame_->Table->SetFont(font);
    }
    for (const char* months : {"360", "180", "240", "300"}) {
        LoanDocument doc = Loan(months, months[0] == '2' ? "300" : "");
        doc.frequency = fit.frequency;
        doc.rateChanges = {{{61, std::nullopt}, "7.5"}};
        AddCurrent(doc);
    }
    ASSERT_EQ(4u, frame_->LoanCount());
    // The window never outgrows the screen's work area.
    const wxRect work = wxDisplay(0u).GetClientArea();
    EXPECT_LE(frame_->GetSize().x, work.width);
    EXPECT_LE(frame_->GetSize().y, work.height);

    frame_->SetSize(1024, 740); // a 1024x768 screen less a panel
    frame_->Layout();
    ProcessPending();
    ProcessPending();
    const wxDataViewListCtrl& table = *frame_->Table;
    ASSERT_EQ(5u, table.GetColumnCount());
    int right = 0;
    for (unsigned column = 0; column < table.GetColumnCount(); ++column) {
        right += table.GetColumn(column)->GetWidth();
    }
    EXPECT_LE(right, table.GetClientSize().x);
    // The names' column shows its longest name; each loan's column has room for an amount.
    int longest = 0;
    for (unsigned row = 0; row < static_cast<unsigned>(table.GetItemCount()); ++row) {
        longest = std::max(longest, table.GetTextExtent(table.GetTextValue(row, 0)).x);
    }
    EXPECT_GE(table.GetColumn(0)->GetWidth(), longest);
    for (unsigned column = 1; column < table.GetColumnCount(); ++column) {
        EXPECT_GE(table.GetColumn(column)->GetWidth(), table.GetTextExtent("300,000.00 (best)").x)
            << "loan " << column;
    }
}

const FitCase FitCases[] = {
    {"monthly", PaymentFrequency::Monthly, 1.0},
    {"accelerated_biweekly", PaymentFrequency::AcceleratedBiweekly, 1.0},
    {"weekly_larger_text", PaymentFrequency::Weekly, 1.25},
    {"semi_monthly_larger_text", PaymentFrequency::SemiMonthly, 1.25},
};

INSTANTIATE_TEST_SUITE_P(Frequencies, CompareFrameFitTest, ::testing::ValuesIn(FitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CompareFrameTest, BadFileIsAnsweredWithTheReadersMessage) {
    TemporaryFolder folder;
    const auto path = folder.Path() / "not a loan.ostrel-loan";
    std::ofstream(path) << "{\"format\": \"something else\"}\n";
    const std::string readerSays = ReadLoanFile(path.string()).error;
    ASSERT_NE("", readerSays);
    chosenPath_ = wxString::FromUTF8(path.string());
    Click(frame_->BtnAddFile);
    ProcessPending();
    EXPECT_EQ(0u, frame_->LoanCount());
    ASSERT_EQ(1u, dialogs_.seen.size());
    EXPECT_TRUE(dialogs_.seen[0].isMessageBox);
    EXPECT_EQ(wxString::FromUTF8(readerSays), dialogs_.seen[0].message);
    EXPECT_TRUE(dialogs_.seen[0].style & wxICON_ERROR);
}

TEST_F(CompareFrameTest, AFifthLoanIsRefusedInWords) {
    for (const char* months : {"120", "180", "240", "360"}) {
        AddCurrent(Loan(months));
    }
    ASSERT_EQ(4u, frame_->LoanCount());
    ASSERT_TRUE(dialogs_.seen.empty());
    AddCurrent(Loan("300"));
    Click(frame_->BtnAddFile); // refused before any file is asked for
    EXPECT_EQ(4u, frame_->LoanCount());
    EXPECT_EQ(5u, frame_->Table->GetColumnCount());
    EXPECT_EQ(4u, frame_->Chart->GetSeries().size());
    ASSERT_EQ(2u, dialogs_.seen.size());
    for (const auto& seen : dialogs_.seen) {
        EXPECT_EQ("At most 4 loans can be compared at once. Remove one to add another.",
                  seen.message);
    }
}

TEST_F(CompareFrameTest, ALoanWithoutScheduleIsNotAdded) {
    AddCurrent(Loan("0"));
    EXPECT_EQ(0u, frame_->LoanCount());
    ASSERT_EQ(1u, dialogs_.seen.size());
    EXPECT_EQ("Loan 1 has no schedule to compare: " + ScheduleStatusText(ScheduleStatus::NoMonths),
              dialogs_.seen[0].message.utf8_string());
}

TEST_F(CompareFrameTest, RemovesAndRenamesTheChosenLoan) {
    AddCurrent(Loan("360"));
    AddCurrent(Loan("180"));
    AddCurrent(Loan("240"));
    // The last loan added is the one chosen, its name in the field.
    EXPECT_EQ(2, frame_->ChoiceLoan->GetSelection());
    EXPECT_EQ("Loan 3", frame_->TxtName->GetValue());

    Choose(frame_->ChoiceLoan, 1);
    EXPECT_EQ("Loan 2", frame_->TxtName->GetValue());
    Click(frame_->BtnRemove);
    EXPECT_EQ((std::vector<wxString>{"Figure", "Loan 1", "Loan 3"}), ColumnTitles(*frame_->Table));
    EXPECT_EQ("20 years (240 payments) (best)", Cell(*frame_->Table, "Term", 2));
    ASSERT_EQ(2u, frame_->Chart->GetSeries().size());
    EXPECT_EQ("Loan 3", frame_->Chart->GetSeries()[1].name);

    // Typing a name renames the chosen loan everywhere.
    EXPECT_EQ(1, frame_->ChoiceLoan->GetSelection());
    frame_->TxtName->SetValue("20 years");
    EXPECT_EQ((std::vector<wxString>{"Figure", "Loan 1", "20 years"}),
              ColumnTitles(*frame_->Table));
    EXPECT_EQ("20 years", frame_->ChoiceLoan->GetString(1));
    EXPECT_EQ("20 years", frame_->Chart->GetSeries()[1].name);
    EXPECT_EQ(1, frame_->ChoiceLoan->GetSelection());

    // A new loan's number is not one used before.
    AddCurrent(Loan("120"));
    EXPECT_EQ("Loan 4", frame_->LoanName(2));

    Click(frame_->BtnRemove);
    Click(frame_->BtnRemove);
    Click(frame_->BtnRemove);
    EXPECT_EQ(0u, frame_->LoanCount());
    EXPECT_EQ(1u, frame_->Table->GetColumnCount());
    EXPECT_TRUE(frame_->Chart->GetSeries().empty());
    EXPECT_FALSE(frame_->BtnRemove->IsEnabled());
    EXPECT_TRUE(dialogs_.seen.empty());
}

TEST_F(CompareFrameTest, ControlsAreNamedForScreenReaders) {
    EXPECT_EQ("Compare Loans", frame_->GetTitle());
    EXPECT_EQ("Comparison of the loans", AccessibleName(*frame_->Table));
    EXPECT_EQ("Loan", AccessibleName(*frame_->ChoiceLoan));
    EXPECT_EQ("Name", AccessibleName(*frame_->TxtName));
    EXPECT_EQ("Balance of each loan", AccessibleName(*frame_->Chart));
    EXPECT_EQ("No loans to compare.", AccessibleDescription(*frame_->Chart));
}

// The figures' names are the rows' headers for screen readers (the role that the desktop's
// accessibility interface hands on), the loans' values ordinary cells; after the rows are
// made anew too.
TEST_F(CompareFrameTest, FigureNamesAreRowHeaders) {
    AddCurrent(Loan("360"));
    AddCurrent(Loan("180"));
    GtkWidget* tree = gtk_bin_get_child(GTK_BIN(frame_->Table->GetHandle()));
    ASSERT_TRUE(GTK_IS_TREE_VIEW(tree));
    AtkTable* table = ATK_TABLE(gtk_widget_get_accessible(tree));
    const auto role = [&](int row, int column) {
        AtkObject* cell = atk_table_ref_at(table, row, column);
        const AtkRole found = cell != nullptr ? atk_object_get_role(cell) : ATK_ROLE_INVALID;
        if (cell != nullptr) {
            g_object_unref(cell);
        }
        return found;
    };
    const int rows = atk_table_get_n_rows(table);
    ASSERT_GE(rows, 9);
    for (int row = 0; row < rows; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(ATK_ROLE_ROW_HEADER, role(row, 0));
        EXPECT_NE(ATK_ROLE_ROW_HEADER, role(row, 1));
    }
    frame_->RemoveLoan(1);
    EXPECT_EQ(ATK_ROLE_ROW_HEADER, role(2, 0));
}

TEST_F(CompareFrameTest, CloseButtonClosesTheWindow) {
    Click(frame_->BtnClose);
    ProcessPending();
    EXPECT_FALSE(alive_);
}

class MainWindowCompareTest : public MainWindowTest {
protected:
    MainWindowCompareTest() : MainWindowTest(wxID_OK) {}

    bool ChooseCompare() {
        const int id = frame_->GetMenuBar()->FindMenuItem("File", "Compare Loans...");
        const bool chosen = id != wxNOT_FOUND && frame_->ProcessCommand(id);
        ProcessPending();
        return chosen;
    }
};

// File > Compare Loans... opens the window with the main window's loan (and its schedule
// window's extras) as the first column; once open, it only raises it.
TEST_F(MainWindowCompareTest, FileMenuOpensTheComparisonWithTheCurrentLoan) {
    frame_->TxtLoanAmount->SetValue("300000");
    frame_->TxtRate->SetValue("6");
    frame_->TxtYears->SetValue("30");
    ASSERT_TRUE(ChooseCompare());
    ASSERT_TRUE(frame_->CompareWindow);
    CompareFrame& compare = *frame_->CompareWindow;
    EXPECT_TRUE(compare.IsShown());
    ASSERT_EQ(1u, compare.LoanCount());
    EXPECT_EQ(179865, compare.Outcome(0).payment);
    EXPECT_EQ(360, compare.Outcome(0).months);

    // 15 years, then 30 years with 300.00 extra each month in the schedule window.
    frame_->TxtYears->SetValue("15");
    Click(compare.BtnAddCurrent);
    frame_->TxtYears->SetValue("30");
    ASSERT_TRUE(frame_->ProcessCommand(
        frame_->GetMenuBar()->FindMenuItem("File", "Amortization Schedule...")));
    ProcessPending();
    ASSERT_TRUE(frame_->ScheduleWindow);
    frame_->ScheduleWindow->TxtExtraMonthly->SetValue("300");
    Click(compare.BtnAddCurrent);
    ASSERT_EQ(3u, compare.LoanCount());
    EXPECT_EQ(180, compare.Outcome(1).months);
    EXPECT_EQ(253157, compare.Outcome(1).payment);
    EXPECT_EQ(252, compare.Outcome(2).months);
    EXPECT_EQ(11970103, compare.Outcome(2).interestSaved);

    ASSERT_TRUE(ChooseCompare());
    EXPECT_EQ(&compare, frame_->CompareWindow.get());
    EXPECT_EQ(3u, compare.LoanCount());
    EXPECT_TRUE(dialogs_.seen.empty());
}

// The main window's loan file names its column, as a file added from the comparison is
// named; a loan in no file is "Loan N".
TEST_F(MainWindowCompareTest, TheMainWindowsLoanIsNamedAfterItsFile) {
    TemporaryFolder folder;
    const auto path = folder.Path() / "bank offer.ostrel-loan";
    ASSERT_TRUE(WriteLoanFile(path.string(), Loan("180")).ok);
    ASSERT_TRUE(frame_->LoanFile().OpenFile(wxString::FromUTF8(path.string())));
    ASSERT_TRUE(ChooseCompare());
    ASSERT_TRUE(frame_->CompareWindow);
    CompareFrame& compare = *frame_->CompareWindow;
    ASSERT_EQ(1u, compare.LoanCount());
    EXPECT_EQ("bank offer", compare.LoanName(0));
    EXPECT_EQ((std::vector<wxString>{"Figure", "bank offer"}), ColumnTitles(*compare.Table));
    EXPECT_EQ(180, compare.Outcome(0).months);
    EXPECT_TRUE(dialogs_.seen.empty());
}

// The schedule window's Pin for Comparison opens the comparison with the loan it shows,
// and adds it again to the one open.
TEST_F(MainWindowCompareTest, ScheduleWindowPinsItsLoanForComparison) {
    frame_->TxtLoanAmount->SetValue("300000");
    frame_->TxtRate->SetValue("6");
    frame_->TxtYears->SetValue("30");
    ASSERT_TRUE(frame_->ProcessCommand(
        frame_->GetMenuBar()->FindMenuItem("File", "Amortization Schedule...")));
    ProcessPending();
    ASSERT_TRUE(frame_->ScheduleWindow);
    ScheduleFrame& schedule = *frame_->ScheduleWindow;
    ASSERT_TRUE(schedule.BtnPin->IsShown());
    EXPECT_EQ("Pin for Comparison", AccessibleName(*schedule.BtnPin));
    EXPECT_FALSE(frame_->CompareWindow);

    Click(schedule.BtnPin);
    ProcessPending();
    ASSERT_TRUE(frame_->CompareWindow);
    EXPECT_EQ(1u, frame_->CompareWindow->LoanCount());
    schedule.TxtExtraMonthly->SetValue("300");
    Click(schedule.BtnPin);
    ProcessPending();
    ASSERT_EQ(2u, frame_->CompareWindow->LoanCount());
    EXPECT_EQ(360, frame_->CompareWindow->Outcome(0).months);
    EXPECT_EQ(252, frame_->CompareWindow->Outcome(1).months);
    EXPECT_TRUE(dialogs_.seen.empty());
}

// The place beside the opener: to its right where the screen holds the window, else to its
// left, else centred over it, moved into the screen (a 1280x1024 screen, a gap of 8).
TEST(PlaceBeside, RightThenLeftThenOverAndOnTheScreen) {
    struct Case {
        const char* name;
        wxRect opener;
        wxSize size;
        wxPoint place;
    };
    const Case cases[] = {
        // 100 + 400 + 8 = 508; 508 + 500 = 1008 fits.
        {"right", {100, 100, 400, 300}, {500, 400}, {508, 100}},
        // Right: 1208 + 500 > 1280; left: 700 - 8 - 500 = 192.
        {"left", {700, 100, 500, 300}, {500, 400}, {192, 100}},
        // Neither side: centred, 200 + (900 - 800) / 2 = 250, 0 + (600 - 700) / 2 = -50,
        // then into the screen: y 0.
        {"over", {200, 0, 900, 600}, {800, 700}, {250, 0}},
        // Larger than the screen: its top-left corner at the screen's.
        {"larger than the screen", {0, 0, 100, 100}, {1400, 1100}, {0, 0}},
        // Near the bottom: moved up so that it ends at 1024 (1024 - 400 = 624).
        {"near the bottom", {100, 900, 300, 100}, {500, 400}, {408, 624}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.place, PlaceBeside(c.size, c.opener, wxRect(0, 0, 1280, 1024), 8));
    }
}

// The X server's top-level windows from the bottom of the stack up.
std::vector<Window> StackOfWindows() {
    Display* display = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
    XSync(display, False);
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    std::vector<Window> stack;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) != 0) {
        stack.assign(children, children + count);
    }
    if (children != nullptr) {
        XFree(children);
    }
    return stack;
}

// Where the window is in the stack (higher is above); -1 when it is not there.
long StackPlace(wxWindow& window) {
    const Window id = GDK_WINDOW_XID(gtk_widget_get_window(window.GetHandle()));
    const std::vector<Window> stack = StackOfWindows();
    const auto found = std::find(stack.begin(), stack.end(), id);
    return found == stack.end() ? -1 : found - stack.begin();
}

// Whether the two windows touch or overlap once `window` is widened by the gap.
bool Beside(const wxWindow& window, const wxWindow& opener) {
    const int gap = window.FromDIP(WindowGap) + 1;
    return window.GetScreenRect().Inflate(gap, gap).Intersects(opener.GetScreenRect());
}

// The schedule window opens beside the main window, the comparison pinned from it beside
// the schedule window; Window > Main Window (Ctrl+1) brings the main window up again.
TEST_F(MainWindowCompareTest, NewWindowsOpenBesideTheirOpenerAndTheMainWindowIsOneKeyAway) {
    frame_->Move(40, 40);
    ProcessPending();
    ASSERT_TRUE(frame_->ProcessCommand(
        frame_->GetMenuBar()->FindMenuItem("File", "Amortization Schedule...")));
    ProcessPending();
    ASSERT_TRUE(frame_->ScheduleWindow);
    ScheduleFrame& schedule = *frame_->ScheduleWindow;
    EXPECT_TRUE(Beside(schedule, *frame_));
    // Where PlaceBeside puts it (a window as large as the schedule window's first size
    // does not fit beside the main window on this screen: it goes over it).
    const wxRect screen = wxDisplay(wxDisplay::GetFromWindow(frame_)).GetClientArea();
    EXPECT_EQ(PlaceBeside(schedule.GetSize(), frame_->GetScreenRect(), screen,
                          schedule.FromDIP(WindowGap)),
              schedule.GetScreenPosition());

    Click(schedule.BtnPin);
    ProcessPending();
    ASSERT_TRUE(frame_->CompareWindow);
    CompareFrame& compare = *frame_->CompareWindow;
    EXPECT_TRUE(Beside(compare, schedule));
    EXPECT_EQ(PlaceBeside(compare.GetSize(), schedule.GetScreenRect(), screen,
                          compare.FromDIP(WindowGap)),
              compare.GetScreenPosition());

    wxMenuBar* menus = compare.GetMenuBar();
    ASSERT_NE(menus, nullptr);
    const int id = menus->FindMenuItem("Window", "Main Window");
    ASSERT_NE(id, wxNOT_FOUND);
    EXPECT_EQ("Ctrl+1", menus->FindItem(id)->GetAccel()->ToString());
    EXPECT_GT(StackPlace(compare), StackPlace(*frame_));
    ASSERT_TRUE(compare.ProcessCommand(id));
    ProcessPending();
    EXPECT_GT(StackPlace(*frame_), StackPlace(compare));
    EXPECT_TRUE(dialogs_.seen.empty());
}

// A schedule window nobody pins from shows no such button.
TEST(ScheduleFramePin, HiddenWithoutAHook) {
    auto* schedule = new ScheduleFrame(nullptr, {10000000, 0.06, 59955, 360});
    EXPECT_FALSE(schedule->BtnPin->IsShown());
    schedule->SetOnPin([] {});
    EXPECT_TRUE(schedule->BtnPin->IsShown());
    schedule->Destroy();
    ProcessPending();
}

} // namespace
