#include "schedulecsv.h"
#include "centsformat.h"

#include <algorithm>
#include <charconv>
#include <chrono>

namespace {

constexpr std::string_view MonthHeader =
    "Month,Date,Payment,Principal,Interest,Extra,Total Interest,Balance\r\n";
constexpr std::string_view YearHeader =
    "Year,Date,Payment,Principal,Interest,Extra,Total Interest,Balance\r\n";

// Longest date: a year of a year_month_day (-32767 .. 32767), two dashes, month and day.
constexpr std::size_t MaxDateLength = 6 + 1 + 2 + 1 + 2;

// Longest row: an int period, a date, six amounts, seven commas and CRLF.
constexpr std::size_t MaxRowLength = 11 + (MaxDateLength + 1) + 6 * (MaxCentsTextLength + 1) + 2;

char* WriteTwoDigits(char* out, unsigned value) {
    *out++ = static_cast<char>('0' + value / 10 % 10);
    *out++ = static_cast<char>('0' + value % 10);
    return out;
}

// ISO 8601: 2027-03-01, the year with at least four digits (a sign before a year below 0);
// nothing for a date that is not ok().
char* WriteDate(char* out, std::chrono::year_month_day date) {
    if (!date.ok()) {
        return out;
    }
    int year = static_cast<int>(date.year());
    if (year < 0) {
        *out++ = '-';
        year = -year; // year_month_day years are above -32768: no overflow
    }
    out = std::fill_n(out, year < 10 ? 3 : year < 100 ? 2 : year < 1000 ? 1 : 0, '0');
    out = std::to_chars(out, out + 5, year).ptr;
    *out++ = '-';
    out = WriteTwoDigits(out, static_cast<unsigned>(date.month()));
    *out++ = '-';
    return WriteTwoDigits(out, static_cast<unsigned>(date.day()));
}

} // namespace

std::string ScheduleCsv(const std::vector<ScheduleRow>& rows, bool yearly) {
    const std::string_view header = yearly ? YearHeader : MonthHeader;
    // One allocation for the longest possible text, written in place, then cut to length.
    // None of the fields holds a comma, quote or line break, so none needs quotes.
    std::string csv(header.size() + rows.size() * MaxRowLength, '\0');
    char* out = csv.data();
    out += header.copy(out, header.size());
    for (const ScheduleRow& row : rows) {
        out = std::to_chars(out, out + 11, row.period).ptr;
        *out++ = ',';
        out = WriteDate(out, row.date);
        for (const Cents amount : {row.payment, row.principal, row.interest, row.extra,
                                   row.totalInterest, row.balance}) {
            *out++ = ',';
            out = WriteCents(out, amount);
        }
        *out++ = '\r';
        *out++ = '\n';
    }
    csv.resize(static_cast<std::size_t>(out - csv.data()));
    return csv;
}
