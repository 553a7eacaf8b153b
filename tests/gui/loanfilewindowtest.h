// A fixture around the real main window for its loan file: the file dialogs answer with
// paths the test sets, every other dialog is intercepted, the browser is a stand-in, files
// go to a fresh folder, and the recent files to a configuration in memory, so that nothing
// waits for a user and nothing of the user's is read or written.
#pragma once

#include "frmmain.h"
#include "loanfile.h"
#include "loanfilecommands.h"
#include "scheduleframe.h"

#include "loanfiletestsupport.h"
#include "mainwindowtest.h"

#include <gtest/gtest.h>

#include <wx/config.h>
#include <wx/memconf.h>
#include <wx/menu.h>
#include <wx/weakref.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <vector>

namespace loanfilewindowtest {

namespace fs = std::filesystem;
using loanfiletest::ReadFile;
using loanfiletest::WriteFile;

// The title with a file shown: its name, an en dash, the program's name.
inline wxString TitleWith(const char* name, bool changed = false) {
    return (changed ? "*" : "") + wxString(name) + wxString::FromUTF8(" \u2013 ") + AppName;
}

inline std::optional<LoanDocument> DocumentIn(const fs::path& path) {
    return ReadLoanFile(path.string()).document;
}

// The program's today in these tests, and the first payment a new loan shows and is saved
// with: the first of the month after it.
constexpr std::chrono::year_month_day FixedToday = std::chrono::year{2031} / std::chrono::May / 20;
constexpr std::chrono::year_month_day NewLoanFirstPayment =
    std::chrono::year{2031} / std::chrono::June / 1;

// A new loan as a file keeps it: the window's defaults and the first payment shown.
inline LoanDocument NewLoanSaved() {
    LoanDocument document;
    document.firstPayment = NewLoanFirstPayment;
    return document;
}

} // namespace loanfilewindowtest

class LoanFileWindowTest : public MainWindowTest {
protected:
    LoanFileWindowTest() : MainWindowTest(wxID_OK) {}

    // The recent files go to a configuration in memory, set before the window reads it.
    void SetUp() override {
        previousSettings_ = wxConfigBase::Set(&settings_);
        MainWindowTest::SetUp();
    }

    void TearDown() override {
        for (const wxWeakRef<FrmMain>& other : others_) {
            if (other) {
                other->Destroy();
            }
        }
        MainWindowTest::TearDown();
        wxConfigBase::Set(previousSettings_);
    }

    void BeforeShow() override { Prepare(*frame_); }

    // The file dialogs answer with openPath_ and savePath_ (empty: cancelled).
    void Prepare(FrmMain& frame) {
        frame.SetBrowserLauncher([this](const wxString& address) {
            addresses_.push_back(address);
            return true;
        });
        frame.LoanFile().SetOpenPathChooser([this](wxWindow*) { return openPath_; });
        frame.LoanFile().SetSavePathChooser([this](wxWindow*, const wxString& proposed) {
            proposed_.push_back(proposed);
            return savePath_;
        });
    }

    // Another main window, as a second run of the program would make it.
    FrmMain* AnotherWindow() {
        auto* frame = new FrmMain(nullptr, wxID_ANY);
        others_.emplace_back(frame);
        Prepare(*frame);
        frame->Show();
        ProcessPending();
        return frame;
    }

    // Chooses an item of the File menu as the user would; false when there is none.
    static bool ChooseFileMenu(FrmMain& frame, const char* item) {
        const int id = frame.GetMenuBar()->FindMenuItem("File", item);
        return id != wxNOT_FOUND && frame.ProcessCommand(id);
    }

    static wxMenuItem* RecentItem(FrmMain& frame) {
        const int id = frame.GetMenuBar()->FindMenuItem("File", "Recent Loans");
        return id == wxNOT_FOUND ? nullptr : frame.GetMenuBar()->FindItem(id);
    }

    static std::vector<wxString> RecentFiles(FrmMain& frame) {
        std::vector<wxString> files;
        const wxFileHistory& history = frame.LoanFile().GetHistory();
        for (size_t i = 0; i < history.GetCount(); ++i) {
            files.push_back(history.GetHistoryFile(i));
        }
        return files;
    }

    // Saves the window's loan as the file of that name, through Save Loan As.
    std::filesystem::path SaveAs(FrmMain& frame, const char* name) {
        const std::filesystem::path path = folder_.Path() / name;
        savePath_ = wxString::FromUTF8(path.string());
        EXPECT_TRUE(ChooseFileMenu(frame, "Save Loan As..."));
        return path;
    }

    // Opens the file through Open Loan.
    void Open(FrmMain& frame, const std::filesystem::path& path) {
        openPath_ = wxString::FromUTF8(path.string());
        EXPECT_TRUE(ChooseFileMenu(frame, "Open Loan..."));
        ProcessPending();
    }

    ScheduleFrame* OpenSchedule(FrmMain& frame) {
        EXPECT_TRUE(ChooseFileMenu(frame, "Amortization Schedule..."));
        ProcessPending();
        return frame.ScheduleWindow;
    }

    wxString Path(const std::filesystem::path& path) const {
        return wxString::FromUTF8(path.string());
    }

    ScopedToday today_{loanfilewindowtest::FixedToday}; // before the window is made
    wxMemoryConfig settings_;
    wxConfigBase* previousSettings_ = nullptr;
    loanfiletest::TemporaryFolder folder_;
    wxString openPath_;
    wxString savePath_;
    std::vector<wxString> proposed_;
    std::vector<wxString> addresses_;
    std::vector<wxWeakRef<FrmMain>> others_;
};
