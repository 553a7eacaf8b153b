// The schedule window's keyboard: Ctrl+PageDown and Ctrl+PageUp turn pages from anywhere,
// the keyboard goes back where it was after a dialog, and Escape closes an open calendar
// before the window.
#include "scheduleframe.h"

#include <wx/combo.h>
#include <wx/notebook.h>

#include <vector>

void ScheduleFrame::OnCharHook(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    if (event.GetModifiers() == wxMOD_CONTROL && (key == WXK_PAGEDOWN || key == WXK_PAGEUP)) {
        TurnPage(dynamic_cast<wxWindow*>(event.GetEventObject()), key == WXK_PAGEDOWN);
        return;
    }
    event.Skip();
}

// The pages the key was pressed in turn (the inputs' when it was pressed in neither
// column), and the new page's first control takes the keyboard.
void ScheduleFrame::TurnPage(wxWindow* from, bool forward) {
    wxNotebook* book =
        (from != nullptr && Views->IsDescendant(from)) || !Pages->IsShown() ? Views : Pages;
    book->AdvanceSelection(forward);
    if (wxWindow* first = FirstControl(book->GetCurrentPage())) {
        first->SetFocus();
    }
}

void ScheduleFrame::GiveFocusBack(const wxWeakRef<wxWindow>& control) {
    if (IsBeingDeleted()) {
        return;
    }
    wxWindow* target = control.get();
    if (target == nullptr || !target->IsShownOnScreen() || !target->IsEnabled() ||
        wxGetTopLevelParent(target) != this) {
        target = FirstControl((Pages->IsShown() ? Pages : Views)->GetCurrentPage());
    }
    if (target != nullptr) {
        target->SetFocus();
    }
}

bool ScheduleFrame::DismissCalendar() {
    std::vector<wxWindow*> windows{this};
    while (!windows.empty()) {
        wxWindow* window = windows.back();
        windows.pop_back();
        if (auto* combo = dynamic_cast<wxComboCtrl*>(window); combo && combo->IsPopupShown()) {
            combo->Dismiss();
            return true;
        }
        for (wxWindow* child : window->GetChildren()) {
            if (!child->IsTopLevel()) {
                windows.push_back(child);
            }
        }
    }
    return false;
}

// Escape closes the calendar of a date field when one is open, and the window otherwise.
void ScheduleFrame::OnCloseCommand(wxCommandEvent&) {
    if (!DismissCalendar()) {
        Close();
    }
}

// The first control of the page that takes the keyboard, in the order Tab goes.
wxWindow* ScheduleFrame::FirstControl(wxWindow* page) {
    if (page == nullptr) {
        return nullptr;
    }
    for (wxWindow* child : page->GetChildren()) {
        if (child->IsTopLevel() || !child->IsShown() || !child->IsEnabled()) {
            continue;
        }
        if (child->AcceptsFocusFromKeyboard()) {
            return child;
        }
        if (wxWindow* inside = FirstControl(child)) {
            return inside;
        }
    }
    return nullptr;
}
