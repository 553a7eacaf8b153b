// The typed-text conversions (typedtext.h) for the windows' own strings: a field's text
// read as its UTF-8 characters, by the same rule.
#pragma once

#include "typedtext.h"

#include <wx/string.h>

#include <optional>

double NumberFromText(const wxString& text);
std::optional<double> ReadLeadingNumber(const wxString& text);
int MonthsFromText(const wxString& text);
