#include "datetext.h"

#include "loandocument.h"
#include "words.h"
#include "workup.h"

#include <wx/datetime.h>
#include <wx/uilocale.h>

#include <cstdio>
#include <cstdlib>

using namespace std::chrono;

namespace {

// A day the program may take as today: one whose default first payment the picker offers.
bool TakesAsToday(year_month_day date) {
    return InDocumentYears(date) && InDocumentYears(FirstOfNextMonth(date));
}

// OSTREL_TODAY's day, when it holds one.
std::optional<year_month_day> EnvironmentToday() {
    const char* const text = std::getenv("OSTREL_TODAY");
    if (text == nullptr) {
        return std::nullopt;
    }
    const std::optional<year_month_day> date = words::ReadIsoDate(text);
    if (!date || !TakesAsToday(*date)) {
        std::fprintf(stderr, "OSTREL_TODAY is not a day YYYY-MM-DD from %d to %d: ignored\n",
                     MinDocumentYear, MaxDocumentYear);
        return std::nullopt;
    }
    return date;
}

std::optional<year_month_day>& SetDay() {
    static std::optional<year_month_day> day;
    return day;
}

} // namespace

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

year_month_day ProgramToday() {
    if (SetDay()) {
        return *SetDay();
    }
    static const std::optional<year_month_day> environment = EnvironmentToday();
    return environment ? *environment : FromWxDate(wxDateTime::Today());
}

void SetProgramToday(std::optional<year_month_day> today) {
    if (!today || today->ok()) {
        SetDay() = today;
    }
}

year_month_day DefaultFirstPayment() {
    return FirstOfNextMonth(ProgramToday());
}
