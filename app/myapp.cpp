// The application object: builds and shows the main window. The command line is never
// parsed (the base class's OnInit, which would parse it, is not called), so arguments
// are ignored.
#include "frmmain.h"

#include <wx/app.h>
#include <wx/image.h>

class MyApp : public wxApp {
public:
    bool OnInit() override;
};

bool MyApp::OnInit() {
    wxInitAllImageHandlers();
    auto* frame = new FrmMain(nullptr, wxID_ANY); // owned by the toolkit
    frame->Show(true);
    SetTopWindow(frame);
    return true;
}

wxIMPLEMENT_APP(MyApp);
