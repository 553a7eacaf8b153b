// The main window's loan file: the window's title, the recently used files, and the
// commands Open Loan, Save Loan and Save Loan As with their dialogs and messages. The open
// loan (openloan.h) keeps the document, its file and whether it was changed: these commands
// save its document and give it the one opened. It has no controls of its own and knows no
// window class.
#pragma once

#include "loandocument.h"
#include "openloan.h"

#include <wx/filehistory.h>
#include <wx/string.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class wxMenu;
class wxMenuItem;
class wxTopLevelWindow;
class wxWindow;

class LoanFileCommands {
public:
    // Asks for a loan file to open; empty when cancelled.
    using OpenPathChooser = std::function<wxString(wxWindow* parent)>;
    // Asks for the file to save to, proposing a path (a folder and a name, or only a
    // name); empty when cancelled.
    using SavePathChooser = std::function<wxString(wxWindow* parent, const wxString& proposed)>;

    // What the loan shown gives way to: the window closing, or another loan file.
    enum class Replacement { Closing, ClosingForced, OpeningFile };

    // window: whose title follows the loan's file, and which parents the dialogs; loan: the
    // loan saved and given the documents opened (it outlives these commands). recentItem: the
    // menu item of the Recent Loans submenu, which lists the recently used files (disabled
    // while the list is empty). The list is read from the program's configuration
    // (wxConfigBase::Get, when one is set) and written back to it whenever it changes;
    // without one it lasts as long as the window.
    LoanFileCommands(wxTopLevelWindow& window, wxMenuItem& recentItem, OpenLoan& loan);

    // Replace the file dialogs (tests do). By default wxFileDialog with the loan files'
    // wildcard; saving asks before it replaces a file.
    void SetOpenPathChooser(OpenPathChooser chooser);
    void SetSavePathChooser(SavePathChooser chooser);

    // The absolute path of the file shown; empty when the window shows no file.
    wxString GetPath() const;
    // Whether the loan shown was changed since its file was opened or saved (only a window
    // that shows a file counts changes).
    bool IsChanged() const { return loan_.IsChanged(); }

    // The window's title: without a file the program's name alone; with one
    // "NAME.ostrel-loan – program", with a "*" first when the loan was changed.
    static wxString Title(const wxString& path, bool changed);

    // File > Open Loan...: asks for a file and opens it as OpenFile does.
    void Open();
    // Reads the file strictly. A file that cannot be opened gets one message that names it
    // and says what is wrong, and the window stays as it was. Otherwise, once the loan
    // shown may give way (MayReplace), the window shows the file's loan and the file goes
    // first in the recent files. True when the file's loan is shown.
    bool OpenFile(const wxString& path);
    // Recent Loans > the file at that index (0 the most recent), as OpenFile; a file that
    // no longer exists leaves the list.
    void OpenRecent(size_t index);
    // File > Save Loan: saves to the file shown, or as Save As without one. File > Save
    // Loan As...: asks for a file (a name without an extension gets .ostrel-loan) and saves
    // there. A save that fails gets a message with the reason and the loan stays changed.
    // True when saved.
    bool Save();
    bool SaveAs();

    // Whether the loan shown may give way. A changed loan file asks first: Save, Don't Save
    // or Cancel (no Cancel when closing cannot be refused); Save saves, and a save that
    // fails keeps the loan unless closing cannot be refused. A window that shows no file,
    // or an unchanged one, asks nothing.
    bool MayReplace(Replacement replacement, const wxString& nextPath = wxString());

    const wxFileHistory& GetHistory() const { return history_; }

private:
    // The file's document; a file that cannot be opened gets its message.
    std::optional<LoanDocument> Read(const wxString& path);
    bool SaveTo(const wxString& path);
    void Remember(const wxString& path);
    void StoreHistory();
    void UpdateTitle();

    wxTopLevelWindow& window_;
    OpenLoan& loan_;
    wxMenuItem& recentItem_;
    wxFileHistory history_;
    OpenPathChooser chooseOpenPath_;
    SavePathChooser chooseSavePath_;
    OpenLoan::Subscription titleFollowsLoan_;
};

// Opens the loan file named on the program's command line, as File > Open Loan opens a
// file: the first of the words after the program's name that is not an option (see
// FirstFileArgument). False when no file is named or it was not opened.
bool OpenCommandLineFile(LoanFileCommands& files, const std::vector<std::string>& words);
