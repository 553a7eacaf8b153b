// The fields of one moment of a loan plan, as the plan panel edits it: a choice of
// "Payment number" or "Date", then a payment number field or a date picker (the one the
// choice asks for is shown). Not a window of its own: its three controls are children of
// the parent given, laid out in Sizer(). Whoever holds the sizer lays it out again when
// the choice changes (its event goes on to the parent windows) and after Set.
#pragma once

#include "datetext.h"
#include "loandocument.h"

#include <wx/string.h>

#include <chrono>
#include <optional>

class wxBoxSizer;
class wxChoice;
class wxCommandEvent;
class wxDatePickerCtrl;
class wxDateTime;
class wxSpinCtrl;
class wxWindow;

class PlanWhenFields {
public:
    // `name` is what a screen reader reads for the choice ("Start of prepayment"), unique
    // in the window; the number field and the picker are read as "<name>, payment number"
    // and "<name>, date" (on screen the choice beside them says which they are).
    PlanWhenFields(wxWindow* parent, const wxString& name);
    ~PlanWhenFields();
    PlanWhenFields(const PlanWhenFields&) = delete;
    PlanWhenFields& operator=(const PlanWhenFields&) = delete;

    wxBoxSizer* Sizer() const { return sizer_; }

    // A date leaves the payment number at its default (1).
    WhenEntry Get() const;
    // A date that is not a calendar date leaves the picker as it was.
    void Set(const WhenEntry& when);
    void Enable(bool enable);
    // The payment numbers the field takes: 1 to `most` (the longest schedule of the plan's
    // frequency).
    void SetMostPayments(int most);

    // Controls. The parent owns them; these only refer to them.
    wxChoice* Kind = nullptr; // 0 "Payment number", 1 "Date"
    wxSpinCtrl* Payment = nullptr;
    wxDatePickerCtrl* Date = nullptr;

private:
    void ShowKind();
    void OnKind(wxCommandEvent& event);

    wxBoxSizer* sizer_ = nullptr;
};

// A moment as the plan panel's lists show it: "Payment 13", or the date as `date` (LocaleDateText)
// gives it (ISO 8601 when the picker cannot hold it: 2030-02-30, 2250-03-01).
wxString WhenText(const WhenEntry& when, const LocaleDateWriter& date = LocaleDateWriter());

// Conversions between the picker's dates and calendar dates; nothing for a date that
// one of them cannot hold.
std::optional<std::chrono::year_month_day> CalendarDate(const wxDateTime& date);
std::optional<wxDateTime> PickerDate(std::chrono::year_month_day date);
