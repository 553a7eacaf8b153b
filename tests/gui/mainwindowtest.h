// A fixture around the real main window: created and shown before each test, every modal
// dialog answered by an interceptor, the browser replaced by a stand-in that answers that
// it started; the window is destroyed after the test unless the test closed it.
#pragma once

#include "datetext.h"
#include "frmmain.h"
#include "guitestsupport.h"

#include <gtest/gtest.h>

#include <wx/weakref.h>

#include <chrono>
#include <optional>

// The program's today is `day` while this lives (Set moves it), then the day of the
// environment or the toolkit again: a test that needs a date proposed from today names it.
class ScopedToday {
public:
    explicit ScopedToday(std::chrono::year_month_day day) { SetProgramToday(day); }
    ~ScopedToday() { SetProgramToday(std::nullopt); }
    ScopedToday(const ScopedToday&) = delete;
    ScopedToday& operator=(const ScopedToday&) = delete;

    void Set(std::chrono::year_month_day day) { SetProgramToday(day); }
};

class MainWindowTest : public testing::Test {
protected:
    // dialogReply: what every intercepted dialog returns.
    explicit MainWindowTest(int dialogReply) : dialogs_(dialogReply) {}

    void SetUp() override {
        dialogs_.Register();
        frame_ = new FrmMain(nullptr, wxID_ANY);
        alive_ = frame_;
        frame_->SetBrowserLauncher([](const wxString&) { return true; });
        BeforeShow();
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

    // Called between the window's creation and its showing, for a fixture's own stand-ins.
    virtual void BeforeShow() {}

    // Picks a case in the main window's choice as the user would.
    void ChooseCase(int index) { Choose(frame_->ChoiceCase, index); }

    DialogInterceptor dialogs_;
    FrmMain* frame_ = nullptr;
    wxWeakRef<FrmMain> alive_;
};
