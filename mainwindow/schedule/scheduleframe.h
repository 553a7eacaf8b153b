// The Amortization Schedule window: a summary of the loan, pages of extra payment fields
// and of the loan's costs, the schedule as a table (monthly or yearly rows) and as a
// chart, CSV export and printing. A non-modal frame; the main window opens it, owns it and
// updates it.
#pragma once

#include "costsummary.h"
#include "loandocument.h"
#include "schedule.h"

#include <wx/frame.h>
#include <wx/string.h>

#include <functional>
#include <memory>
#include <vector>

class CostsPanel;
class ScheduleChart;
class ScheduleTable;
class wxButton;
class wxCommandEvent;
class wxHtmlEasyPrinting;
class wxKeyEvent;
class wxNotebook;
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

    // Shows another loan: summary, table and chart follow; the extras and costs typed stay.
    void SetTerms(const LoanTerms& terms);

    // Called whenever the person changes what a loan file keeps: the extras' and the
    // costs' fields. Not called for changes made through this class's own functions.
    void SetOnChanged(std::function<void()> onChanged);

    // What "Pin for Comparison" does: the button shows only once this is set.
    void SetOnPin(std::function<void()> onPin);

    // The costs' fields as typed; setting them recalculates without calling the hook.
    CostEntries GetCostEntries() const;
    void SetCostEntries(const CostEntries& entries);

    // Replaces the save dialog (tests do). By default a wxFileDialog that asks before
    // overwriting a file.
    void SetSavePathChooser(SavePathChooser chooser);

    // The schedule shown (extras included) and the same loan without extras, both of the
    // amount borrowed (the loan plus the fees added to it).
    const Schedule& GetSchedule() const { return schedule_; }
    const Schedule& GetPlainSchedule() const { return plain_; }

    // The printed document of what the window shows.
    wxString DocumentHtml() const;

    // Puts the table's selected rows on the clipboard (what Ctrl+C in the table does).
    void CopySelectedRows();

    // Controls. The frame owns them (they are its children); these only refer to them.
    std::vector<wxStaticText*> SummaryValues; // in the order of ScheduleSummaryLines
    wxStaticText* LblSaving = nullptr;
    wxStaticText* LblBorrowed = nullptr; // what fees added to the loan do; empty without
    wxNotebook* Pages = nullptr;         // Extra payments, Costs
    wxTextCtrl* TxtExtraMonthly = nullptr;
    wxTextCtrl* TxtOneOff = nullptr;
    wxTextCtrl* TxtOneOffMonth = nullptr;
    wxStaticText* LblExtrasNote = nullptr;
    CostsPanel* Costs = nullptr;
    wxRadioButton* RbMonthly = nullptr;
    wxRadioButton* RbYearly = nullptr;
    ScheduleTable* Table = nullptr;
    ScheduleChart* Chart = nullptr;
    wxButton* BtnExport = nullptr;
    wxButton* BtnPrint = nullptr;
    wxButton* BtnPreview = nullptr;
    wxButton* BtnPin = nullptr;
    wxButton* BtnClose = nullptr;

private:
    void Recalculate();
    void ShowTable();
    Extras ReadExtras(wxString& note) const;
    wxHtmlEasyPrinting& Printing();

    void OnExtrasChanged(wxCommandEvent& event);
    void OnEdited(); // a field that a loan file keeps was changed by the person
    void OnRowsChanged(wxCommandEvent& event);
    void OnTableKey(wxKeyEvent& event);
    void OnExport(wxCommandEvent& event);
    void OnPrint(wxCommandEvent& event);
    void OnPreview(wxCommandEvent& event);
    void OnPin(wxCommandEvent& event);
    void OnCloseCommand(wxCommandEvent& event);

    LoanTerms terms_;
    Schedule plain_;
    Schedule schedule_;
    CostSummary costs_;
    std::function<void()> onChanged_;
    std::function<void()> onPin_;
    SavePathChooser choosePath_;
    std::unique_ptr<wxHtmlEasyPrinting> printing_; // made when first needed
};
