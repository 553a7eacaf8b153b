#include "randominput.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dataview.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include <gtk/gtk.h>

#include <initializer_list>
#include <iterator>
#include <vector>

namespace {

// What a person might type into a field: figures as typed, too long, negative, with the
// other decimal separator, letters, blanks, nothing.
const char* const Texts[] = {
    "",       "0",         "1",         "5",       "12.5", "6",
    "100000", "250000.50", "-3",        "1e9",     "3,5",  "0.0001",
    " 7 ",    "1200",      "360",       "60",      "abc",  "99999999999999999999",
    "1.2.3",  "50%",       "00012",     "9999",    "2000", "0.5",
    "-",      ".",         "1,000,000", "12/2030", "\t",   "1 200"};

// Keys a person presses, with their modifiers.
struct Key {
    int code;
    int modifiers;
    const char* name;
};
const Key Keys[] = {
    {WXK_TAB, wxMOD_NONE, "Tab"},
    {WXK_TAB, wxMOD_SHIFT, "Shift+Tab"},
    {WXK_RETURN, wxMOD_NONE, "Enter"},
    {WXK_ESCAPE, wxMOD_NONE, "Escape"},
    {WXK_UP, wxMOD_NONE, "Up"},
    {WXK_DOWN, wxMOD_NONE, "Down"},
    {WXK_LEFT, wxMOD_NONE, "Left"},
    {WXK_RIGHT, wxMOD_NONE, "Right"},
    {WXK_PAGEUP, wxMOD_NONE, "PageUp"},
    {WXK_PAGEDOWN, wxMOD_NONE, "PageDown"},
    {WXK_HOME, wxMOD_NONE, "Home"},
    {WXK_END, wxMOD_NONE, "End"},
    {WXK_PAGEDOWN, wxMOD_CONTROL, "Ctrl+PageDown"},
    {WXK_PAGEUP, wxMOD_CONTROL, "Ctrl+PageUp"},
    {WXK_BACK, wxMOD_NONE, "BackSpace"},
    {WXK_DELETE, wxMOD_NONE, "Delete"},
    {WXK_SPACE, wxMOD_NONE, "Space"},
    {'t', wxMOD_CONTROL, "Ctrl+T"},
    {'k', wxMOD_CONTROL, "Ctrl+K"},
    {'c', wxMOD_CONTROL, "Ctrl+C"},
    {'a', wxMOD_CONTROL, "Ctrl+A"},
    {'s', wxMOD_CONTROL, "Ctrl+S"},
    {'5', wxMOD_NONE, "5"},
    {'0', wxMOD_NONE, "0"},
    {'.', wxMOD_NONE, "."},
    {'-', wxMOD_NONE, "-"},
};

std::string Utf8(const wxString& text) {
    return text.utf8_string();
}

bool Usable(const wxWindow& window) {
    return window.IsShownOnScreen() && window.IsEnabled() &&
           !wxTheApp->IsScheduledForDestruction(const_cast<wxWindow*>(&window));
}

// The top-level windows open and usable, in the toolkit's order.
std::vector<wxTopLevelWindow*> OpenWindows() {
    std::vector<wxTopLevelWindow*> windows;
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* top = dynamic_cast<wxTopLevelWindow*>(window); top != nullptr && Usable(*top)) {
            windows.push_back(top);
        }
    }
    return windows;
}

// Every usable control under the window that a person can work (not a label or a panel),
// depth first.
void CollectControls(wxWindow& window, std::vector<wxWindow*>& controls) {
    for (wxWindow* child : window.GetChildren()) {
        if (child->IsTopLevel() || !Usable(*child)) {
            continue;
        }
        if (child->AcceptsFocus() || dynamic_cast<wxNotebook*>(child) != nullptr ||
            dynamic_cast<wxDataViewCtrl*>(child) != nullptr) {
            controls.push_back(child);
        }
        CollectControls(*child, controls);
    }
}

// The name a screen reader reads for the control, when it has one.
std::string AccessibleName(const wxWindow& window) {
    auto* widget = static_cast<GtkWidget*>(const_cast<wxWindow&>(window).GetHandle());
    AtkObject* accessible = widget != nullptr ? gtk_widget_get_accessible(widget) : nullptr;
    const char* name = accessible != nullptr ? atk_object_get_name(accessible) : nullptr;
    return name != nullptr ? name : "";
}

// The row count of a table whose model is a plain list (every table of the program).
unsigned RowCount(const wxDataViewCtrl& table, wxDataViewModel* model) {
    if (auto* list = dynamic_cast<wxDataViewIndexListModel*>(model)) {
        return list->GetCount();
    }
    if (auto* list = dynamic_cast<wxDataViewVirtualListModel*>(model)) {
        return list->GetCount();
    }
    (void)table;
    return 0;
}

wxDataViewItem RowItem(wxDataViewModel* model, unsigned row) {
    if (auto* list = dynamic_cast<wxDataViewIndexListModel*>(model)) {
        return list->GetItem(row);
    }
    return static_cast<wxDataViewVirtualListModel*>(model)->GetItem(row);
}

void Send(wxWindow& control, wxCommandEvent& event) {
    event.SetEventObject(&control);
    control.HandleWindowEvent(event);
}

} // namespace

void RandomPerson::Say(const std::string& action) {
    if (say_) {
        say_(action);
    }
}

int RandomPerson::Pick(int count) {
    return count <= 1 ? 0 : std::uniform_int_distribution<int>(0, count - 1)(random_);
}

std::string Describe(const wxWindow& window) {
    const wxWindow* top = wxGetTopLevelParent(const_cast<wxWindow*>(&window));
    std::string text = top != nullptr ? "[" + Utf8(top->GetLabel()) + "] " : "";
    text += Utf8(window.GetClassInfo()->GetClassName());
    if (window.IsTopLevel()) {
        return text;
    }
    const std::string name = AccessibleName(window);
    const wxString label = window.GetLabel();
    if (!name.empty()) {
        text += " \"" + name + "\"";
    } else if (!label.empty() && label.length() < 60) {
        text += " '" + Utf8(label) + "'";
    } else {
        text += " " + Utf8(window.GetName());
    }
    return text;
}

void RandomPerson::Act() {
    const std::vector<wxTopLevelWindow*> windows = OpenWindows();
    if (windows.empty()) {
        Say("no window open");
        return;
    }
    // The newest window (the schedule window, a comparison, a preview) half of the time:
    // a person works in the window they opened.
    wxTopLevelWindow& window = *windows[Pick(2) == 0 ? static_cast<int>(windows.size()) - 1
                                                     : Pick(static_cast<int>(windows.size()))];
    std::vector<wxWindow*> controls;
    CollectControls(window, controls);
    const int kind = Pick(100);
    if (kind < 8) {
        ChooseMenuCommand();
        return;
    }
    if (kind < 10) {
        CloseOrResize();
        return;
    }
    if (kind < 28) {
        PressKey(window);
        return;
    }
    if (controls.empty()) {
        Say("nothing to use in " + Describe(window));
        return;
    }
    wxWindow& control = *controls[Pick(static_cast<int>(controls.size()))];
    if (kind < 34) {
        ClickWithMouse(control);
        return;
    }
    // Text fields more often than the rest: most of a person's work is typing.
    if (kind < 64) {
        std::vector<wxWindow*> fields;
        for (wxWindow* candidate : controls) {
            auto* text = dynamic_cast<wxTextCtrl*>(candidate);
            if ((text != nullptr && text->IsEditable()) ||
                dynamic_cast<wxSpinCtrl*>(candidate) != nullptr) {
                fields.push_back(candidate);
            }
        }
        if (!fields.empty()) {
            Type(*fields[Pick(static_cast<int>(fields.size()))]);
            return;
        }
    }
    UseControl(control);
    return;
}

void RandomPerson::Type(wxWindow& control) {
    if (auto* spin = dynamic_cast<wxSpinCtrl*>(&control)) {
        const int value = spin->GetMin() + Pick(spin->GetMax() - spin->GetMin() + 1);
        Say("set " + Describe(control) + " to " + std::to_string(value));
        spin->SetValue(value);
        wxSpinEvent event(wxEVT_SPINCTRL, spin->GetId());
        event.SetPosition(value);
        event.SetEventObject(spin);
        spin->HandleWindowEvent(event);
        return;
    }
    auto& field = static_cast<wxTextCtrl&>(control);
    const char* const text = Texts[Pick(static_cast<int>(std::size(Texts)))];
    switch (Pick(3)) {
    case 0:
        Say("replace " + Describe(control) + " with \"" + text + "\"");
        field.SetFocus();
        field.SetValue(wxString::FromUTF8(text)); // pasted over everything
        return;
    case 1:
        Say("type \"" + std::string(text) + "\" at the end of " + Describe(control));
        // Typed one character at a time at the end, each with its own text event.
        field.SetFocus();
        field.SetInsertionPointEnd();
        for (const char* c = text; *c != '\0'; ++c) {
            field.WriteText(wxString(*c));
        }
        return;
    default: {
        const long end = field.GetLastPosition();
        const long from = end > 0 ? Pick(static_cast<int>(end) + 1) : 0;
        Say("delete from " + std::to_string(from) + " in " + Describe(control));
        field.SetFocus();
        field.Remove(from, end);
        return;
    }
    }
}

void RandomPerson::PressKey(wxWindow& window) {
    const Key& key = Keys[Pick(static_cast<int>(std::size(Keys)))];
    // The keyboard goes where the pointer is (no window manager) and then to the focus.
    window.Raise();
    wxUIActionSimulator simulator;
    const wxRect area = window.GetScreenRect();
    simulator.MouseMove(area.GetLeft() + area.GetWidth() / 2, area.GetTop() + area.GetHeight() / 2);
    const wxWindow* focus = wxWindow::FindFocus();
    Say(std::string("key ") + key.name + " in " +
        (focus != nullptr ? Describe(*focus) : Describe(window)));
    simulator.Char(key.code, key.modifiers);
}

void RandomPerson::ClickWithMouse(wxWindow& control) {
    const wxRect area = control.GetScreenRect();
    const int x = area.GetLeft() + Pick(std::max(area.GetWidth(), 1));
    const int y = area.GetTop() + Pick(std::max(area.GetHeight(), 1));
    Say("click " + Describe(control) + " at " + std::to_string(x - area.GetLeft()) + "," +
        std::to_string(y - area.GetTop()));
    wxUIActionSimulator simulator;
    simulator.MouseMove(x, y);
    simulator.MouseClick();
}

void RandomPerson::UseControl(wxWindow& control) {
    if (auto* button = dynamic_cast<wxButton*>(&control)) {
        Say("press " + Describe(control));
        wxCommandEvent event(wxEVT_BUTTON, button->GetId());
        Send(*button, event);
        return;
    }
    if (auto* choice = dynamic_cast<wxChoice*>(&control)) {
        if (choice->GetCount() == 0) {
            Say("empty " + Describe(control));
            return;
        }
        const int index = Pick(static_cast<int>(choice->GetCount()));
        Say("choose item " + std::to_string(index) + " of " + Describe(control));
        choice->SetSelection(index);
        wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
        event.SetInt(index);
        Send(*choice, event);
        return;
    }
    if (auto* radio = dynamic_cast<wxRadioButton*>(&control)) {
        Say("pick " + Describe(control));
        radio->SetValue(true);
        wxCommandEvent event(wxEVT_RADIOBUTTON, radio->GetId());
        event.SetInt(1);
        Send(*radio, event);
        return;
    }
    if (auto* box = dynamic_cast<wxCheckBox*>(&control)) {
        Say(std::string(box->GetValue() ? "untick " : "tick ") + Describe(control));
        box->SetValue(!box->GetValue());
        wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
        event.SetInt(box->GetValue() ? 1 : 0);
        Send(*box, event);
        return;
    }
    if (auto* pages = dynamic_cast<wxNotebook*>(&control)) {
        const int page = Pick(static_cast<int>(pages->GetPageCount()));
        Say("turn " + Describe(control) + " to page " + std::to_string(page));
        pages->SetSelection(page); // with the page-changing events
        return;
    }
    if (auto* picker = dynamic_cast<wxDatePickerCtrl*>(&control)) {
        const wxDateTime date(static_cast<wxDateTime::wxDateTime_t>(1 + Pick(28)),
                              static_cast<wxDateTime::Month>(Pick(12)), 1990 + Pick(120));
        Say("pick the date " + Utf8(date.FormatISODate()) + " in " + Describe(control));
        picker->SetValue(date);
        wxDateEvent event(picker, date, wxEVT_DATE_CHANGED);
        picker->HandleWindowEvent(event);
        return;
    }
    if (auto* table = dynamic_cast<wxDataViewCtrl*>(&control)) {
        wxDataViewModel* model = table->GetModel();
        const unsigned rows = model != nullptr ? RowCount(*table, model) : 0;
        if (rows == 0) {
            Say("empty " + Describe(control));
            return;
        }
        const unsigned row = static_cast<unsigned>(Pick(static_cast<int>(rows)));
        Say("select row " + std::to_string(row) + " of " + Describe(control));
        const wxDataViewItem item = RowItem(model, row);
        table->Select(item);
        table->EnsureVisible(item);
        wxDataViewEvent event(wxEVT_DATAVIEW_SELECTION_CHANGED, table, item);
        table->HandleWindowEvent(event);
        return;
    }
    if (auto* field = dynamic_cast<wxTextCtrl*>(&control);
        field != nullptr && field->IsEditable()) {
        Type(control);
        return;
    }
    Say("focus " + Describe(control));
    control.SetFocus();
}

void RandomPerson::ChooseMenuCommand() {
    std::vector<std::pair<wxFrame*, wxMenuItem*>> commands;
    for (wxTopLevelWindow* window : OpenWindows()) {
        auto* frame = dynamic_cast<wxFrame*>(window);
        wxMenuBar* bar = frame != nullptr ? frame->GetMenuBar() : nullptr;
        if (bar == nullptr) {
            continue;
        }
        for (size_t m = 0; m < bar->GetMenuCount(); ++m) {
            for (wxMenuItem* item : bar->GetMenu(m)->GetMenuItems()) {
                if (!item->IsSeparator() && !item->IsSubMenu() && item->IsEnabled()) {
                    commands.emplace_back(frame, item);
                }
            }
        }
    }
    if (commands.empty()) {
        Say("no menu");
        return;
    }
    const auto& [frame, item] = commands[Pick(static_cast<int>(commands.size()))];
    Say("menu " + Utf8(item->GetItemLabelText()) + " of " + Describe(*frame));
    frame->ProcessCommand(item->GetId());
}

void RandomPerson::CloseOrResize() {
    const std::vector<wxTopLevelWindow*> windows = OpenWindows();
    wxTopLevelWindow& window = *windows[Pick(static_cast<int>(windows.size()))];
    const std::string name = Describe(window);
    if (Pick(2) == 0) {
        Say("close " + name);
        window.Close();
        return;
    }
    const wxSize size(200 + Pick(1200), 150 + Pick(900));
    Say("resize " + name + " to " + std::to_string(size.x) + "x" + std::to_string(size.y));
    window.SetSize(size);
}
