/*
 * Passes wxString text as UTF-8 views to the overloads that parse it.
 */
#include "fieldconvert.h"

#include <string_view>

namespace {

// The view borrows the buffer's characters, so the buffer must outlive it.
std::string_view Utf8View(const wxScopedCharBuffer& buffer) {
    return std::string_view(buffer.data(), buffer.length());
}

} // namespace

std::optional<double> ReadLeadingNumber(const wxString& text) {
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return ReadLeadingNumber(Utf8View(utf8));
}

double NumberFromText(const wxString& text) {
    // Text that yields no number gives 0, just like a typed 0.
    return ReadLeadingNumber(text).value_or(0.0);
}

int MonthsFromText(const wxString& text) {
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return MonthsFromText(Utf8View(utf8));
}
