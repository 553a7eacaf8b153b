// The main window's loan file when the loan shown gives way: the question about unsaved
// changes when the window closes or another file opens, bad files, the recent files, the
// file named on the command line, and where the program keeps its settings.
#include "frmmain.h"
#include "loanfile.h"
#include "loanfilecommands.h"
#include "programsettings.h"

#include "loanfilewindowtest.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/config.h>
#include <wx/html/htmlwin.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace loanfilewindowtest;

enum class Ask { Close, ForcedClose, Open };

struct Answer {
    const char* name;
    Ask when;
    int reply;         // the answer to the question
    bool goesOn;       // the window closes, or the other file opens
    bool savesChanges; // the edit reaches the first file
};

void PrintTo(const Answer& c, std::ostream* out) {
    *out << c.name;
}

class LoanFileUnsavedTest : public LoanFileWindowTest,
                            public testing::WithParamInterface<Answer> {};

TEST_P(LoanFileUnsavedTest, AsksBeforeTheChangedLoanGivesWay) {
    const Answer& c = GetParam();
    const fs::path first = SaveAs(*frame_, "first.ostrel-loan");
    const fs::path second = folder_.Path() / "second.ostrel-loan";
    ASSERT_TRUE(WriteLoanFile(second.string(), loanfiletest::ExampleDocument()).ok);
    frame_->TxtLoanAmount->SetValue("123456");
    const LoanDocument edited = frame_->GetDocument();

    dialogs_.reply = c.reply;
    switch (c.when) {
    case Ask::Close:
        frame_->Close(false);
        break;
    case Ask::ForcedClose:
        frame_->Close(true);
        break;
    case Ask::Open:
        Open(*frame_, second);
        break;
    }

    ASSERT_GE(dialogs_.seen.size(), 1u);
    const DialogInterceptor::Seen& question = dialogs_.seen.front();
    EXPECT_TRUE(question.isMessageBox);
    EXPECT_EQ(question.message,
              wxString::FromUTF8(c.when == Ask::Open
                                     ? "Save the changes to \u201Cfirst.ostrel-loan\u201D "
                                       "before opening \u201Csecond.ostrel-loan\u201D?"
                                     : "Save the changes to \u201Cfirst.ostrel-loan\u201D "
                                       "before closing?"));
    EXPECT_EQ(question.extendedMessage, "Changes that are not saved are lost.");
    // The labels with their mnemonics, as GTK marks them.
    EXPECT_EQ(question.yesLabel, "_Save");
    EXPECT_EQ(question.noLabel, "Do_n't Save");
    // Cancel only where the close can be refused.
    EXPECT_EQ(question.style & (wxYES_NO | wxCANCEL),
              c.when == Ask::ForcedClose ? wxYES_NO : wxYES_NO | wxCANCEL);

    const LoanDocument original = NewLoanSaved();
    EXPECT_EQ(DocumentIn(first), c.savesChanges ? edited : original);
    if (c.when == Ask::Open) {
        EXPECT_EQ(dialogs_.seen.size(), 1u);
        EXPECT_EQ(frame_->GetDocument(), c.goesOn ? loanfiletest::ExampleDocument() : edited);
        EXPECT_EQ(frame_->GetTitle(), c.goesOn ? TitleWith("second.ostrel-loan")
                                               : TitleWith("first.ostrel-loan", true));
        return;
    }
    if (c.goesOn) {
        // Then the farewell, the online edition, and the window goes.
        ASSERT_EQ(dialogs_.seen.size(), 2u);
        EXPECT_EQ(dialogs_.seen[1].caption, "Information");
        EXPECT_EQ(addresses_.size(), 1u);
        EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(frame_));
    } else {
        // Cancel: no farewell, no browser, the window and its edit stay.
        EXPECT_EQ(dialogs_.seen.size(), 1u);
        EXPECT_TRUE(addresses_.empty());
        EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(frame_));
        EXPECT_EQ(frame_->GetDocument(), edited);
        EXPECT_EQ(frame_->GetTitle(), TitleWith("first.ostrel-loan", true));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, LoanFileUnsavedTest,
    testing::Values(Answer{"CloseSave", Ask::Close, wxID_YES, true, true},
                    Answer{"CloseDontSave", Ask::Close, wxID_NO, true, false},
                    Answer{"CloseCancel", Ask::Close, wxID_CANCEL, false, false},
                    Answer{"ForcedCloseSave", Ask::ForcedClose, wxID_YES, true, true},
                    Answer{"ForcedCloseDontSave", Ask::ForcedClose, wxID_NO, true, false},
                    Answer{"OpenSave", Ask::Open, wxID_YES, true, true},
                    Answer{"OpenDontSave", Ask::Open, wxID_NO, true, false},
                    Answer{"OpenCancel", Ask::Open, wxID_CANCEL, false, false}),
    [](const testing::TestParamInfo<Answer>& info) { return std::string(info.param.name); });

// The file shown, opened again while changed: Save keeps the changes on screen and in the
// file, Don't Save goes back to the file as it was.
TEST_F(LoanFileWindowTest, OpeningTheChangedFileAgainShowsItAsAnswered) {
    for (const int reply : {wxID_YES, wxID_NO}) {
        SCOPED_TRACE(reply == wxID_YES ? "Save" : "Don't Save");
        frame_->TxtLoanAmount->SetValue("100000");
        const fs::path path = SaveAs(*frame_, "shown.ostrel-loan");
        frame_->TxtLoanAmount->SetValue("123456");
        const LoanDocument edited = frame_->GetDocument();
        dialogs_.reply = reply;
        dialogs_.seen.clear();
        Open(*frame_, path);
        EXPECT_EQ(dialogs_.seen.size(), 1u);
        const LoanDocument expected = reply == wxID_YES ? edited : NewLoanSaved();
        EXPECT_EQ(frame_->GetDocument(), expected);
        EXPECT_EQ(DocumentIn(path), expected);
        EXPECT_EQ(frame_->GetTitle(), TitleWith("shown.ostrel-loan"));
    }
}

// A file shown and not changed, or no file at all: closing asks nothing.
TEST_F(LoanFileWindowTest, ClosesWithoutAQuestionWhenNothingIsUnsaved) {
    for (const bool withFile : {false, true}) {
        SCOPED_TRACE(withFile ? "a saved file" : "no file");
        FrmMain* window = AnotherWindow();
        if (withFile) {
            SaveAs(*window, "saved.ostrel-loan");
        } else {
            window->TxtLoanAmount->SetValue("5");
        }
        dialogs_.seen.clear();
        window->Close(false);
        ASSERT_EQ(dialogs_.seen.size(), 1u);
        EXPECT_EQ(dialogs_.seen.front().caption, "Information");
        EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(window));
    }
}

struct BadFile {
    const char* name;
    const char* contents; // nullptr: no such file; "/": a folder
};

void PrintTo(const BadFile& c, std::ostream* out) {
    *out << c.name;
}

class LoanFileBadFileTest : public LoanFileWindowTest,
                            public testing::WithParamInterface<BadFile> {};

// One message, with the reader's words naming the file; the window keeps its loan, its
// file, its changes and its recent files, and asks nothing about them.
TEST_P(LoanFileBadFileTest, LeavesTheWindowAsItWas) {
    const BadFile& c = GetParam();
    SaveAs(*frame_, "shown.ostrel-loan");
    frame_->TxtRate->SetValue("4.5");
    ChooseCase(2);
    const LoanDocument before = frame_->GetDocument();
    const wxString title = frame_->GetTitle();
    const std::vector<wxString> recent = RecentFiles(*frame_);

    const fs::path bad = folder_.Path() / "bad.ostrel-loan";
    if (c.contents != nullptr && std::string(c.contents) == "/") {
        fs::create_directory(bad);
    } else if (c.contents != nullptr) {
        WriteFile(bad, c.contents);
    }
    const std::string error = ReadLoanFile(bad.string()).error;
    ASSERT_FALSE(error.empty());
    Open(*frame_, bad);

    ASSERT_EQ(dialogs_.seen.size(), 1u);
    const DialogInterceptor::Seen& box = dialogs_.seen.front();
    EXPECT_EQ(box.caption, "Open Loan");
    EXPECT_EQ(box.message, wxString::FromUTF8(error));
    EXPECT_TRUE(box.message.Contains(Path(bad))) << box.message;
    EXPECT_TRUE(box.style & wxICON_ERROR);
    EXPECT_EQ(frame_->GetDocument(), before);
    EXPECT_EQ(frame_->GetTitle(), title);
    EXPECT_TRUE(frame_->LoanFile().IsChanged());
    EXPECT_EQ(RecentFiles(*frame_), recent);
}

INSTANTIATE_TEST_SUITE_P(
    Files, LoanFileBadFileTest,
    testing::Values(BadFile{"NotJson", "loan: 100000\n"},
                    BadFile{"AnotherFormat", "{\"format\": \"something-else\", \"version\": 1}\n"},
                    BadFile{"Missing", nullptr}, BadFile{"Folder", "/"}),
    [](const testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

TEST_F(LoanFileWindowTest, RecentLoansListsTheFilesUsedAndKeepsThem) {
    wxMenuItem* recent = RecentItem(*frame_);
    ASSERT_NE(recent, nullptr);
    ASSERT_TRUE(recent->IsSubMenu());
    EXPECT_FALSE(recent->IsEnabled());

    const fs::path first = SaveAs(*frame_, "first.ostrel-loan");
    const fs::path second = folder_.Path() / "second.ostrel-loan";
    ASSERT_TRUE(WriteLoanFile(second.string(), loanfiletest::ExampleDocument()).ok);
    Open(*frame_, second);
    const std::vector<wxString> expected = {Path(second), Path(first)};
    EXPECT_EQ(RecentFiles(*frame_), expected);
    EXPECT_TRUE(recent->IsEnabled());
    ASSERT_EQ(recent->GetSubMenu()->GetMenuItemCount(), 2u);
    EXPECT_TRUE(recent->GetSubMenu()->FindItemByPosition(0)->GetItemLabelText().Contains(
        "second.ostrel-loan"));

    // The next window finds the list in the configuration, and opens from it.
    FrmMain* next = AnotherWindow();
    EXPECT_EQ(RecentFiles(*next), expected);
    EXPECT_TRUE(RecentItem(*next)->IsEnabled());
    ASSERT_TRUE(next->ProcessCommand(wxID_FILE2));
    EXPECT_EQ(next->GetTitle(), TitleWith("first.ostrel-loan"));
    EXPECT_EQ(next->GetDocument(), NewLoanSaved());
    EXPECT_EQ(RecentFiles(*next), (std::vector<wxString>{Path(first), Path(second)}));

    // A file that is gone: its message, and it leaves the list.
    fs::remove(second);
    ASSERT_TRUE(next->ProcessCommand(wxID_FILE2));
    ASSERT_EQ(dialogs_.seen.size(), 1u);
    EXPECT_TRUE(dialogs_.seen.front().message.Contains(Path(second)));
    EXPECT_EQ(RecentFiles(*next), std::vector<wxString>{Path(first)});
    EXPECT_EQ(RecentFiles(*AnotherWindow()), std::vector<wxString>{Path(first)});
}

struct CommandLineCase {
    const char* name;
    std::vector<std::string> words; // "GOOD" and "BAD" stand for a loan file and a bad one
    const char* title;              // the file shown, or nullptr for none
    bool message;                   // one message about the bad file
};

void PrintTo(const CommandLineCase& c, std::ostream* out) {
    *out << c.name;
}

class LoanFileCommandLineTest : public LoanFileWindowTest,
                                public testing::WithParamInterface<CommandLineCase> {};

TEST_P(LoanFileCommandLineTest, OpensTheFileNamed) {
    const CommandLineCase& c = GetParam();
    const fs::path good = folder_.Path() / "good.ostrel-loan";
    ASSERT_TRUE(WriteLoanFile(good.string(), loanfiletest::ExampleDocument()).ok);
    const fs::path bad = folder_.Path() / "bad.ostrel-loan";
    WriteFile(bad, "{\n");
    std::vector<std::string> words;
    for (const std::string& word : c.words) {
        words.push_back(word == "GOOD" ? good.string() : word == "BAD" ? bad.string() : word);
    }

    EXPECT_EQ(OpenCommandLineFile(frame_->LoanFile(), words), c.title != nullptr);
    EXPECT_EQ(frame_->GetTitle(), c.title != nullptr ? TitleWith(c.title) : AppName);
    EXPECT_EQ(frame_->GetDocument(),
              c.title != nullptr ? loanfiletest::ExampleDocument() : LoanDocument{});
    ASSERT_EQ(dialogs_.seen.size(), c.message ? 1u : 0u);
    if (c.message) {
        EXPECT_EQ(dialogs_.seen.front().caption, "Open Loan");
        EXPECT_EQ(dialogs_.seen.front().message,
                  wxString::FromUTF8(ReadLoanFile(bad.string()).error));
        // The window goes on with its defaults: the textbook payment.
        Click(frame_->BtnCalc);
        EXPECT_TRUE(frame_->HtmlWindow1->ToText().Contains("1933.28"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Words, LoanFileCommandLineTest,
    testing::Values(CommandLineCase{"NoWords", {}, nullptr, false},
                    CommandLineCase{"OptionsOnly", {"--help", "-v"}, nullptr, false},
                    CommandLineCase{
                        "FileAfterOptions", {"--sync", "GOOD", "BAD"}, "good.ostrel-loan", false},
                    CommandLineCase{"BadFile", {"-x", "BAD", "GOOD"}, nullptr, true}),
    [](const testing::TestParamInfo<CommandLineCase>& info) {
        return std::string(info.param.name);
    });

// The program's settings file is where the desktop keeps settings, and an oversized one is
// neither read nor overwritten.
TEST(ProgramSettingsTest, LiveInTheXdgConfigurationFolder) {
    loanfiletest::TemporaryFolder folder;
    wxString previous;
    const bool hadPrevious = wxGetEnv("XDG_CONFIG_HOME", &previous);
    const fs::path home = folder.Path() / "config";
    wxSetEnv("XDG_CONFIG_HOME", home.string());
    {
        const std::unique_ptr<wxConfigBase> settings = OpenProgramSettings();
        settings->Write("/RecentLoans/file1", "/loans/a.ostrel-loan");
        ASSERT_TRUE(settings->Flush());
    }
    const fs::path file = home / "ostrel-loancalc.conf";
    EXPECT_NE(ReadFile(file).find("file1=/loans/a.ostrel-loan"), std::string::npos);
    EXPECT_EQ(OpenProgramSettings()->Read("/RecentLoans/file1"), "/loans/a.ostrel-loan");

    const std::string oversized =
        "[RecentLoans]\nfile1=/loans/b.ostrel-loan\n" + std::string(MaxSettingsBytes, '#');
    WriteFile(file, oversized);
    {
        const std::unique_ptr<wxConfigBase> settings = OpenProgramSettings();
        EXPECT_EQ(settings->Read("/RecentLoans/file1"), "");
        settings->Write("/RecentLoans/file1", "/loans/c.ostrel-loan");
        settings->Flush();
    }
    EXPECT_EQ(ReadFile(file), oversized);

    if (hadPrevious) {
        wxSetEnv("XDG_CONFIG_HOME", previous);
    } else {
        wxUnsetEnv("XDG_CONFIG_HOME");
    }
}

} // namespace
