// Text-to-number conversions of the loan's typed fields (the main window's and the
// schedule window's alike). No window code: the windows' wxString forms are in
// fieldconvert.h.
//
// Every field is read by one rule: the longest leading number of its text, as the C
// library's atof and atoi read it (leading white space and a sign allowed, anything after
// the number ignored, no number at all gives 0), with two differences:
//  - commas that separate groups of exactly three digits before the decimal point are
//    thousands separators ("250,000.50" is 250000.5); any other comma ends the number
//    ("1,5" is 1);
//  - the decimal point is always the period, whatever the process's locale.
// Month counts saturate to the int range instead of overflowing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// An amount, rate or number of years: the leading number of the text as a double.
// A number too large for a double gives +/-HUGE_VAL, one too small gives 0 (as atof).
double NumberFromText(std::string_view text);

// The same, telling apart a text that has no leading number at all (nothing, when
// NumberFromText gives 0 for it).
std::optional<double> ReadLeadingNumber(std::string_view text);

// A number of months: the leading integer of the text (no decimals, no exponent),
// saturated to the int range.
int MonthsFromText(std::string_view text);

// The whole number of months in a term of the given years, truncated toward zero and
// saturated to the int range; not-a-number gives 0.
int MonthsFromYears(double years);

// A month count as years with two decimals and a period ("%.2f" in the C locale):
// 61 months give "5.08".
std::string YearsText(int months);
