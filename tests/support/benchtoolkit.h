// The toolkit started for a benchmark of the window side, without its main loop: the
// benchmark builds its windows and drives them itself. Toolkit errors go to stderr.
#pragma once

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>

class BenchToolkit {
public:
    // name: the benchmark's name, for the message when there is no X display.
    BenchToolkit(int& argc, char** argv, const char* name) {
        wxApp::SetInstance(new BenchApp);
        started_ = wxEntryStart(argc, argv);
        if (!started_) {
            std::fprintf(stderr, "%s: needs an X display (run under xvfb-run)\n", name);
            return;
        }
        delete wxLog::SetActiveTarget(new wxLogStderr);
    }
    ~BenchToolkit() {
        if (started_) {
            wxTheApp->OnExit();
            wxEntryCleanup();
        }
    }
    BenchToolkit(const BenchToolkit&) = delete;
    BenchToolkit& operator=(const BenchToolkit&) = delete;

    bool started() const { return started_; }

private:
    class BenchApp : public wxApp {
    public:
        bool OnInit() override { return true; }
    };

    bool started_ = false;
};
