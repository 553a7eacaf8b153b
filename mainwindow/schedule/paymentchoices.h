// How the loan is paid, on the schedule window's Plan page: the payment frequency and how
// the rate compounds, two labelled choices in a box of their own, the first controls of the
// page in the Tab order (arrow keys pick an item); their accessible names are their labels.
#pragma once

#include "frequency.h"

#include <functional>

class wxChoice;
class wxCommandEvent;
class wxSizer;
class wxWindow;

class PaymentChoices {
public:
    // Adds the box to `sizer` (of `parent`); `onChanged` runs when a choice changes.
    PaymentChoices(wxWindow* parent, wxSizer* sizer, std::function<void()> onChanged);

    void Set(PaymentFrequency frequency, Compounding compounding); // no callback
    PaymentFrequency Frequency() const;
    Compounding CompoundingRule() const;

    // Items in the order of PaymentFrequency and of Compounding. The parent owns them.
    wxChoice* ChoiceFrequency = nullptr;
    wxChoice* ChoiceCompounding = nullptr;

private:
    void OnChoice(wxCommandEvent& event);

    std::function<void()> onChanged_;
};
