// The program's words: each thing written one way. Dates as ISO 8601 (files, the CSV, the
// notes), the month of a date, rates in percent and amounts of money. Every text uses the
// C locale's digits and a period as the decimal point, whatever the process's locale.
// (The locale's short date, for the windows, needs the toolkit's locale: LocaleDateText in
// the windows' folder.)
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace words {

// Longest text WriteIsoDate produces: a sign, five digits of year, and a month and a day of
// up to three digits each (a date that is not ok() holds up to 255) with two dashes.
constexpr int MaxIsoDateLength = 1 + 5 + 1 + 3 + 1 + 3;

// ISO 8601, "2027-03-01": the year with at least four digits (a minus before a year below
// 0), month and day with at least two. A date that is not ok() is written as it is held
// ("2030-02-30"), so that a note can show what was given. Writes at out (room for
// MaxIsoDateLength characters) and returns the end, allocating nothing.
char* WriteIsoDate(char* out, std::chrono::year_month_day date);
std::string IsoDateText(std::chrono::year_month_day date);

// The date of a text written exactly "YYYY-MM-DD" (four digits, a dash, two, a dash, two;
// nothing before or after); nullopt for any other text. Whether it is a day of the calendar
// (ok()) is the caller's to check: "2030-02-30" is read as it is written.
std::optional<std::chrono::year_month_day> ReadIsoDate(std::string_view text);

// "February 2057": the English month name (the program's language) and the year. Empty for
// a month that is not ok().
std::string MonthYearText(std::chrono::year_month month);

// An annual rate (a fraction) in percent with up to four decimals, trailing zeros dropped,
// and the percent sign after a space: 0.065 gives "6.5 %", 0.07 "7 %", 0 "0 %", -0.005
// "-0.5 %", 0.001234567 "0.1235 %". A rate those decimals would write as 0 (below
// 0.00005 %, not 0) or of 1e15 % or more has four significant digits in scientific notation
// ("1e-05 %", "1e+22 %"), so that no rate reads as none. Not finite: "inf %", "-inf %" or
// "nan %".
std::string PercentText(double fraction);

// An amount of cents as a person reads it: commas between groups of three digits and two
// decimals: 30000000 gives "300,000.00", -5 "-0.05", 0 "0.00". (Files and the CSV write
// plain digits: CentsText.)
std::string MoneyText(std::int64_t cents);

// A count (of payments, of months) grouped as MoneyText groups amounts, without decimals:
// 5198 gives "5,198", 1094 "1,094", 999 "999", -1200 "-1,200".
std::string CountText(std::int64_t count);

} // namespace words
