/*
 * Builds a titled box with two drop-down lists and translates between their item positions and the
 * enum values the rest of the program uses. Constant arrays hold the values in item order, so a
 * position in the array is also the position in the list. A person's pick runs the owner's
 * callback and then travels on to the parent windows, while a value set by code stays silent.
 */
#include "paymentchoices.h"

#include "accessible.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <array>
#include <utility>

namespace {

// The items' texts are made from this array in the constructor, so a frequency added here gets its
// item too.
constexpr std::array Frequencies = {
    PaymentFrequency::Monthly,
    PaymentFrequency::SemiMonthly,
    PaymentFrequency::Biweekly,
    PaymentFrequency::Weekly,
    PaymentFrequency::AcceleratedBiweekly,
    PaymentFrequency::AcceleratedWeekly,
};

// Must match CompoundingItems in order and length: position 1 is SemiAnnual here and
// "Semi-annually (Canada)" there.
constexpr std::array CompoundingRules = {Compounding::WithPayments, Compounding::SemiAnnual,
                                         Compounding::Annual};

// "With the payments", then the rules of a fixed rate stated otherwise (Canada's Interest
// Act: semi-annually).
const wxString CompoundingItems[] = {"With the payments", "Semi-annually (Canada)", "Annually"};

// A value missing from the array gives 0, the first item, so the list still shows a selection.
template <typename Enum, std::size_t N> int IndexOf(const std::array<Enum, N>& values, Enum value) {
    for (std::size_t i = 0; i < N; ++i) {
        if (values[i] == value) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

// An index outside the array, such as the -1 of a list with no selection, gives the first value.
template <typename Enum, std::size_t N> Enum ValueAt(const std::array<Enum, N>& values, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N
               ? values[static_cast<std::size_t>(index)]
               : values[0];
}

wxChoice* AddChoice(wxWindow* parent, wxSizer* grid, const wxString& label,
                    const wxArrayString& items) {
    auto* text = new wxStaticText(parent, wxID_ANY, label);
    grid->Add(text, 0, wxALIGN_CENTER_VERTICAL);
    auto* choice = new wxChoice(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, items);
    choice->SetSelection(0);
    grid->Add(choice);
    SetAccessibleName(*choice, label);
    SetAccessibleLabel(*text, *choice);
    return choice;
}

} // namespace

PaymentChoices::PaymentChoices(wxWindow* parent, wxSizer* sizer, std::function<void()> onChanged)
    : onChanged_(std::move(onChanged)) {
    auto* box = new wxStaticBoxSizer(wxVERTICAL, parent, "How the loan is paid");
    wxWindow* boxWindow = box->GetStaticBox();
    SetAccessibleLabel(*boxWindow, *boxWindow);
    const int gap = parent->FromDIP(4);
    auto* grid = new wxFlexGridSizer(0, 2, gap, parent->FromDIP(8));

    wxArrayString frequencies;
    for (const PaymentFrequency frequency : Frequencies) {
        frequencies.Add(wxString::FromUTF8(FrequencyText(frequency)));
    }
    ChoiceFrequency = AddChoice(boxWindow, grid, "Payment frequency", frequencies);
    ChoiceCompounding = AddChoice(boxWindow, grid, "Compounding",
                                  wxArrayString(std::size(CompoundingItems), CompoundingItems));
    box->Add(grid, 0, wxALL, gap);
    sizer->Add(box, 0, wxLEFT | wxRIGHT | wxTOP | wxEXPAND, parent->FromDIP(5));

    for (wxChoice* choice : {ChoiceFrequency, ChoiceCompounding}) {
        choice->Bind(wxEVT_CHOICE, &PaymentChoices::OnChoice, this);
    }
}

void PaymentChoices::Set(PaymentFrequency frequency, Compounding compounding) {
    // The toolkit sends no choice event for SetSelection, so OnChoice does not run.
    ChoiceFrequency->SetSelection(IndexOf(Frequencies, frequency));
    ChoiceCompounding->SetSelection(IndexOf(CompoundingRules, compounding));
}

PaymentFrequency PaymentChoices::Frequency() const {
    return ValueAt(Frequencies, ChoiceFrequency->GetSelection());
}

Compounding PaymentChoices::CompoundingRule() const {
    return ValueAt(CompoundingRules, ChoiceCompounding->GetSelection());
}

void PaymentChoices::OnChoice(wxCommandEvent& event) {
    if (onChanged_) {
        onChanged_();
    }
    // Without Skip the event would end here and a handler bound on a parent window would not see
    // it.
    event.Skip();
}
