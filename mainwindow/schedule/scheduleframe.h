// The Amortization Schedule window: a summary of the loan, extra payment fields, the
// schedule as a table (monthly or yearly rows) and as a chart, CSV export and printing.
// A non-modal frame; the main window opens it, owns it and updates it.
#pragma once

#include "schedule.h"

#include <wx/frame.h>
#include <wx/string.h>

#include <functional>
#include <memory>
#include <vector>

class ScheduleChart;
class ScheduleTable;
class wxButton;
class wxCommandEvent;
class wxHtmlEasyPrinting;
class wxKeyEvent;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;

class ScheduleFrame : public wxFrame {
public:
    // Asks the user for the file to save to, proposing a name; empty when cancelled.
    using SavePathChooser = std::function<wxString(wxWindow* parent, const wxString& proposedName)>;

    // Builds and lays out the window, hidden, for a loan whose schedule can be listed.
    ScheduleFrame(wxWindow* parent, const LoanTerms& terms);
    ~ScheduleFrame() override;

    // Shows another loan: summary, table and chart follow; the extras typed stay.
    void SetTerms(const LoanTerms& terms);

    // Replaces the save dialog (tests do). By default a wxFileDialog that asks before
    // overwriting a file.
    void SetSavePathChooser(SavePathChooser chooser);

    // The schedule shown (extras included) and the same loan without extras.
    const Schedule& GetSchedule() const { return schedule_; }
    const Schedule& GetPlainSchedule() const { return plain_; }

    // The printed document of what the window shows.
    wxString DocumentHtml() const;

    // Puts the table's selected rows on the clipboard (what Ctrl+C in the table does).
    void CopySelectedRows();

    // Controls. The frame owns them (they are its children); these only refer to them.
    std::vector<wxStaticText*> SummaryValues; // in the order of ScheduleSummaryLines
    wxStaticText* LblSaving = nullptr;
    wxTextCtrl* TxtExtraMonthly = nullptr;
    wxTextCtrl* TxtOneOff = nullptr;
    wxTextCtrl* TxtOneOffMonth = nullptr;
    wxStaticText* LblExtrasNote = nullptr;
    wxRadioButton* RbMonthly = nullptr;
    wxRadioButton* RbYearly = nullptr;
    ScheduleTable* Table = nullptr;
    ScheduleChart* Chart = nullptr;
    wxButton* BtnExport = nullptr;
    wxButton* BtnPrint = nullptr;
    wxButton* BtnPreview = nullptr;
    wxButton* BtnClose = nullptr;

private:
    void Recalculate();
    void ShowTable();
    Extras ReadExtras(wxString& note) const;
    wxHtmlEasyPrinting& Printing();

    void OnExtrasChanged(wxCommandEvent& event);
    void OnRowsChanged(wxCommandEvent& event);
    void OnTableKey(wxKeyEvent& event);
    void OnExport(wxCommandEvent& event);
    void OnPrint(wxCommandEvent& event);
    void OnPreview(wxCommandEvent& event);
    void OnCloseCommand(wxCommandEvent& event);

    LoanTerms terms_;
    Schedule plain_;
    Schedule schedule_;
    SavePathChooser choosePath_;
    std::unique_ptr<wxHtmlEasyPrinting> printing_; // made when first needed
};
