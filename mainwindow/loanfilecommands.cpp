#include "loanfilecommands.h"

#include "appname.h"
#include "commandline.h"
#include "datetext.h"
#include "loanfile.h"

#include <wx/config.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/toplevel.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace {

// The group of the program's configuration that keeps the recent files.
const char* const RecentGroup = "/RecentLoans";

const char* const OpenCaption = "Open Loan";
const char* const SaveCaption = "Save Loan";
const char* const SaveWildcard = "Loan files (*.ostrel-loan)|*.ostrel-loan";
const char* const OpenWildcard = "Loan files (*.ostrel-loan)|*.ostrel-loan|All files (*)|*";
const char* const ProposedFileName = "loan.ostrel-loan";
const char* const UnsavedNote = "Changes that are not saved are lost.";

wxString OpenWithFileDialog(wxWindow* parent) {
    wxFileDialog dialog(parent, OpenCaption, wxEmptyString, wxEmptyString, OpenWildcard,
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
}

wxString SaveWithFileDialog(wxWindow* parent, const wxString& proposed) {
    const wxFileName file(proposed);
    wxFileDialog dialog(parent, "Save Loan As", file.GetPath(), file.GetFullName(), SaveWildcard,
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
}

// A path as the system takes it. File names are bytes; the toolkit's file name conversion
// maps bytes that are not UTF-8 to characters of their own and back, so any name survives.
std::string FileBytes(const wxString& path) {
    const wxCharBuffer bytes = path.fn_str();
    return bytes.data() != nullptr ? std::string(bytes.data(), bytes.length()) : std::string();
}

// Text that holds a file name as bytes (the reader's messages): UTF-8 with any byte.
wxString TextOfBytes(const std::string& bytes) {
    wxString text(bytes.c_str(), *wxConvFileName);
    if (text.empty() && !bytes.empty()) {
        text = wxString::From8BitData(bytes.c_str());
    }
    return text;
}

wxString Absolute(const wxString& path) {
    wxFileName file(path);
    file.MakeAbsolute();
    return file.GetFullPath();
}

wxString FileName(const wxString& path) {
    return wxFileName(path).GetFullName();
}

// A name in typographic quotes. (Text outside ASCII is built from UTF-8: the toolkit would
// read a narrow literal in the C library's locale.)
wxString Quoted(const wxString& name) {
    return wxString::FromUTF8("\u201C") + name + wxString::FromUTF8("\u201D");
}

} // namespace

LoanFileCommands::LoanFileCommands(wxTopLevelWindow& window, wxMenuItem& recentItem, OpenLoan& loan)
    : window_(window), loan_(loan), recentItem_(recentItem), chooseOpenPath_(OpenWithFileDialog),
      chooseSavePath_(SaveWithFileDialog),
      titleFollowsLoan_(loan_.Subscribe([this](OpenLoan::Change) { UpdateTitle(); })) {
    history_.UseMenu(recentItem_.GetSubMenu());
    if (wxConfigBase* config = wxConfigBase::Get(false)) {
        wxLogNull quiet;
        const wxString previous = config->GetPath();
        config->SetPath(RecentGroup);
        history_.Load(*config);
        config->SetPath(previous);
    }
    recentItem_.Enable(history_.GetCount() > 0);
}

void LoanFileCommands::SetOpenPathChooser(OpenPathChooser chooser) {
    chooseOpenPath_ = std::move(chooser);
}

void LoanFileCommands::SetSavePathChooser(SavePathChooser chooser) {
    chooseSavePath_ = std::move(chooser);
}

wxString LoanFileCommands::GetPath() const {
    return TextOfBytes(loan_.File());
}

wxString LoanFileCommands::Title(const wxString& path, bool changed) {
    if (path.empty()) {
        return AppName;
    }
    return (changed ? "*" : "") + FileName(path) + wxString::FromUTF8(" \u2013 ") + AppName;
}

void LoanFileCommands::Open() {
    const wxString path = chooseOpenPath_(&window_);
    if (!path.empty()) {
        OpenFile(path);
    }
}

bool LoanFileCommands::OpenFile(const wxString& path) {
    const wxString absolute = Absolute(path);
    std::optional<LoanDocument> document = Read(absolute);
    if (!document) {
        return false;
    }
    // The file shown, opened again: Save writes the changes into it first, so read it again.
    const bool reopening = FileBytes(absolute) == loan_.File() && loan_.IsChanged();
    if (!MayReplace(Replacement::OpeningFile, absolute)) {
        return false;
    }
    if (reopening && !(document = Read(absolute))) {
        return false;
    }
    loan_.Open(std::move(*document), FileBytes(absolute));
    Remember(absolute);
    return true;
}

void LoanFileCommands::OpenRecent(size_t index) {
    if (index >= history_.GetCount()) {
        return;
    }
    const wxString path = history_.GetHistoryFile(index);
    if (OpenFile(path) || wxFileName::Exists(path)) {
        return;
    }
    // The list may have changed meanwhile (a save before opening): find the file again.
    for (size_t i = 0; i < history_.GetCount(); ++i) {
        if (history_.GetHistoryFile(i) == path) {
            history_.RemoveFileFromHistory(i);
            StoreHistory();
            break;
        }
    }
}

bool LoanFileCommands::Save() {
    const wxString path = GetPath();
    return path.empty() ? SaveAs() : SaveTo(path);
}

bool LoanFileCommands::SaveAs() {
    const wxString shown = GetPath();
    const wxString chosen =
        chooseSavePath_(&window_, shown.empty() ? wxString(ProposedFileName) : shown);
    if (chosen.empty()) {
        return false;
    }
    wxFileName file(chosen);
    if (!file.HasExt()) {
        // The dialog asked about the name as chosen, not about the name with the extension.
        const std::string_view extension = LoanFileExtension.substr(1); // without the dot
        file.SetExt(wxString::FromUTF8(extension.data(), extension.size()));
        if (file.Exists()) {
            const wxString question = Quoted(file.GetFullName()) + " already exists. Replace it?";
            wxMessageDialog dialog(&window_, question, SaveCaption,
                                   wxYES_NO | wxNO_DEFAULT | wxICON_WARNING);
            dialog.SetYesNoLabels("&Replace", "&Cancel");
            if (dialog.ShowModal() != wxID_YES) {
                return false;
            }
        }
    }
    return SaveTo(Absolute(file.GetFullPath()));
}

bool LoanFileCommands::MayReplace(Replacement replacement, const wxString& nextPath) {
    if (!loan_.IsChanged()) {
        return true;
    }
    const bool canCancel = replacement != Replacement::ClosingForced;
    const wxString question =
        "Save the changes to " + Quoted(FileName(GetPath())) +
        (replacement == Replacement::OpeningFile ? " before opening " + Quoted(FileName(nextPath))
                                                 : wxString(" before closing")) +
        "?";
    wxMessageDialog dialog(&window_, question, SaveCaption,
                           (canCancel ? wxYES_NO | wxCANCEL : wxYES_NO) | wxICON_WARNING);
    dialog.SetExtendedMessage(UnsavedNote);
    dialog.SetYesNoLabels("&Save", "Do&n't Save");
    const int answer = dialog.ShowModal();
    if (answer == wxID_YES) {
        return Save() || !canCancel;
    }
    return answer == wxID_NO || !canCancel;
}

std::optional<LoanDocument> LoanFileCommands::Read(const wxString& path) {
    LoanFileRead read = ReadLoanFile(FileBytes(path));
    if (!read.document) {
        wxMessageBox(TextOfBytes(read.error), OpenCaption, wxOK | wxICON_ERROR, &window_);
    }
    return std::move(read.document);
}

// The loan is the file's once written, and the file goes first in the recent files.
bool LoanFileCommands::SaveTo(const wxString& path) {
    const WriteResult result = loan_.SaveTo(FileBytes(path), DefaultFirstPayment());
    if (result.ok) {
        Remember(path);
        return true;
    }
    wxString reason = TextOfBytes(result.reason);
    while (reason.EndsWith(".")) {
        reason.RemoveLast();
    }
    wxMessageBox(wxString::Format("The loan could not be saved to %s: %s.", path, reason),
                 SaveCaption, wxOK | wxICON_ERROR, &window_);
    return false;
}

void LoanFileCommands::Remember(const wxString& path) {
    history_.AddFileToHistory(path);
    StoreHistory();
}

// Writes the list to the program's configuration at once, so that another window (or the
// next run) sees it. A configuration that cannot be written is not worth a message.
void LoanFileCommands::StoreHistory() {
    recentItem_.Enable(history_.GetCount() > 0);
    wxConfigBase* config = wxConfigBase::Get(false);
    if (config == nullptr) {
        return;
    }
    wxLogNull quiet;
    const wxString previous = config->GetPath();
    config->SetPath(RecentGroup);
    history_.Save(*config);
    config->SetPath(previous);
    config->Flush();
}

void LoanFileCommands::UpdateTitle() {
    const wxString title = Title(GetPath(), loan_.IsChanged());
    if (window_.GetTitle() != title) {
        window_.SetTitle(title);
    }
}

bool OpenCommandLineFile(LoanFileCommands& files, const std::vector<std::string>& words) {
    const std::optional<std::string> word = FirstFileArgument(words);
    return word && files.OpenFile(wxString(word->c_str(), *wxConvFileName));
}
