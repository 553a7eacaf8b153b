// Helpers shared by the tests that drive real windows: a hook that answers modal dialogs
// instead of a user, a way to let the toolkit catch up, and user actions on controls.
#pragma once

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/printdlg.h>
#include <wx/utils.h>

#include <functional>
#include <vector>

// Answers every modal dialog without showing it and remembers what it was asked.
class DialogInterceptor : public wxModalDialogHook {
public:
    struct Seen {
        bool isMessageBox = false;
        bool isPrintDialog = false;
        wxString message;
        wxString extendedMessage;
        wxString caption;
        wxString yesLabel; // the buttons' labels, as the dialog was given them
        wxString noLabel;
        long style = 0;
        // A print dialog's page range as it is about to show it.
        bool allPages = false;
        int fromPage = 0;
        int toPage = 0;
    };

    explicit DialogInterceptor(int answer) : reply(answer) {}

    int reply;                     // what every dialog returns
    std::vector<Seen> seen;        // the dialogs shown, in order
    std::function<void()> onShow;  // called at each dialog, when set
    bool showPrintDialogs = false; // let print dialogs show for real (the test answers them)

protected:
    int Enter(wxDialog* dialog) override {
        Seen entry;
        if (auto* box = dynamic_cast<wxMessageDialog*>(dialog)) {
            entry.isMessageBox = true;
            entry.message = box->GetMessage();
            entry.extendedMessage = box->GetExtendedMessage();
            entry.caption = box->GetCaption();
            entry.yesLabel = box->GetYesLabel();
            entry.noLabel = box->GetNoLabel();
            entry.style = box->GetMessageDialogStyle();
        }
        if (auto* print = dynamic_cast<wxPrintDialogBase*>(dialog)) {
            entry.isPrintDialog = true;
            const wxPrintDialogData& data = print->GetPrintDialogData();
            entry.allPages = data.GetAllPages();
            entry.fromPage = data.GetFromPage();
            entry.toPage = data.GetToPage();
        }
        seen.push_back(entry);
        if (onShow) {
            onShow();
        }
        // wxID_NONE: the dialog shows as it would for a user.
        return entry.isPrintDialog && showPrintDialogs ? wxID_NONE : reply;
    }
    void Exit(wxDialog*) override {}
};

// Lets the toolkit handle what is pending (mapping, sizing, painting) and run an idle
// round, which deletes the windows scheduled for destruction.
inline void ProcessPending() {
    for (int round = 0; round < 10; ++round) {
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
}

// Clicks the button as the user would: its handlers get the event.
inline void Click(wxButton* button) {
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->HandleWindowEvent(event);
}

// Picks an entry in the choice as the user would (the control's own event included).
inline void Choose(wxChoice* choice, int index) {
    choice->SetSelection(index);
    wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
    event.SetInt(index);
    event.SetEventObject(choice);
    choice->HandleWindowEvent(event);
}
