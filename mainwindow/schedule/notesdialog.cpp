#include "notesdialog.h"

#include "accessible.h"

#include <wx/button.h>
#include <wx/dataview.h>
#include <wx/sizer.h>

NotesDialog::NotesDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "All Notes", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    List = new wxDataViewListCtrl(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(560, 320)),
                                  wxDV_SINGLE | wxDV_ROW_LINES);
    List->AppendTextColumn("Note", wxDATAVIEW_CELL_INERT, FromDIP(540), wxALIGN_LEFT,
                           wxDATAVIEW_COL_RESIZABLE);
    SetAccessibleName(*List, "Notes");
    sizer->Add(List, 1, wxALL | wxEXPAND, FromDIP(8));
    auto* close = new wxButton(this, wxID_CLOSE, "&Close");
    close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Close(); });
    SetEscapeId(wxID_CLOSE);
    sizer->Add(close, 0, wxLEFT | wxRIGHT | wxBOTTOM | wxALIGN_RIGHT, FromDIP(8));
    SetSizerAndFit(sizer);
    // Closing hides it: the schedule window shows it again with the notes of then.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Hide(); });
}

void NotesDialog::SetNotes(const std::vector<std::string>& notes) {
    List->DeleteAllItems();
    for (const std::string& note : notes) {
        wxVector<wxVariant> row;
        row.push_back(wxString::FromUTF8(note));
        List->AppendItem(row);
    }
}
