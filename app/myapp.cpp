// The application object: opens the program's settings, builds and shows the main window,
// then opens the loan file named on the command line, if any. The command line is not
// parsed by the toolkit (the base class's OnInit, which would parse it, is not called), and
// options are ignored.
#include "frmmain.h"
#include "loanfilecommands.h"
#include "programsettings.h"

#include <wx/app.h>
#include <wx/config.h>
#include <wx/image.h>

#include <string>
#include <vector>

class MyApp : public wxApp {
public:
    bool OnInit() override;
};

bool MyApp::OnInit() {
    wxInitAllImageHandlers();
    wxConfigBase::Set(OpenProgramSettings().release()); // the toolkit deletes it at exit
    auto* frame = new FrmMain(nullptr, wxID_ANY);       // owned by the toolkit
    frame->Show(true);
    SetTopWindow(frame);
    // The words after the program's name as the system gave them (file names are bytes;
    // the toolkit has taken out its own options), opened once the window is on screen, so
    // that a message about the file stands over it.
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) {
        const wxCharBuffer bytes = argv[i].fn_str();
        words.emplace_back(bytes.data() != nullptr ? bytes.data() : "");
    }
    frame->CallAfter([frame, words] { OpenCommandLineFile(frame->LoanFile(), words); });
    return true;
}

wxIMPLEMENT_APP(MyApp);
