#include "words.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace words {
namespace {

// value with at least `width` digits, zeros before.
char* WritePadded(char* out, unsigned value, int width) {
    const int digits = value >= 100 ? 3 : value >= 10 ? 2 : 1;
    out = std::fill_n(out, std::max(0, width - digits), '0');
    return std::to_chars(out, out + 3, value).ptr;
}

} // namespace

char* WriteIsoDate(char* out, std::chrono::year_month_day date) {
    int year = static_cast<int>(date.year());
    if (year < 0) {
        *out++ = '-';
        year = -year; // year_month_day years are above -32768: no overflow
    }
    out = std::fill_n(out, year < 10 ? 3 : year < 100 ? 2 : year < 1000 ? 1 : 0, '0');
    out = std::to_chars(out, out + 5, year).ptr;
    *out++ = '-';
    out = WritePadded(out, static_cast<unsigned>(date.month()), 2);
    *out++ = '-';
    return WritePadded(out, static_cast<unsigned>(date.day()), 2);
}

std::string IsoDateText(std::chrono::year_month_day date) {
    std::array<char, MaxIsoDateLength> text{};
    return std::string(text.data(), WriteIsoDate(text.data(), date));
}

std::optional<std::chrono::year_month_day> ReadIsoDate(std::string_view text) {
    // Digits only: from_chars alone would take a sign.
    const auto digits = [text](std::size_t from, std::size_t count, unsigned& number) {
        for (std::size_t i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9') {
                return false;
            }
        }
        return std::from_chars(text.data() + from, text.data() + from + count, number).ec ==
               std::errc();
    };
    unsigned year = 0, month = 0, day = 0;
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !digits(0, 4, year) ||
        !digits(5, 2, month) || !digits(8, 2, day)) {
        return std::nullopt;
    }
    return std::chrono::year_month_day{std::chrono::year(static_cast<int>(year)),
                                       std::chrono::month(month), std::chrono::day(day)};
}

std::string MonthYearText(std::chrono::year_month month) {
    static const char* const Names[12] = {
        "January", "February", "March",     "April",   "May",      "June",
        "July",    "August",   "September", "October", "November", "December",
    };
    if (!month.ok()) {
        return {};
    }
    return std::string(Names[static_cast<unsigned>(month.month()) - 1]) + ' ' +
           std::to_string(static_cast<int>(month.year()));
}

} // namespace words
