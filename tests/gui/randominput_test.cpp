// The real windows under random input for a bounded time: typing, keys, clicks, choices,
// page turns, dates, table rows, menu commands, windows closed and resized, every modal
// dialog answered at random (message boxes with one of their buttons, file dialogs
// cancelled or given a file in the run's own folder, print dialogs cancelled). It fails on
// a crash or a sanitizer report, a window that does not answer for 5 s (a watchdog
// thread), a GLib or GTK critical, or a toolkit assertion; each prints the seed and the
// input log, to replay the run.
//
//   OSTREL_MONKEY_SEED     the seed to replay (without it, a new one, printed)
//   OSTREL_MONKEY_SECONDS  how long to run (default 20)
#include "frmmain.h"
#include "randominput.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/printdlg.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <glib.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// What the run did so far, for the report of a failure from any thread or a dying process.
struct RunLog {
    std::mutex mutex;
    unsigned seed = 0;
    std::vector<std::string> actions;
    std::vector<std::string> faults; // criticals and assertions, reported at the end
};

RunLog& Log() {
    static RunLog log;
    return log;
}

void Note(const std::string& action) {
    const std::lock_guard<std::mutex> lock(Log().mutex);
    Log().actions.push_back(action);
}

// Prints the seed and the input log. Also called from a dying process: no lock is waited
// for there.
void PrintReplay(const char* why) {
    RunLog& log = Log();
    const bool locked = log.mutex.try_lock();
    std::fprintf(stderr,
                 "\nrandom input: %s\nreplay with OSTREL_MONKEY_SEED=%u\ninput log (%zu "
                 "actions):\n",
                 why, log.seed, log.actions.size());
    for (size_t i = 0; i < log.actions.size(); ++i) {
        std::fprintf(stderr, "  %5zu %s\n", i + 1, log.actions[i].c_str());
    }
    std::fflush(stderr);
    if (locked) {
        log.mutex.unlock();
    }
}

void OnDeath() {
    PrintReplay("the process is ending on a fault (see the report above)");
}

extern "C" void OnFatalSignal(int signal) {
    PrintReplay("crash (fatal signal)");
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

// GLib's and GTK's messages, structured or not: written as usual, and a critical (or worse)
// fails the run.
GLogWriterOutput OnGlibMessage(GLogLevelFlags level, const GLogField* fields, gsize count,
                               gpointer data) {
    if ((level & (G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_ERROR)) != 0) {
        std::string domain;
        std::string message;
        for (gsize i = 0; i < count; ++i) {
            const std::string key = fields[i].key;
            if ((key == "GLIB_DOMAIN" || key == "MESSAGE") && fields[i].length < 0) {
                (key == "MESSAGE" ? message : domain) = static_cast<const char*>(fields[i].value);
            }
        }
        const std::lock_guard<std::mutex> lock(Log().mutex);
        Log().faults.push_back(domain + " critical after action " +
                               std::to_string(Log().actions.size()) + ": " + message);
    }
    return g_log_writer_default(level, fields, count, data);
}

void OnAssertion(const wxString& file, int line, const wxString& function, const wxString& cond,
                 const wxString& message) {
    std::fprintf(stderr, "assertion %s failed in %s (%s:%d): %s\n", cond.utf8_str().data(),
                 function.utf8_str().data(), file.utf8_str().data(), line,
                 message.utf8_str().data());
    const std::lock_guard<std::mutex> lock(Log().mutex);
    Log().faults.push_back("toolkit assertion after action " +
                           std::to_string(Log().actions.size()) + ": " + cond.utf8_string() + " " +
                           message.utf8_string());
}

// Answers every modal dialog as a person might, never showing it.
class RandomAnswers : public wxModalDialogHook {
public:
    RandomAnswers(RandomPerson& person, std::filesystem::path folder)
        : person_(person), folder_(std::move(folder)) {}

protected:
    int Enter(wxDialog* dialog) override {
        const std::string title = dialog->GetTitle().utf8_string();
        int answer = wxID_CANCEL;
        if (auto* box = dynamic_cast<wxMessageDialog*>(dialog)) {
            std::vector<int> buttons;
            const long style = box->GetMessageDialogStyle();
            if ((style & wxYES_NO) != 0) {
                buttons = {wxID_YES, wxID_NO};
            } else {
                buttons = {wxID_OK};
            }
            if ((style & wxCANCEL) != 0) {
                buttons.push_back(wxID_CANCEL);
            }
            answer = buttons[person_.Pick(static_cast<int>(buttons.size()))];
        } else if (auto* files = dynamic_cast<wxFileDialog*>(dialog)) {
            if (person_.Pick(2) == 0) {
                const bool opening = (files->GetWindowStyle() & wxFD_OPEN) != 0;
                // Opening: a file saved earlier in the run, when there is one; saving: the
                // run's folder, never the working directory.
                files->SetPath((folder_ / (opening ? "saved.ostrel-loan" : "saved")).string());
                answer = wxID_OK;
            }
        }
        const char* const name = answer == wxID_OK    ? "OK"
                                 : answer == wxID_YES ? "Yes"
                                 : answer == wxID_NO  ? "No"
                                                      : "Cancel";
        Note("  dialog \"" + title + "\" answered " + name);
        return answer;
    }
    void Exit(wxDialog*) override {}

private:
    RandomPerson& person_;
    std::filesystem::path folder_;
};

// The main window as the program shows it, with the browser and the about box replaced.
FrmMain* NewMainWindow() {
    auto* frame = new FrmMain(nullptr, wxID_ANY);
    frame->SetBrowserLauncher([](const wxString& address) {
        Note("  browser asked for " + address.utf8_string());
        return true;
    });
    frame->SetAboutBoxShower([](const wxAboutDialogInfo&) { Note("  about box"); });
    frame->Show();
    return frame;
}

// Lets the toolkit catch up with an action: its events, idle work and deletions.
void CatchUp() {
    for (int round = 0; round < 3; ++round) {
        wxTheApp->Yield(true);
        wxMilliSleep(2);
    }
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
}

long long MillisecondsNow() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch())
        .count();
}

unsigned SeedFromEnvironment() {
    if (const char* text = std::getenv("OSTREL_MONKEY_SEED"); text != nullptr && *text != '\0') {
        return static_cast<unsigned>(std::strtoul(text, nullptr, 10));
    }
    return std::random_device()();
}

int SecondsFromEnvironment() {
    if (const char* text = std::getenv("OSTREL_MONKEY_SECONDS"); text != nullptr) {
        const long seconds = std::strtol(text, nullptr, 10);
        if (seconds > 0 && seconds <= 24 * 3600) {
            return static_cast<int>(seconds);
        }
    }
    return 20;
}

TEST(RandomInputTest, WindowsSurviveARunOfRandomInput) {
    RunLog& log = Log();
    log.seed = SeedFromEnvironment();
    const int seconds = SecondsFromEnvironment();
    std::printf("random input: seed %u, %d s (replay with OSTREL_MONKEY_SEED=%u)\n", log.seed,
                seconds, log.seed);
    std::fflush(stdout);

#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(OnDeath);
#else
    (void)OnDeath;
    for (const int fatal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
        ::signal(fatal, OnFatalSignal);
    }
#endif
    g_log_set_writer_func(OnGlibMessage, nullptr, nullptr);
    wxSetAssertHandler(OnAssertion);

    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("ostrel-random-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);

    // The log has each action's line before it is done, so that a crash or a hang shows it.
    RandomPerson person(log.seed, Note);
    RandomAnswers answers(person, folder);
    answers.Register();

    // The watchdog: the last moment the windows answered (an action ended).
    std::atomic<long long> answeredAt{MillisecondsNow()};
    std::atomic<bool> finished{false};
    std::thread watchdog([&] {
        while (!finished) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (!finished && MillisecondsNow() - answeredAt > 5000) {
                PrintReplay("the windows did not answer for 5 s during the last action");
                std::_Exit(3);
            }
        }
    });

    wxWeakRef<FrmMain> main = NewMainWindow();
    CatchUp();
    const Clock::time_point end = Clock::now() + std::chrono::seconds(seconds);
    while (Clock::now() < end) {
        if (!main) {
            // The person closed the program's window: it starts again.
            Note("start the program again");
            main = NewMainWindow();
            CatchUp();
            answeredAt = MillisecondsNow();
        }
        person.Act();
        CatchUp();
        answeredAt = MillisecondsNow();
    }

    for (wxWindow* window : wxTopLevelWindows) {
        window->Destroy();
    }
    CatchUp();
    finished = true;
    watchdog.join();
    answers.Unregister();
    wxSetDefaultAssertHandler();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);

    std::printf("random input: %zu actions\n", log.actions.size());
    if (!log.faults.empty()) {
        for (const std::string& fault : log.faults) {
            ADD_FAILURE() << fault;
        }
        PrintReplay("faults found (listed above)");
    }
}

} // namespace
