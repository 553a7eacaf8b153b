// Every note of the schedule window's workup, one a row in a read-only list, in a dialog
// that does not block the other windows: the Extra payments page shows only the first
// few (notestext.h). Escape or Close closes it.
#pragma once

#include <wx/dialog.h>

#include <string>
#include <vector>

class wxDataViewListCtrl;

class NotesDialog : public wxDialog {
public:
    explicit NotesDialog(wxWindow* parent);

    // Lists these notes in place of those before.
    void SetNotes(const std::vector<std::string>& notes);

    wxDataViewListCtrl* List = nullptr;
};
