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

wxString ShortDateFormat() {
    wxString format = wxUILocale::GetCurrent().GetInfo(wxLOCALE_SHORT_DATE_FMT);
    format.Replace("%y", "%Y");
    return format;
}

} // namespace

std::string LocaleDateText(year_month_day date) {
    const wxDateTime day = ToWxDate(date);
    if (!day.IsValid()) {
        return {};
    }
    return day.Format(ShortDateFormat()).utf8_string();
}

LocaleDateWriter::LocaleDateWriter() : format_(ShortDateFormat().utf8_string()) {
    for (std::size_t i = 0; i < format_.size(); ++i) {
        if (format_[i] != '%') {
            continue;
        }
        const char field = i + 1 < format_.size() ? format_[i + 1] : '\0';
        if (field != 'd' && field != 'm' && field != 'Y' && field != '%') {
            plain_ = false;
            return;
        }
        ++i;
    }
}

std::string LocaleDateWriter::operator()(year_month_day date) const {
    if (!date.ok()) {
        return {};
    }
    if (!plain_) {
        return ToWxDate(date).Format(wxString::FromUTF8(format_)).utf8_string();
    }
    std::string text;
    text.reserve(format_.size() + 8);
    char number[16];
    for (std::size_t i = 0; i < format_.size(); ++i) {
        if (format_[i] != '%') {
            text += format_[i];
            continue;
        }
        const char field = format_[++i];
        if (field == 'd') {
            std::snprintf(number, sizeof number, "%02u", static_cast<unsigned>(date.day()));
        } else if (field == 'm') {
            std::snprintf(number, sizeof number, "%02u", static_cast<unsigned>(date.month()));
        } else if (field == 'Y') {
            // As the toolkit writes a year: at least four digits.
            std::snprintf(number, sizeof number, "%04d", static_cast<int>(date.year()));
        } else {
            std::snprintf(number, sizeof number, "%%");
        }
        text += number;
    }
    return text;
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
