#include "planwhenfields.h"

#include "accessible.h"
#include "datetext.h"
#include "words.h"

#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/datetime.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>

#include <algorithm>

using namespace std::chrono;

namespace {

constexpr int KindPayment = 0;
constexpr int KindDate = 1;

// Payment numbers the field takes until the plan's frequency says otherwise: the longest
// monthly schedule has 1200 payments.
constexpr int FirstPaymentNumber = 1;
constexpr int LastPaymentNumber = 1200;

// Years the picker is given: those of a four-digit calendar.
constexpr int FirstPickerYear = 1;
constexpr int LastPickerYear = 9999;

} // namespace

std::optional<year_month_day> CalendarDate(const wxDateTime& date) {
    if (!date.IsValid()) {
        return std::nullopt;
    }
    const int yearNumber = date.GetYear();
    if (yearNumber < FirstPickerYear || yearNumber > LastPickerYear) {
        return std::nullopt;
    }
    const year_month_day calendar{year{yearNumber},
                                  month{static_cast<unsigned>(date.GetMonth()) + 1},
                                  day{static_cast<unsigned>(date.GetDay())}};
    return calendar.ok() ? std::optional(calendar) : std::nullopt;
}

std::optional<wxDateTime> PickerDate(year_month_day date) {
    const int yearNumber = static_cast<int>(date.year());
    if (!date.ok() || yearNumber < FirstPickerYear || yearNumber > LastPickerYear) {
        return std::nullopt;
    }
    return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(static_cast<unsigned>(date.day())),
                      static_cast<wxDateTime::Month>(static_cast<unsigned>(date.month()) - 1),
                      yearNumber);
}

wxString WhenText(const WhenEntry& when, const LocaleDateWriter& date) {
    if (!when.date) {
        return wxString::Format("Payment %d", when.payment);
    }
    if (PickerDate(*when.date)) {
        return wxString::FromUTF8(date(*when.date));
    }
    return wxString::FromUTF8(words::IsoDateText(*when.date));
}

PlanWhenFields::PlanWhenFields(wxWindow* parent, const wxString& name) {
    sizer_ = new wxBoxSizer(wxHORIZONTAL);
    const wxString kinds[] = {"Payment number", "Date"};
    Kind = new wxChoice(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 2, kinds);
    Kind->SetSelection(KindPayment);
    sizer_->Add(Kind, 0, wxALIGN_CENTER_VERTICAL);

    Payment =
        new wxSpinCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                       wxSP_ARROW_KEYS, FirstPaymentNumber, LastPaymentNumber, FirstPaymentNumber);
    sizer_->Add(Payment, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, parent->FromDIP(4));
    Date = new wxDatePickerCtrl(parent, wxID_ANY, wxDefaultDateTime, wxDefaultPosition,
                                wxDefaultSize, wxDP_DROPDOWN | wxDP_SHOWCENTURY);
    Date->SetRange(wxDateTime(1, wxDateTime::Jan, FirstPickerYear),
                   wxDateTime(31, wxDateTime::Dec, LastPickerYear));
    sizer_->Add(Date, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, parent->FromDIP(4));

    // The number and the date have no label of their own: the choice before them says
    // which they are, and a screen reader reads it with the moment's name.
    SetAccessibleName(*Kind, name);
    const wxString paymentName = name + ", payment number";
    const wxString dateName = name + ", date";
    SetAccessibleName(*Payment, paymentName);
    SetAccessibleUnlabelled(*Payment);
    SetAccessibleName(*Date, dateName);
    SetAccessibleUnlabelled(*Date);

    Kind->Bind(wxEVT_CHOICE, &PlanWhenFields::OnKind, this);
    ShowKind();
}

// The controls outlive these fields (their parent destroys them): they stop calling here.
PlanWhenFields::~PlanWhenFields() {
    Kind->Unbind(wxEVT_CHOICE, &PlanWhenFields::OnKind, this);
}

WhenEntry PlanWhenFields::Get() const {
    WhenEntry when;
    if (Kind->GetSelection() == KindDate) {
        when.date = CalendarDate(Date->GetValue());
    }
    if (!when.date) {
        when.payment = Payment->GetValue();
    }
    return when;
}

void PlanWhenFields::Set(const WhenEntry& when) {
    Payment->SetValue(when.payment);
    if (when.date) {
        if (const std::optional<wxDateTime> date = PickerDate(*when.date)) {
            Date->SetValue(*date);
        }
    }
    Kind->SetSelection(when.date ? KindDate : KindPayment);
    ShowKind();
}

void PlanWhenFields::SetMostPayments(int most) {
    Payment->SetRange(FirstPaymentNumber, std::max(FirstPaymentNumber, most));
}

void PlanWhenFields::Enable(bool enable) {
    Kind->Enable(enable);
    Payment->Enable(enable);
    Date->Enable(enable);
}

void PlanWhenFields::ShowKind() {
    const bool date = Kind->GetSelection() == KindDate;
    sizer_->Show(Payment, !date);
    sizer_->Show(Date, date);
}

void PlanWhenFields::OnKind(wxCommandEvent& event) {
    ShowKind();
    event.Skip();
}
