// The fixture of the schedule window's tests: the real main window (dialogs intercepted,
// the browser a stand-in), the schedule window opened from its menu with the save dialog
// replaced, and the user's actions on the schedule window's controls.
#pragma once

#include "datetext.h"
#include "frmmain.h"
#include "scheduleframe.h"

#include "mainwindowtest.h"

#include <wx/app.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Summary lines, in the window's order.
enum SummaryIndex {
    LoanAmount,
    AnnualRate,
    MonthlyPayment,
    Payments,
    PaidOffAfter,
    PaidOffIn,
    TotalPaid,
    TotalInterest
};

// The top-level windows of the process with the title.
inline int CountWindowsTitled(const wxString& title) {
    int count = 0;
    for (wxWindow* window : wxTopLevelWindows) {
        if (window->GetLabel() == title && !wxTheApp->IsScheduledForDestruction(window)) {
            ++count;
        }
    }
    return count;
}

inline std::string ReadFile(const wxString& path) {
    std::ifstream in(path.utf8_string(), std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

class ScheduleWindowTest : public MainWindowTest {
protected:
    ScheduleWindowTest() : MainWindowTest(wxID_CANCEL) {}

    void TearDown() override {
        MainWindowTest::TearDown();
        if (!folder_.empty()) {
            wxFileName::Rmdir(folder_, wxPATH_RMDIR_RECURSIVE);
        }
    }

    // File > Amortization Schedule..., then lets the window map.
    ScheduleFrame* OpenSchedule() {
        const int id = frame_->GetMenuBar()->FindMenuItem("File", "Amortization Schedule...");
        EXPECT_NE(id, wxNOT_FOUND);
        EXPECT_TRUE(frame_->ProcessCommand(id));
        ProcessPending();
        if (frame_->ScheduleWindow) {
            frame_->ScheduleWindow->SetSavePathChooser([this](wxWindow*, const wxString& name) {
                proposedNames_.push_back(name);
                return savePath_;
            });
        }
        return frame_->ScheduleWindow;
    }

    void ChooseRows(wxRadioButton* button) {
        button->SetValue(true);
        wxCommandEvent event(wxEVT_RADIOBUTTON, button->GetId());
        event.SetInt(1);
        event.SetEventObject(button);
        button->HandleWindowEvent(event);
    }

    // Picks the day in the First payment control as the user would (its event included).
    static void PickFirstPayment(ScheduleFrame* window, std::chrono::year_month_day date) {
        window->DateFirstPayment->SetValue(ToWxDate(date));
        wxDateEvent event(window->DateFirstPayment, ToWxDate(date), wxEVT_DATE_CHANGED);
        window->DateFirstPayment->HandleWindowEvent(event);
    }

    // A label's text as one line: wrapped labels break lines at spaces.
    static wxString Unwrapped(const wxStaticText* label) {
        wxString text = label->GetLabel();
        text.Replace("\n", " ");
        return text;
    }

    static wxString Summary(ScheduleFrame* window, SummaryIndex line) {
        return window->SummaryValues.at(line)->GetLabel();
    }

    // A fresh folder for exported files, removed after the test.
    wxString Folder() {
        if (folder_.empty()) {
            folder_ = wxFileName::CreateTempFileName("ostrel-schedule-test");
            wxRemoveFile(folder_);
            wxFileName::Mkdir(folder_);
        }
        return folder_;
    }

    wxString savePath_;
    std::vector<wxString> proposedNames_;
    wxString folder_;
};
