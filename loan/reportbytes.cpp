#include "reportbytes.h"

#include "loan.h"

#include <charconv>
#include <cstdarg>
#include <cstdio>

namespace reportbytes {

void AppendWidened(wxString& to, const std::string& ascii) {
    // A plain loop the compiler vectorizes, into a buffer kept from call to call, then one
    // copy; wxString::FromAscii takes some 15 instructions a character.
    static std::wstring wide;
    wide.resize(ascii.size());
    const auto* from = reinterpret_cast<const unsigned char*>(ascii.data());
    for (std::size_t i = 0; i < ascii.size(); ++i) {
        wide[i] = static_cast<wchar_t>(from[i]);
    }
    to.append(wide.data(), wide.size());
}

void Line(std::string& out, const char* format, ...) {
    const std::size_t at = out.size();
    std::size_t room = 512;
    for (;;) {
        out.resize(at + room);
        va_list arguments;
        va_start(arguments, format);
        const int written = std::vsnprintf(&out[at], room, format, arguments);
        va_end(arguments);
        if (written < 0) {
            out.resize(at);
            break;
        }
        if (static_cast<std::size_t>(written) < room) {
            out.resize(at + static_cast<std::size_t>(written));
            break;
        }
        room = static_cast<std::size_t>(written) + 1;
    }
    out += '\n';
}

void Put(std::string& out, const char* text) {
    out += text;
}

void PutLine(std::string& out, const char* text) {
    out += text;
    out += '\n';
}

void PutInt(std::string& out, int value) {
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void PutMoney(std::string& out, double amount) {
    AppendDecimalText(out, amount, 2);
}

std::string Money(double amount) {
    std::string text;
    PutMoney(text, amount);
    return text;
}

std::string Decimal(double value, int decimals) {
    std::string text;
    AppendDecimalText(text, value, decimals);
    return text;
}

} // namespace reportbytes
