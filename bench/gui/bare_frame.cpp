// The reference for start-up figures: the least a frame like the calculator's needs, a
// menu bar, a status bar and an empty HTML pane, shown at once.
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/html/htmlwin.h>
#include <wx/menu.h>

class BareApp : public wxApp {
public:
    bool OnInit() override {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Bare frame");
        auto* menuBar = new wxMenuBar();
        auto* fileMenu = new wxMenu();
        fileMenu->Append(wxID_EXIT, "Exit");
        menuBar->Append(fileMenu, "File");
        frame->SetMenuBar(menuBar);
        frame->CreateStatusBar();
        new wxHtmlWindow(frame, wxID_ANY, wxDefaultPosition, wxSize(480, 200));
        frame->Show(true);
        SetTopWindow(frame);
        return true;
    }
};

wxIMPLEMENT_APP(BareApp);
