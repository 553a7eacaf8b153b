#include "datetext.h"

#include "workup.h"

#include <wx/datetime.h>
#include <wx/uilocale.h>

using namespace std::chrono;

std::string LocaleDateText(year_month_day date) {
    const wxDateTime day = ToWxDate(date);
    if (!day.IsValid()) {
        return {};
    }
    wxString format = wxUILocale::GetCurrent().GetInfo(wxLOCALE_SHORT_DATE_FMT);
    format.Replace("%y", "%Y");
    return day.Format(format).utf8_string();
}

year_month_day FromWxDate(const wxDateTime& date) {
    if (!date.IsValid()) {
        return {};
    }
    const wxDateTime::Tm tm = date.GetTm();
    const year_month_day result{year{tm.year}, month{static_cast<unsigned>(tm.mon) + 1},
                                day{static_cast<unsigned>(tm.mday)}};
    return result.ok() ? result : year_month_day{};
}

wxDateTime ToWxDate(year_month_day date) {
    if (!date.ok()) {
        return wxInvalidDateTime;
    }
    return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(static_cast<unsigned>(date.day())),
                      static_cast<wxDateTime::Month>(static_cast<unsigned>(date.month()) - 1),
                      static_cast<int>(date.year()));
}

year_month_day DefaultFirstPayment() {
    return FirstOfNextMonth(FromWxDate(wxDateTime::Today()));
}
