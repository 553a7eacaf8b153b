// Entry point of the GUI tests: starts the toolkit (without running its main loop) around
// the tests. Listing the tests needs no display, so the build can discover them.
#include "toolkitmessages.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <glib.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
// GTK, fontconfig and GLib keep caches for the life of the process; leak reports would only
// list those (also when the build lists the tests, where no environment can be set).
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
#endif

namespace {

ToolkitFaultWatcher& Watcher() {
    static ToolkitFaultWatcher watcher;
    return watcher;
}

class TestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

// A critical of any library (GTK's failed assertions: a widget given a negative size, a
// call on a widget that is gone) and a warning of GTK or GDK fail the test that caused it;
// the message is still written as GLib writes it. A writer sees every message, those GTK
// logs structured (g_log_structured: gtk_box_gadget_distribute's criticals) as well as
// those of g_log, which GLib's default handler hands on to the writer.
GLogWriterOutput FailOnToolkitCritical(GLogLevelFlags level, const GLogField* fields, gsize count,
                                       gpointer data) {
    std::string from;
    std::string message;
    for (gsize i = 0; i < count; ++i) {
        const std::string key = fields[i].key != nullptr ? fields[i].key : "";
        // A length of -1: a nul-terminated string.
        if ((key == "GLIB_DOMAIN" || key == "MESSAGE") && fields[i].length < 0 &&
            fields[i].value != nullptr) {
            (key == "MESSAGE" ? message : from) = static_cast<const char*>(fields[i].value);
        }
    }
    const GLogWriterOutput written = g_log_writer_default(level, fields, count, data);
    const bool toolkit = from.rfind("Gtk", 0) == 0 || from.rfind("Gdk", 0) == 0;
    if ((level & G_LOG_LEVEL_CRITICAL) != 0 || (toolkit && (level & G_LOG_LEVEL_WARNING) != 0)) {
        if (Watcher()) {
            Watcher()(level, from, message);
        } else {
            ADD_FAILURE() << from << ": " << message;
        }
    }
    return written;
}

} // namespace

void WatchToolkitFaults(ToolkitFaultWatcher watcher) {
    Watcher() = std::move(watcher);
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }

    // No accessibility bus under a bare X server: keep its warnings out of the output.
    wxSetEnv("NO_AT_BRIDGE", "1");
    // Settings of the toolkit and of the program come from an empty folder of the run's own,
    // never from the user's (the program's settings are only touched where a test sets them).
    std::string configFolder =
        (std::filesystem::temp_directory_path() / "ostrel-gui-XXXXXX").string();
    if (mkdtemp(configFolder.data()) == nullptr) {
        std::perror("cannot make a configuration folder for the tests");
        return 1;
    }
    wxSetEnv("XDG_CONFIG_HOME", configFolder);
    wxApp::SetInstance(new TestApp);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "cannot start the GUI toolkit: these tests need an X display "
                             "(run them under xvfb-run)\n");
        return 1;
    }
    // Toolkit errors go to stderr instead of an error dialog.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxTheApp->CallOnInit();
    // An active (never run) event loop lets the tests yield to the toolkit, so that
    // windows get mapped and sized as they would be in the program.
    wxEventLoopBase* const loop = wxTheApp->GetTraits()->CreateEventLoop();
    wxEventLoopBase::SetActive(loop);

    g_log_set_writer_func(FailOnToolkitCritical, nullptr, nullptr);
    const int result = RUN_ALL_TESTS();

    wxEventLoopBase::SetActive(nullptr);
    delete loop;
    wxTheApp->OnExit();
    wxEntryCleanup();
    std::error_code ignored;
    std::filesystem::remove_all(configFolder, ignored);
    return result;
}
