// The Costs page of the schedule window: the fields of the loan's and the home's costs
// and what they come to (amounts, the three rates, the monthly cost of the home, mortgage
// insurance and what ends it), with every problem in words. It reads and shows; the
// schedule window computes (ReadCostEntries, SummarizeCosts) and hands it the summary.
// The fields come first and each section of results below them, in one column that
// scrolls down when the page is shorter than all of it.
#pragma once

#include "costsummary.h"
#include "loandocument.h"
#include "resulttext.h"
#include "schedule.h"

#include <wx/panel.h>
#include <wx/scrolwin.h>

#include <functional>
#include <vector>

class wxCommandEvent;
class wxStaticText;
class wxTextCtrl;

class CostsPanel : public wxScrolled<wxPanel> {
public:
    explicit CostsPanel(wxWindow* parent);

    // The fields' texts as typed.
    CostEntries GetEntries() const;
    // Fills the fields without telling anyone (no edit callback).
    void SetEntries(const CostEntries& entries);

    // Called after the person changes a field.
    void SetOnEdited(std::function<void()> onEdited);

    // Shows the summary of the costs; `actual` is the schedule it was made from.
    void ShowSummary(const CostSummary& summary, const Schedule& actual);

    // Controls. The panel owns them (they are its children); these only refer to them.
    // Fields, in the order of the page (and of the Tab key).
    wxTextCtrl* TxtPoints = nullptr;
    wxTextCtrl* TxtFeesAtClosing = nullptr;
    wxTextCtrl* TxtFeesFinanced = nullptr;
    wxTextCtrl* TxtOtherClosingCosts = nullptr; // not in the APR
    wxTextCtrl* TxtHomePrice = nullptr;
    wxTextCtrl* TxtDownPayment = nullptr;
    wxTextCtrl* TxtPropertyTax = nullptr;
    wxTextCtrl* TxtInsurance = nullptr;
    wxTextCtrl* TxtDues = nullptr;
    wxTextCtrl* TxtMortgageInsurance = nullptr;
    // The sections' titles and values in the order of CostSections, section after section,
    // line after line.
    std::vector<wxStaticText*> Titles;
    std::vector<ResultText*> Values;
    wxStaticText* LblProblems = nullptr; // one sentence a line; empty without problems

protected:
    // As wide as all of it, scrollbar included; it takes less height and scrolls.
    wxSize DoGetBestSize() const override;

private:
    void OnText(wxCommandEvent& event);

    std::function<void()> onEdited_;
};
