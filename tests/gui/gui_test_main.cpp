// Entry point of the GUI tests: starts the toolkit (without running its main loop) around
// the tests. Listing the tests needs no display, so the build can discover them.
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

#if defined(__SANITIZE_ADDRESS__)
// GTK, fontconfig and GLib keep caches for the life of the process; leak reports would only
// list those (also when the build lists the tests, where no environment can be set).
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
#endif

namespace {

class TestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

// A critical of any library (GTK's failed assertions: a widget given a negative size, a
// call on a widget that is gone) and a warning of GTK or GDK fail the test that caused it;
// the message is still printed as GLib prints it.
void FailOnToolkitCritical(const gchar* domain, GLogLevelFlags level, const gchar* message,
                           gpointer) {
    g_log_default_handler(domain, level, message, nullptr);
    const std::string from = domain != nullptr ? domain : "";
    const bool toolkit = from.rfind("Gtk", 0) == 0 || from.rfind("Gdk", 0) == 0;
    if ((level & G_LOG_LEVEL_CRITICAL) != 0 || (toolkit && (level & G_LOG_LEVEL_WARNING) != 0)) {
        ADD_FAILURE() << from << ": " << (message != nullptr ? message : "");
    }
}

} // namespace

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

    g_log_set_default_handler(FailOnToolkitCritical, nullptr);
    const int result = RUN_ALL_TESTS();

    wxEventLoopBase::SetActive(nullptr);
    delete loop;
    wxTheApp->OnExit();
    wxEntryCleanup();
    std::error_code ignored;
    std::filesystem::remove_all(configFolder, ignored);
    return result;
}
