// The Amortization Schedule window: the first payment's date, a summary of the loan, pages
// of extra payment fields, of the plan (prepayments and rate changes) and of the loan's
// costs, the schedule as a table (monthly rows, years of the loan or calendar years) and as
// a chart, CSV export and printing. The schedule is the lender's schedule of a loan plan of
// the amount borrowed: the terms, the payment dates, the quick extras as prepayments and the
// plan's prepayments and rate changes. A non-modal frame; the main window opens it, owns it
// and updates it.
#pragma once

#include "loandocument.h"
#include "loanplan.h"
#include "openloan.h"
#include "resulttext.h"
#include "schedule.h"
#include "workup.h"

#include <wx/frame.h>
#include <wx/string.h>
#include <wx/weakref.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CostsPanel;
class NotesDialog;
class PlanPanel;
class ScheduleChart;
class SchedulePrinting;
struct ScheduleDocument;
class ScheduleTable;
class wxButton;
class wxCommandEvent;
class wxDateEvent;
class wxDatePickerCtrl;
class wxKeyEvent;
class wxNotebook;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;

class ScheduleFrame : public wxFrame {
public:
    // Asks the user for the file to save to, proposing a name; empty when cancelled.
    using SavePathChooser = std::function<wxString(wxWindow* parent, const wxString& proposedName)>;

    // Builds and lays out the window, hidden, for a loan whose schedule can be listed. The
    // first payment is on the first day of next month until the person picks another day.
    // Given a loan, the window follows it (Follow) and works the loan up once.
    ScheduleFrame(wxWindow* parent, const LoanTerms& terms,
                  const std::shared_ptr<OpenLoan>& loan = nullptr);
    ~ScheduleFrame() override;

    // Shows another loan: summary, table and chart follow; the plan and costs typed stay.
    void SetTerms(const LoanTerms& terms);

    // The plan's part of a loan file, as typed: the quick extras, the first payment date,
    // the prepayments, what a prepayment does and the rate changes. Setting them changes
    // the window's fields and recalculates without calling the change hook. The first
    // payment date is kept as the document has it, none or one outside the document's
    // years included, until the person picks a day; the schedule then starts on the first
    // of next month (with a note for a date outside the years), and the picker shows that.
    void GetPlanEntries(LoanDocument& doc) const;
    void SetPlanEntries(const LoanDocument& doc);

    // Shows the loan's plan and costs, now and whenever another document is opened into it,
    // and puts the person's changes to them into it, for as long as the window lives.
    void Follow(const std::shared_ptr<OpenLoan>& loan);

    // Called whenever the person changes what a loan file keeps: the first payment, the
    // extras, the plan and the costs. Not called for changes made through this class's own
    // functions.
    void SetOnChanged(std::function<void()> onChanged);

    // What Ctrl+S does here: saves the loan, as the main window's File > Save does.
    void SetOnSaveLoan(std::function<void()> onSaveLoan);

    // What "Pin for Comparison" does: the button shows only once this is set.
    void SetOnPin(std::function<void()> onPin);

    // The costs' fields as typed; setting them recalculates without calling the hook.
    CostEntries GetCostEntries() const;
    void SetCostEntries(const CostEntries& entries);

    // Replaces the save dialog (tests do). By default a wxFileDialog that asks before
    // overwriting a file.
    void SetSavePathChooser(SavePathChooser chooser);

    // The workup the window shows: the plan read from the fields, its schedule (shown) and
    // the same loan without the prepayments (its rate changes kept), both of the amount
    // borrowed (the loan plus the fees added to it), and the costs.
    const LoanWorkup& GetWorkup() const { return workup_; }
    const LoanPlan& GetPlan() const { return workup_.plan; }
    const Schedule& GetSchedule() const { return workup_.schedule; }
    const Schedule& GetPlainSchedule() const { return workup_.plain; }

    // The printed document of what the window shows, in parts and as one HTML text.
    ScheduleDocument Document() const;
    wxString DocumentHtml() const;
    // The window's printing (its print data kept from one print to the next).
    SchedulePrinting& Printing();

    // Puts the table's selected rows on the clipboard (what Ctrl+C in the table does).
    void CopySelectedRows();

    // Controls. The frame owns them (they are its children); these only refer to them.
    wxDatePickerCtrl* DateFirstPayment = nullptr;
    std::vector<ResultText*> SummaryValues;   // in the order of ScheduleSummaryLines
    std::vector<wxStaticText*> SummaryLabels; // their names ("Payment every 14 days")
    wxStaticText* LblSaving = nullptr;
    wxStaticText* LblBorrowed = nullptr; // what fees added to the loan do; empty without
    wxNotebook* Pages = nullptr;         // what is typed: Extra payments, Plan, Costs
    wxNotebook* Views = nullptr;         // what it comes to: Summary and chart, Table
    wxTextCtrl* TxtExtraMonthly = nullptr;
    wxTextCtrl* TxtOneOff = nullptr;
    wxTextCtrl* TxtOneOffMonth = nullptr;
    // The extras' names, by the loan's payments: "Extra each month" or "Extra with each
    // payment", "in month" or "in payment".
    wxStaticText* LblExtraMonthly = nullptr;
    wxStaticText* LblOneOffMonth = nullptr;
    wxStaticText* LblExtrasNote = nullptr; // what could not be read or made of the plan
    wxButton* BtnAllNotes = nullptr;       // shown when the note shows only the first few
    NotesDialog* NotesWindow = nullptr;    // every note; made when first asked for
    PlanPanel* Plan = nullptr;             // prepayments, rate changes, what a prepayment does
    CostsPanel* Costs = nullptr;
    wxRadioButton* RbMonthly = nullptr;
    wxRadioButton* RbYearly = nullptr;   // years of the loan
    wxRadioButton* RbCalendar = nullptr; // calendar years
    ScheduleTable* Table = nullptr;
    // Hides the inputs' pages so that the table takes the window's width, or shows them.
    wxButton* BtnInputs = nullptr;
    ScheduleChart* Chart = nullptr;
    wxButton* BtnExport = nullptr;
    wxButton* BtnPrint = nullptr;
    wxButton* BtnPreview = nullptr;
    wxButton* BtnPin = nullptr;
    wxButton* BtnClose = nullptr;

    // The summary's costs' key figures (CostKeyLines), shown while any cost is entered.
    std::vector<ResultText*> CostKeyValues;

private:
    enum : int {
        IdFirstPayment = wxID_HIGHEST + 1,
        IdExtraMonthly,
        IdOneOff,
        IdOneOffMonth,
        IdMonthly,
        IdYearly,
        IdCalendar,
        IdTable,
        IdInputs,
        IdExport,
        IdPrint,
        IdPreview,
        IdPin,
        IdClose,
        IdSaveLoan,
        IdAllNotes,
    };

    // The controls and their layout (scheduleframelayout.cpp).
    void CreateControls();
    void CreateInputPages();
    void CreateResultPages();
    static wxWindow& DateKeyboardPart(wxDatePickerCtrl& picker);
    static wxWindow* FirstControl(wxWindow* page);
    // The inputs hidden or shown, the button saying which it does next.
    void ShowInputs(bool show);
    // On the Table page, the inputs hidden while the table's columns do not all fit beside
    // them; back on the other page, shown again when hidden so.
    void FitTableBesideInputs();
    void OnInputsButton(wxCommandEvent& event);
    // The costs' key figures in the summary, their lines shown while any cost is entered.
    void ShowCostKeys();

    // The keyboard: pages turned from anywhere, the focus given back after a dialog or the
    // preview (to the control that had it, else the first of the page), a calendar closed.
    void OnCharHook(wxKeyEvent& event);
    void TurnPage(wxWindow* from, bool forward);
    void GiveFocusBack(const wxWeakRef<wxWindow>& control);
    bool DismissCalendar();

    void Recalculate();
    // The names that follow the loan's payments: the summary's lines, the extras' fields,
    // the table's rows and first column.
    void ShowPaymentWords(PaymentFrequency frequency);
    void ShowTable();

    void OnExtrasChanged(wxCommandEvent& event);
    // A field that a loan file keeps was changed by the person: recalculates and tells the
    // change hook.
    void OnEdited();
    void OnFirstPaymentChanged(wxDateEvent& event);
    void OnRowsChanged(wxCommandEvent& event);
    void OnTableKey(wxKeyEvent& event);
    void OnExport(wxCommandEvent& event);
    void OnPrint(wxCommandEvent& event);
    void OnPreview(wxCommandEvent& event);
    void OnPin(wxCommandEvent& event);
    void OnAllNotes(wxCommandEvent& event);
    void OnSaveLoan(wxCommandEvent& event);
    void OnCloseCommand(wxCommandEvent& event);

    LoanTerms terms_;
    LoanWorkup workup_;
    std::string savingText_; // what the extras do, unwrapped (LblSaving shows it wrapped)
    // The document's first payment date: the one it came with until the person picks one.
    std::optional<std::chrono::year_month_day> firstPayment_;
    std::function<void()> onChanged_;
    std::weak_ptr<OpenLoan> loan_; // the loan followed, while there is one
    OpenLoan::Subscription following_;
    std::function<void()> onPin_;
    std::function<void()> onSaveLoan_;
    wxWindow* summaryPage_ = nullptr;   // the summary above the chart (a child of Views)
    wxSizer* costKeysGrid_ = nullptr;   // the lines of CostKeyValues
    bool settingEntries_ = false;       // SetPlanEntries is filling the fields: no hook
    bool inputsHiddenForTable_ = false; // hidden by FitTableBesideInputs, not by the person
    SavePathChooser choosePath_;
    std::unique_ptr<SchedulePrinting> printing_; // made when first needed
};
