// The schedule window on a small and a large screen, and by keyboard: at 1024x768 and
// 1280x1024 every control of every page lies inside the window or inside a page that
// scrolls, nothing is narrower than its text, the table shows at least 8 and 15 rows and
// the chart is at least 150 px tall; the keys turn pages from anywhere, Escape closes an
// open calendar before the window, the focus comes back after the preview and a dialog,
// Ctrl+S saves the loan and Ctrl+E exports.
#include "accessible.h"
#include "costspanel.h"
#include "paymentchoices.h"
#include "planpanel.h"
#include "planwhenfields.h"
#include "schedulechart.h"
#include "scheduletable.h"

#include "loanfilewindowtest.h"
#include "schedulewindowtest.h"

#include <gtest/gtest.h>

#include <wx/accel.h>
#include <wx/arrstr.h>
#include <wx/button.h>
#include <wx/combo.h>
#include <wx/dataview.h>
#include <wx/datectrl.h>
#include <wx/display.h>
#include <wx/notebook.h>
#include <wx/print.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// The window the toolkit gives the keyboard to when this frame is active.
bool HasKeyboard(wxFrame& frame, wxWindow& control) {
#ifdef __WXGTK__
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(frame.GetHandle()));
    auto* widget = static_cast<GtkWidget*>(control.GetHandle());
    return focus != nullptr && (focus == widget || gtk_widget_is_ancestor(focus, widget));
#else
    return wxWindow::FindFocus() == &control;
#endif
}

// A key as the window's accelerator table maps it, sent as the toolkit sends it (a menu
// command); false when the table has no command for the key.
bool PressShortcut(wxFrame& window, int keyCode, bool control, bool shift = false) {
    const wxAcceleratorTable* keys = window.GetAcceleratorTable();
    if (keys == nullptr) {
        return false;
    }
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = keyCode;
    key.m_controlDown = control;
    key.m_shiftDown = shift;
    const int command = keys->GetCommand(key);
    if (command == -1) {
        return false;
    }
    wxCommandEvent event(wxEVT_MENU, command);
    event.SetEventObject(&window);
    return window.HandleWindowEvent(event);
}

// A key pressed in the control, as its window first sees it (before the control does):
// the toolkit sends it to the top-level window, from the control.
void PressInControl(wxWindow& control, int keyCode, int modifiers) {
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = keyCode;
    key.m_controlDown = (modifiers & wxMOD_CONTROL) != 0;
    key.SetEventObject(&control);
    wxGetTopLevelParent(&control)->HandleWindowEvent(key);
}

// The window's rectangle on screen. A static box's screen position is that of the area
// below its title: its own is where its parent put it.
wxRect ScreenRect(wxWindow& window) {
    if (dynamic_cast<wxStaticBox*>(&window) != nullptr && window.GetParent() != nullptr) {
        return wxRect(window.GetParent()->ClientToScreen(window.GetPosition()), window.GetSize());
    }
    return window.GetScreenRect();
}

bool ScrollsItsContent(wxWindow& window) {
    return dynamic_cast<wxScrollHelperBase*>(&window) != nullptr;
}

// Checks that the window (shown on screen) is not cut: inside each of its ancestors up to
// the frame, or inside the whole scrolled area of an ancestor that scrolls.
void ExpectInside(wxWindow& window, wxWindow& frame, const std::string& where) {
    const wxRect rect = ScreenRect(window);
    for (wxWindow* ancestor = window.GetParent(); ancestor != nullptr;
         ancestor = ancestor->GetParent()) {
        if (ScrollsItsContent(*ancestor)) {
            const wxPoint origin = ancestor->ScreenToClient(rect.GetPosition());
            auto* scrolled = dynamic_cast<wxScrollHelperBase*>(ancestor);
            const wxRect content(scrolled->CalcUnscrolledPosition(origin), rect.GetSize());
            EXPECT_TRUE(wxRect(ancestor->GetVirtualSize()).Contains(content))
                << where << ": " << window.GetClassInfo()->GetClassName() << " \""
                << window.GetLabel() << "\" at " << content.x << "," << content.y << " size "
                << content.width << "x" << content.height << " beyond the area scrolled, "
                << ancestor->GetVirtualSize().x << "x" << ancestor->GetVirtualSize().y;
            return; // the scrolled window itself is checked against its own ancestors
        }
        const wxRect room = ancestor == &frame
                                ? wxRect(frame.ClientToScreen(wxPoint()), frame.GetClientSize())
                                : ScreenRect(*ancestor);
        EXPECT_TRUE(room.Contains(rect))
            << where << ": " << window.GetClassInfo()->GetClassName() << " \"" << window.GetLabel()
            << "\" at " << rect.x << "," << rect.y << " size " << rect.width << "x" << rect.height
            << " is cut by its " << ancestor->GetClassInfo()->GetClassName() << " at " << room.x
            << "," << room.y << " size " << room.width << "x" << room.height;
        if (ancestor == &frame) {
            return;
        }
    }
}

// Every window under the parent that shows on screen, checked; labels and buttons must
// be at least as wide as their text.
int ExpectNothingCut(wxWindow& parent, wxWindow& frame, const std::string& where) {
    int checked = 0;
    for (wxWindow* child : parent.GetChildren()) {
        if (child->IsTopLevel() || !child->IsShownOnScreen()) {
            continue;
        }
        ExpectInside(*child, frame, where);
        ++checked;
        if (dynamic_cast<wxStaticText*>(child) != nullptr || dynamic_cast<wxButton*>(child)) {
            // The widest line of the text (a wrapped label has several).
            int text = 0;
            for (const wxString& line :
                 wxSplit(wxControl::RemoveMnemonics(child->GetLabel()), '\n', '\0')) {
                text = std::max(text, child->GetTextExtent(line).x);
            }
            EXPECT_GE(child->GetSize().x, text)
                << where << ": \"" << child->GetLabel() << "\" is cut";
        }
        checked += ExpectNothingCut(*child, frame, where);
    }
    return checked;
}

struct ScreenSize {
    int width;
    int height;
    unsigned tableRows;     // the least number of rows the table shows
    bool inputsBesideTable; // room for the inputs beside every column of the table
};

void PrintTo(const ScreenSize& size, std::ostream* out) {
    *out << size.width << "x" << size.height;
}

class ScheduleLayoutTest : public ScheduleWindowTest,
                           public testing::WithParamInterface<ScreenSize> {
protected:
    // The window as it opens on the screen, then given the screen's size (without a
    // window manager the frame takes the size it is given).
    ScheduleFrame* OpenAtSize() {
        ScheduleFrame* window = OpenSchedule();
        if (window != nullptr) {
            window->SetSize(GetParam().width, GetParam().height);
            window->SendSizeEvent();
            ProcessPending();
        }
        return window;
    }
};

// A loan with a plan and costs, so that the pages hold what they hold at their fullest:
// a prepayment and a rate change listed, a costs summary with mortgage insurance.
TEST_P(ScheduleLayoutTest, EveryControlOfEveryPageFitsOrScrolls) {
    ScheduleFrame* window = OpenAtSize();
    ASSERT_NE(window, nullptr);
    LoanDocument doc;
    doc.prepayments.push_back(PrepaymentEntry{"1000", WhenEntry{12, std::nullopt},
                                              PrepaymentRepeat::EveryYear, 1,
                                              WhenEntry{48, std::nullopt}});
    doc.rateChanges.push_back(RateChangeEntry{WhenEntry{24, std::nullopt}, "7.5"});
    window->SetPlanEntries(doc);
    CostEntries costs;
    costs.feesFinanced = "3,000";
    costs.homePrice = "375,000";
    costs.downPayment = "20,000";
    costs.pmiPercentYear = "0.5";
    costs.propertyTaxYear = "3,600";
    window->SetCostEntries(costs);
    ProcessPending();
    const wxSize frameSize = window->GetSize();
    EXPECT_LE(frameSize.x, GetParam().width);
    EXPECT_LE(frameSize.y, GetParam().height);

    for (size_t input = 0; input < window->Pages->GetPageCount(); ++input) {
        for (size_t view = 0; view < window->Views->GetPageCount(); ++view) {
            window->Pages->SetSelection(input);
            window->Views->SetSelection(view);
            // Each page from its top, where the area scrolled starts.
            if (auto* scrolled = dynamic_cast<wxScrollHelperBase*>(window->Pages->GetPage(input))) {
                scrolled->Scroll(0, 0);
            }
            ProcessPending();
            const std::string where =
                (window->Pages->GetPageText(input) + " and " + window->Views->GetPageText(view))
                    .utf8_string();
            EXPECT_GT(ExpectNothingCut(*window, *window, where), 10) << where;
        }
    }
}

TEST_P(ScheduleLayoutTest, TheTableAndTheChartHaveRoom) {
    ScheduleFrame* window = OpenAtSize();
    ASSERT_NE(window, nullptr);
    window->Views->SetSelection(0);
    ProcessPending();
    EXPECT_TRUE(window->Chart->IsShownOnScreen());
    EXPECT_GE(window->Chart->GetClientSize().y, 150);

    window->Views->SetSelection(1);
    ProcessPending();
    ASSERT_TRUE(window->Table->IsShownOnScreen());
    // The rows that fit below the header: from the first row's top to the table's bottom.
    const wxRect first = window->Table->GetItemRect(window->Table->GetTopItem());
    ASSERT_GT(first.height, 0);
    const int below = window->Table->GetClientSize().y - first.y;
    const unsigned rows = static_cast<unsigned>(below / first.height);
    EXPECT_GE(rows, GetParam().tableRows) << "row height " << first.height;
    RecordProperty("visible_rows", static_cast<int>(rows));
    RecordProperty("chart_height", window->Chart->GetClientSize().y);
    std::printf("%dx%d: the table shows %u rows; ", GetParam().width, GetParam().height, rows);
    // Every column in view beside every input page, Balance too, with no column narrower
    // than its title or its widest cell (the default loan's 5 yearly and 60 monthly rows;
    // then 300,000.00 over 360 months, whose balances have six digits before the point).
    for (const char* amount : {"", "300000"}) {
        if (*amount != '\0') {
            frame_->TxtLoanAmount->SetValue(amount);
            frame_->TxtMonths->SetValue("360");
            window = OpenSchedule();
            ASSERT_NE(window, nullptr);
            window->SetSize(GetParam().width, GetParam().height);
            window->SendSizeEvent();
        }
        for (wxRadioButton* rows : {window->RbMonthly, window->RbYearly}) {
            ChooseRows(rows);
            for (size_t input = 0; input < window->Pages->GetPageCount(); ++input) {
                window->Pages->SetSelection(input);
                window->Views->SetSelection(1);
                ProcessPending();
                const std::string where = (window->Pages->GetPageText(input) + ", " +
                                           rows->GetLabelText() + ", " + amount)
                                              .utf8_string();
                ScheduleTable& table = *window->Table;
                int widths = 0;
                for (unsigned column = 0; column < table.GetColumnCount(); ++column) {
                    const int width = table.GetColumn(column)->GetWidth();
                    widths += width;
                    int widest = table.GetTextExtent(table.GetColumn(column)->GetTitle()).x;
                    for (unsigned row = 0; row < table.RowCount(); ++row) {
                        widest =
                            std::max(widest, table.GetTextExtent(table.CellText(row, column)).x);
                    }
                    EXPECT_GT(width, widest) << where << ": column " << column;
                }
                EXPECT_LE(widths, table.GetClientSize().x) << where;
                EXPECT_EQ(window->Pages->IsShown(), GetParam().inputsBesideTable) << where;
                std::printf("%s: columns %d px in %d; ", where.c_str(), widths,
                            table.GetClientSize().x);
            }
        }
    }
    window->Views->SetSelection(0);
    ProcessPending();
    std::printf("the chart is %d px tall\n", window->Chart->GetClientSize().y);
    // Back on the summary, the inputs are back; on the table, the button hides and shows
    // them, and they stay as the person left them.
    EXPECT_TRUE(window->Pages->IsShown());
    window->Views->SetSelection(1);
    ProcessPending();
    for (const bool shown : {!GetParam().inputsBesideTable, GetParam().inputsBesideTable}) {
        EXPECT_EQ(window->BtnInputs->GetLabelText(), shown ? "Show inputs" : "Hide inputs");
        Click(window->BtnInputs);
        ProcessPending();
        EXPECT_EQ(window->Pages->IsShown(), shown);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScheduleLayoutTest,
                         testing::Values(ScreenSize{1024, 768, 8, false},
                                         ScreenSize{1280, 1024, 15, true}),
                         [](const testing::TestParamInfo<ScreenSize>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

// Opened without a size of its own, the window fits the screen it opens on.
TEST_F(ScheduleWindowTest, OpensNoLargerThanTheScreen) {
    ScheduleFrame* window = OpenSchedule();
    ASSERT_NE(window, nullptr);
    const wxRect screen = wxDisplay(0u).GetClientArea();
    EXPECT_LE(window->GetSize().x, screen.width);
    EXPECT_LE(window->GetSize().y, screen.height);
}

// The yearly rows' "Last payment" header is whole.
TEST_F(ScheduleWindowTest, TheTableHeadersAreWhole) {
    ScheduleFrame* window = OpenSchedule();
    ASSERT_NE(window, nullptr);
    ChooseRows(window->RbYearly);
    ProcessPending(); // the widths the toolkit gives the columns when it lays them out
    for (unsigned column = 0; column < window->Table->GetColumnCount(); ++column) {
        const wxString title = window->Table->GetColumn(column)->GetTitle();
        EXPECT_GT(window->Table->GetColumn(column)->GetWidth(), window->GetTextExtent(title).x)
            << title;
    }
}

TEST_F(ScheduleWindowTest, CtrlPageDownTurnsThePagesFromAnywhere) {
    ScheduleFrame* window = OpenSchedule();
    ASSERT_NE(window, nullptr);
    LoanDocument doc;
    doc.prepayments.push_back(PrepaymentEntry{"1000", WhenEntry{12, std::nullopt},
                                              PrepaymentRepeat::Once, 1, std::nullopt});
    doc.prepayments.push_back(PrepaymentEntry{"2000", WhenEntry{24, std::nullopt},
                                              PrepaymentRepeat::Once, 1, std::nullopt});
    window->SetPlanEntries(doc);
    wxNotebook* inputs = window->Pages;
    wxNotebook* views = window->Views;
    ASSERT_EQ(inputs->GetSelection(), 0);
    ASSERT_EQ(views->GetSelection(), 0);

    // From the first field: the plan, whose first control (the payment frequency) then
    // has the keyboard.
    PressInControl(*window->TxtExtraMonthly, WXK_PAGEDOWN, wxMOD_CONTROL);
    ProcessPending();
    EXPECT_EQ(inputs->GetSelection(), 1);
    EXPECT_TRUE(HasKeyboard(*window, *window->Plan->PaidHow->ChoiceFrequency));
    // From the list of prepayments (its cursor stays where it is): the costs.
    window->Plan->PrepaymentList->SelectRow(0);
    PressInControl(*window->Plan->PrepaymentList, WXK_PAGEDOWN, wxMOD_CONTROL);
    ProcessPending();
    EXPECT_EQ(inputs->GetSelection(), 2);
    EXPECT_EQ(window->Plan->PrepaymentList->GetSelectedRow(), 0);
    EXPECT_TRUE(HasKeyboard(*window, *window->Costs->TxtPoints));
    // Back, and round from the first page to the last.
    PressInControl(*window->Costs->TxtPoints, WXK_PAGEUP, wxMOD_CONTROL);
    EXPECT_EQ(inputs->GetSelection(), 1);
    // From a button outside the pages: the inputs' pages.
    PressInControl(*window->BtnPrint, WXK_PAGEDOWN, wxMOD_CONTROL);
    EXPECT_EQ(inputs->GetSelection(), 2);
    EXPECT_EQ(views->GetSelection(), 0);

    // From the chart, the results' pages: the table, its first control then has the keys.
    PressInControl(*window->Chart, WXK_PAGEDOWN, wxMOD_CONTROL);
    ProcessPending();
    EXPECT_EQ(views->GetSelection(), 1);
    EXPECT_TRUE(HasKeyboard(*window, *window->RbMonthly));
    PressInControl(*window->Table, WXK_PAGEUP, wxMOD_CONTROL);
    EXPECT_EQ(views->GetSelection(), 0);
    EXPECT_EQ(inputs->GetSelection(), 2);
    // Without Ctrl the key is the control's own.
    PressInControl(*window->Chart, WXK_PAGEDOWN, 0);
    EXPECT_EQ(views->GetSelection(), 0);
}

// The generic date picker's combo control, whose popup is the calendar.
wxComboCtrl* CalendarOf(wxWindow& picker) {
    for (wxWindow* child : picker.GetChildren()) {
        if (auto* combo = dynamic_cast<wxComboCtrl*>(child)) {
            return combo;
        }
    }
    return nullptr;
}

TEST_F(ScheduleWindowTest, EscapeInTheCalendarClosesOnlyTheCalendar) {
    ScheduleFrame* window = OpenSchedule();
    ASSERT_NE(window, nullptr);
    wxComboCtrl* calendar = CalendarOf(*window->DateFirstPayment);
    if (calendar == nullptr) {
        GTEST_SKIP() << "the platform's own date picker has its own calendar";
    }
    calendar->ShowPopup();
    ProcessPending();
    ASSERT_TRUE(calendar->IsPopupShown());
    EXPECT_TRUE(PressShortcut(*window, WXK_ESCAPE, false));
    ProcessPending();
    EXPECT_FALSE(calendar->IsPopupShown());
    EXPECT_TRUE(frame_->ScheduleWindow);
    EXPECT_EQ(CountWindowsTitled("Amortization Schedule"), 1);
    // The next Escape closes the window.
    EXPECT_TRUE(PressShortcut(*window, WXK_ESCAPE, false));
    ProcessPending();
    EXPECT_FALSE(frame_->ScheduleWindow);
}

TEST_F(ScheduleWindowTest, TheFocusComesBackAfterThePreviewAndAfterADialog) {
    ScheduleFrame* window = OpenSchedule();
    ASSERT_NE(window, nullptr);
    window->Raise();
    ProcessPending();
    window->TxtOneOff->SetFocus();
    ProcessPending();
    if (wxWindow::FindFocus() != window->TxtOneOff) {
        GTEST_SKIP() << "the X server gives this window no keyboard";
    }
    EXPECT_TRUE(PressShortcut(*window, 'P', true, true)); // Ctrl+Shift+P: Print Preview
    ProcessPending();
    wxPreviewFrame* preview = nullptr;
    for (wxWindow* top : wxTopLevelWindows) {
        if (auto* frame = dynamic_cast<wxPreviewFrame*>(top)) {
            preview = frame;
        }
    }
    ASSERT_NE(preview, nullptr);
    preview->Close(true);
    ProcessPending();
    EXPECT_TRUE(HasKeyboard(*window, *window->TxtOneOff));
    EXPECT_EQ(wxWindow::FindFocus(), window->TxtOneOff);

    // The save dialog of the export, cancelled (the chooser answers with no file).
    window->Pages->SetSelection(2);
    window->Costs->TxtHomePrice->SetFocus();
    ProcessPending();
    savePath_.clear();
    EXPECT_TRUE(PressShortcut(*window, 'E', true)); // Ctrl+E: Export CSV
    ProcessPending();
    ASSERT_EQ(proposedNames_.size(), 1u);
    EXPECT_TRUE(HasKeyboard(*window, *window->Costs->TxtHomePrice));
}

// One meaning a key: Ctrl+E exports (Ctrl+S saves the loan: below), Ctrl+P prints, and the
// buttons a person uses often have a letter of their own.
TEST_F(ScheduleWindowTest, ExportPrintAndPreviewHaveTheirKeys) {
    ScheduleFrame* window = OpenSchedule();
    ASSERT_NE(window, nullptr);
    savePath_ = Folder() + "/by-key.csv";
    EXPECT_TRUE(PressShortcut(*window, 'E', true));
    EXPECT_TRUE(wxFileExists(savePath_));
    dialogs_.reply = wxID_CANCEL;
    EXPECT_TRUE(PressShortcut(*window, 'P', true));
    ASSERT_EQ(dialogs_.seen.size(), 1u);
    EXPECT_TRUE(dialogs_.seen.front().isPrintDialog);

    // Mnemonics: a letter each, none used twice among the buttons beside the plan's.
    std::map<wxUniChar, wxString> letters;
    std::vector<wxControl*> controls = {window->BtnExport,
                                        window->BtnPrint,
                                        window->BtnPreview,
                                        window->BtnPin,
                                        window->BtnClose,
                                        window->RbMonthly,
                                        window->RbYearly,
                                        window->RbCalendar,
                                        window->Plan->BtnAddPrepayment,
                                        window->Plan->BtnUpdatePrepayment,
                                        window->Plan->BtnRemovePrepayment,
                                        window->Plan->BtnAddRateChange,
                                        window->Plan->BtnUpdateRateChange,
                                        window->Plan->BtnRemoveRateChange};
    for (wxControl* control : controls) {
        const wxString label = control->GetLabel();
        const int at = label.Find('&');
        ASSERT_NE(at, wxNOT_FOUND) << label;
        const wxUniChar letter = wxString(label[static_cast<size_t>(at) + 1]).Lower()[0];
        EXPECT_EQ(letters.count(letter), 0u)
            << label << " and " << letters[letter] << " share a letter";
        letters[letter] = label;
    }
}

// Every control of every page has a name of its own there, and no description that
// only repeats it (GTK reads a tooltip as the description).
void AddNamedControls(wxWindow& parent, std::vector<wxWindow*>& found) {
    for (wxWindow* child : parent.GetChildren()) {
        if (child->IsTopLevel() || dynamic_cast<wxNotebook*>(child) != nullptr) {
            continue;
        }
        if (dynamic_cast<wxDatePickerCtrl*>(child) != nullptr ||
            (dynamic_cast<wxStaticText*>(child) == nullptr &&
             dynamic_cast<wxStaticBox*>(child) == nullptr && child->AcceptsFocusFromKeyboard() &&
             !ScrollsItsContent(*child))) {
            found.push_back(child);
        } else {
            AddNamedControls(*child, found);
        }
    }
}

TEST_F(ScheduleWindowTest, EachControlHasANameOfItsOwnOnItsPage) {
    ScheduleFrame* window = OpenSchedule();
    ASSERT_NE(window, nullptr);
    std::vector<std::pair<std::string, wxWindow*>> parts = {{"window", window}};
    for (wxNotebook* book : {window->Pages, window->Views}) {
        for (size_t page = 0; page < book->GetPageCount(); ++page) {
            parts.emplace_back(book->GetPageText(page).utf8_string(), book->GetPage(page));
        }
    }
    size_t named = 0;
    for (const auto& [part, parent] : parts) {
        std::vector<wxWindow*> controls;
        AddNamedControls(*parent, controls);
        std::map<wxString, int> names;
        for (wxWindow* control : controls) {
            const wxString name = AccessibleName(*control);
            EXPECT_FALSE(name.empty())
                << part << ": a " << control->GetClassInfo()->GetClassName() << " has no name";
            EXPECT_NE(AccessibleDescription(*control), name) << part << ": " << name;
            ++names[name];
        }
        for (const auto& [name, count] : names) {
            EXPECT_EQ(count, 1) << part << ": " << count << " controls are named " << name;
        }
        named += controls.size();
    }
    EXPECT_GT(named, 40u);
    // No list or table opens a search field of its own when a letter is typed.
    for (wxWindow* list : {static_cast<wxWindow*>(window->Table),
                           static_cast<wxWindow*>(window->Plan->PrepaymentList),
                           static_cast<wxWindow*>(window->Plan->RateChangeList)}) {
        EXPECT_FALSE(HasTypeAheadSearch(*list)) << AccessibleName(*list);
    }
}

} // namespace

// Ctrl+S in the schedule window saves the loan, as File > Save Loan does in the main
// window: the extra typed there is in the file.
TEST_F(LoanFileWindowTest, CtrlSInTheScheduleWindowSavesTheLoan) {
    const std::filesystem::path path = SaveAs(*frame_, "keys.ostrel-loan");
    ScheduleFrame* schedule = OpenSchedule(*frame_);
    ASSERT_NE(schedule, nullptr);
    schedule->TxtExtraMonthly->SetValue("250");
    ProcessPending();
    EXPECT_EQ(frame_->GetTitle(), loanfilewindowtest::TitleWith("keys.ostrel-loan", true));
    EXPECT_TRUE(PressShortcut(*schedule, 'S', true));
    ProcessPending();
    const std::optional<LoanDocument> saved = loanfilewindowtest::DocumentIn(path);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->extraMonthly, "250");
    EXPECT_EQ(frame_->GetTitle(), loanfilewindowtest::TitleWith("keys.ostrel-loan"));
}
