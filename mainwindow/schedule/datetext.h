// Dates as the windows write and read them: the short date of the locale the program runs
// in (the table, the copied rows, the printed document, the comparison), the toolkit's
// dates of the date picker, and the program's today. No window code (wx base only). The
// other words for dates (ISO, the month and year) are in words.h.
#pragma once

#include <chrono>
#include <optional>
#include <string>

class wxDateTime;

// How a table writes a row's date.
using DateWriter = std::string (*)(std::chrono::year_month_day date);

// The short date of the toolkit's current locale (the one the date picker shows, "%x"),
// always with a four-digit year: a schedule runs up to 100 years, so "27" could be two
// years. In the C locale 03/01/2027. Empty for a date that is not ok().
std::string LocaleDateText(std::chrono::year_month_day date);

// LocaleDateText for many dates: the locale's format is read once, when the writer is made,
// and the usual fields (day, month, year with its century) are written without a call to the
// toolkit's formatting; a format with any other field is written by the toolkit as
// LocaleDateText writes it. Make one per list filled: the locale it writes is the one current
// when it was made.
class LocaleDateWriter {
public:
    LocaleDateWriter();
    std::string operator()(std::chrono::year_month_day date) const;

private:
    std::string format_; // the toolkit's format, the year with its century
    bool plain_ = true;  // only %d, %m, %Y, %% and plain text
};

// The calendar date of a toolkit date (its day in local time); not ok() when the toolkit
// date is not valid.
std::chrono::year_month_day FromWxDate(const wxDateTime& date);

// The toolkit date (midnight, local time) of a calendar date; wxInvalidDateTime when the
// date is not ok().
wxDateTime ToWxDate(std::chrono::year_month_day date);

// The program's today, the one day every window starts its dates from (the default first
// payment, the date picker's first day, the printout's date): the toolkit's today (local
// time), unless SetProgramToday gave one (tests inside the program's process) or the
// environment variable OSTREL_TODAY holds a day written YYYY-MM-DD (read once, at the
// first call, so that scripts driving the program know the dates it proposes). An
// OSTREL_TODAY that is not a day of the calendar whose next month lies in the document's
// years is ignored, with one line on stderr.
std::chrono::year_month_day ProgramToday();

// Makes `today` the program's today from now on (a day that is not ok() is ignored);
// nullopt gives back the one of the environment or the toolkit.
void SetProgramToday(std::optional<std::chrono::year_month_day> today);

// The first payment of a loan whose document names none: the first day of the month after
// the program's today (FirstOfNextMonth).
std::chrono::year_month_day DefaultFirstPayment();
