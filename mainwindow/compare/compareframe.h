// The Compare Loans window: two to four loans side by side, one column a loan (its payment,
// term, payoff date, totals, what its extras and its payment frequency save, APR and monthly
// housing cost), the best value of each row marked in words, and one chart of the balances
// of all of them. Loans come from the main window (with its schedule window's plan and
// costs) or from loan files, each named after its file. A non-modal frame, sized to the
// screen's work area; the main window opens it.
//
// The loans' columns share the table's width left beside the figures' names, their texts
// wrapped to it, so that four loans fit a 1024x768 screen and the table never scrolls
// sideways: the names stay in view beside the figures.
#pragma once

#include "loandocument.h"
#include "loanoutcome.h"

#include <wx/frame.h>
#include <wx/string.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class BalanceChart;
class wxButton;
class wxChoice;
class wxCommandEvent;
class wxSizeEvent;
class wxDataViewListCtrl;
class wxStaticText;
class wxTextCtrl;

class CompareFrame : public wxFrame {
public:
    // What the main window shows now, as a loan document.
    using LoanSupplier = std::function<LoanDocument()>;
    // The name of the main window's loan file ("bank offer" for bank offer.ostrel-loan);
    // empty for a loan not saved in a file.
    using NameSupplier = std::function<wxString()>;
    // Asks for a loan file to open; empty when cancelled.
    using OpenPathChooser = std::function<wxString(wxWindow* parent)>;

    static constexpr std::size_t MaxLoans = 4;

    // Builds the window, hidden, without loans. currentLoan serves "Add Current Loan".
    CompareFrame(wxWindow* parent, LoanSupplier currentLoan);

    // Where "Add Current Loan" takes the loan's name from (none by default: "Loan N").
    void SetCurrentLoanName(NameSupplier name);

    // Replaces the open dialog (tests do). By default a wxFileDialog for loan files.
    void SetOpenPathChooser(OpenPathChooser chooser);

    // The first payment of a loan whose document has none. By default the first day of the
    // month after today, as the schedule window proposes.
    void SetDefaultFirstPayment(std::chrono::year_month_day date);

    // Adds the loan as the last column, named `name`. Refused, with a message, when four
    // loans are shown or the loan has no schedule; true when added.
    bool AddLoan(const LoanDocument& document, const wxString& name);
    // What the buttons do: the main window's loan (named after its file, or "Loan N"
    // without one), or a loan file chosen with
    // the open dialog (named by the file's name; a file that cannot be read is answered
    // with the reader's message).
    void AddCurrentLoan();
    void AddFromFile();

    // Removes or renames the loan of that column (0-based, among the loans); out of range
    // does nothing.
    void RemoveLoan(std::size_t index);
    void RenameLoan(std::size_t index, const wxString& name);

    std::size_t LoanCount() const { return loans_.size(); }
    wxString LoanName(std::size_t index) const;
    const LoanOutcome& Outcome(std::size_t index) const;

    // Controls. The frame owns them (they are its children); these only refer to them.
    wxButton* BtnAddCurrent = nullptr;
    wxButton* BtnAddFile = nullptr;
    wxDataViewListCtrl* Table = nullptr; // column 0: the figure; then one column a loan
    BalanceChart* Chart = nullptr;
    wxChoice* ChoiceLoan = nullptr; // the loan that Name and Remove act on
    wxTextCtrl* TxtName = nullptr;
    wxButton* BtnRemove = nullptr;
    wxButton* BtnClose = nullptr;

private:
    struct Loan {
        wxString name;
        LoanOutcome outcome;
    };

    // Whether four loans are shown; then says so.
    bool RefuseWhenFull();

    // Shows the loans: table, chart, the loan choice and its name.
    void ShowLoans();
    // The table: a column of the figures' names, then one a loan; again whenever the
    // table's width changes.
    void FillTable();
    // The names' column as wide as the longest of labels, the loans' columns sharing the
    // rest of the table's width, their texts wrapped to it.
    void FitColumns(const std::vector<std::string>& labels);
    void OnTableSize(wxSizeEvent& event);
    void ShowSelectedName();
    void Tell(const wxString& message, const wxString& caption, long icon);

    void OnAddCurrent(wxCommandEvent& event);
    void OnAddFile(wxCommandEvent& event);
    void OnLoanChosen(wxCommandEvent& event);
    void OnNameChanged(wxCommandEvent& event);
    void OnRemove(wxCommandEvent& event);
    void OnCloseCommand(wxCommandEvent& event);
    void OnMainWindow(wxCommandEvent& event);

    LoanSupplier currentLoan_;
    NameSupplier currentName_;
    int fittedWidth_ = -1; // the table width the columns were last fitted to
    OpenPathChooser choosePath_;
    std::chrono::year_month_day defaultFirstPayment_;
    std::vector<Loan> loans_;
    int nextNumber_ = 1; // for "Loan N": numbers are not used twice
};
