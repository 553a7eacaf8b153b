// The report's lines as bytes: every character the report writes is ASCII (its formats,
// digits, signs, periods and sentences), so a line is written into a std::string by
// printf or to_chars and the whole text widened into a wxString once.
//
// No window code.
#pragma once

#include <wx/string.h>

#include <string>

namespace reportbytes {

// `ascii` appended to `to`, each byte as its character (bytes 0 .. 127 only).
void AppendWidened(wxString& to, const std::string& ascii);

// A line of `format` as printf writes it, ending in "\n". Strings and ints only: no
// floating-point conversion, so no locale enters.
void Line(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));

void Put(std::string& out, const char* text);
void PutLine(std::string& out, const char* text); // text and "\n"
void PutInt(std::string& out, int value);         // as "%d"

// An amount as MoneyText writes it, onto `out` or as a text of its own; a number with
// `decimals` decimals as DecimalText writes it.
void PutMoney(std::string& out, double amount);
std::string Money(double amount);
std::string Decimal(double value, int decimals);

} // namespace reportbytes
