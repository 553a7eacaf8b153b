#include "programsettings.h"

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

#include <filesystem>
#include <system_error>

namespace {

const char* const SettingsName = "ostrel-loancalc";

// Whether the settings file may be read and written: absent, or a regular file of a
// reasonable size.
bool UsableSettingsFile(const wxString& path) {
    namespace fs = std::filesystem;
    const wxCharBuffer bytes = path.fn_str();
    if (bytes.data() == nullptr) {
        return false;
    }
    std::error_code error;
    const fs::path file(bytes.data());
    const fs::file_status status = fs::status(file, error);
    if (status.type() == fs::file_type::not_found) {
        return true;
    }
    if (error || !fs::is_regular_file(status)) {
        return false;
    }
    const std::uintmax_t size = fs::file_size(file, error);
    return !error && size <= MaxSettingsBytes;
}

} // namespace

std::unique_ptr<wxConfigBase> OpenProgramSettings() {
    wxStandardPaths& paths = wxStandardPaths::Get();
    paths.SetFileLayout(wxStandardPaths::FileLayout_XDG);
    const wxFileName file(paths.GetUserConfigDir(), wxString(SettingsName) + ".conf");
    // No message boxes about the settings: a line that cannot be read is skipped.
    wxLogNull quiet;
    if (!UsableSettingsFile(file.GetFullPath())) {
        return std::make_unique<wxFileConfig>(SettingsName, wxEmptyString, wxEmptyString,
                                              wxEmptyString, 0);
    }
    wxFileName::Mkdir(file.GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return std::make_unique<wxFileConfig>(SettingsName, wxEmptyString, file.GetFullPath(),
                                          wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
}
