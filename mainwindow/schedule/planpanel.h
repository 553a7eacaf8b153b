// The loan plan as a person edits it: every prepayment and every rate change in a list,
// a row of fields below each list to add, update and remove entries (no dialogs: all by
// keyboard in place), and the choice of what a prepayment does. It asks for the height of
// all of it, takes less (its minimum is the height of a list and its fields) and then
// scrolls.
//
// It keeps the entries as typed (amounts and rates are texts, as in a LoanDocument) and
// reads nothing into numbers: PlanFromDocument does that, and says what it leaves out.
#pragma once

#include "loandocument.h"

#include <wx/panel.h>
#include <wx/scrolwin.h>

#include <functional>
#include <memory>
#include <vector>

class PaymentChoices;
class PlanWhenFields;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxCommandEvent;
class wxDataViewEvent;
class wxDataViewListCtrl;
class wxRadioButton;
class wxSpinCtrl;
class wxTextCtrl;

class PlanPanel : public wxScrolled<wxPanel> {
public:
    explicit PlanPanel(wxWindow* parent, wxWindowID id = wxID_ANY);
    ~PlanPanel() override;

    // Shows these entries (the fields keep what they hold; no entry is selected). Does not
    // call the change callback.
    void SetEntries(const std::vector<PrepaymentEntry>& prepayments,
                    const std::vector<RateChangeEntry>& rateChanges, PrepaymentEffect effect);
    std::vector<PrepaymentEntry> GetPrepayments() const { return prepayments_; }
    std::vector<RateChangeEntry> GetRateChanges() const { return rateChanges_; }
    PrepaymentEffect GetEffect() const;

    // How the loan is paid (its own box above the prepayments, paymentchoices.h). Set does
    // not call the change callback; a choice made calls it.
    void SetPaidHow(PaymentFrequency frequency, Compounding compounding);
    PaymentFrequency GetFrequency() const;
    Compounding GetCompounding() const;

    // Called after every add, update or remove of an entry and every change of what a
    // prepayment does (not for typing in the fields, nor for SetEntries).
    void SetOnChanged(std::function<void()> onChanged);

    // The entry the prepayment fields, or the rate change fields, describe now.
    PrepaymentEntry PrepaymentFromFields() const;
    RateChangeEntry RateChangeFromFields() const;

    // Controls. The panel owns them (they are its children); these only refer to them.
    std::unique_ptr<PaymentChoices> PaidHow;
    // Prepayments: columns Amount, From, Repeat, Until.
    wxDataViewListCtrl* PrepaymentList = nullptr;
    wxTextCtrl* TxtAmount = nullptr;
    std::unique_ptr<PlanWhenFields> PrepaymentFrom;
    wxChoice* ChoiceRepeat = nullptr; // in the order of PrepaymentRepeat
    wxSpinCtrl* SpinEveryMonths = nullptr;
    wxCheckBox* ChkUntil = nullptr;
    std::unique_ptr<PlanWhenFields> PrepaymentUntil;
    wxButton* BtnAddPrepayment = nullptr;
    wxButton* BtnUpdatePrepayment = nullptr;
    wxButton* BtnRemovePrepayment = nullptr;
    // What a prepayment does.
    wxRadioButton* RbShortenTerm = nullptr;
    wxRadioButton* RbLowerPayment = nullptr;
    // Rate changes: columns From, Rate.
    wxDataViewListCtrl* RateChangeList = nullptr;
    std::unique_ptr<PlanWhenFields> RateChangeFrom;
    wxTextCtrl* TxtRate = nullptr;
    wxButton* BtnAddRateChange = nullptr;
    wxButton* BtnUpdateRateChange = nullptr;
    wxButton* BtnRemoveRateChange = nullptr;

protected:
    // All of the panel; it takes less (its minimum size) and scrolls.
    wxSize DoGetBestSize() const override;

private:
    void BuildPrepayments();
    void BuildEffect();
    void BuildRateChanges();

    void ShowPrepayments(int select);
    void ShowRateChanges(int select);
    void FillPrepaymentFields(const PrepaymentEntry& entry);
    void FillRateChangeFields(const RateChangeEntry& entry);
    void EnableFields();
    // Payment numbers and payments between prepayments up to the longest schedule of the
    // frequency chosen (1,200 monthly, 5,200 weekly).
    void FitPaymentRanges();
    void Changed();

    void OnPrepaymentSelected(wxDataViewEvent& event);
    void OnRateChangeSelected(wxDataViewEvent& event);
    void OnAddPrepayment(wxCommandEvent& event);
    void OnUpdatePrepayment(wxCommandEvent& event);
    void OnRemovePrepayment(wxCommandEvent& event);
    void OnAddRateChange(wxCommandEvent& event);
    void OnUpdateRateChange(wxCommandEvent& event);
    void OnRemoveRateChange(wxCommandEvent& event);
    void OnEffect(wxCommandEvent& event);
    void OnFieldChoice(wxCommandEvent& event);

    std::vector<PrepaymentEntry> prepayments_;
    std::vector<RateChangeEntry> rateChanges_;
    std::function<void()> onChanged_;
};
