#include "schedulecsv.h"
#include "centsformat.h"
#include "words.h"

#include <algorithm>
#include <charconv>
#include <chrono>

namespace {

constexpr std::string_view MonthHeader =
    "Month,Date,Payment,Principal,Interest,Extra,Total Interest,Balance\r\n";
constexpr std::string_view PaymentHeader =
    "Payment,Date,Payment,Principal,Interest,Extra,Total Interest,Balance\r\n";
constexpr std::string_view YearHeader =
    "Year,Date,Payment,Principal,Interest,Extra,Total Interest,Balance\r\n";

constexpr std::size_t MaxDateLength = words::MaxIsoDateLength;

// Longest row: an int period, a date, six amounts, seven commas and CRLF.
constexpr std::size_t MaxRowLength = 11 + (MaxDateLength + 1) + 6 * (MaxCentsTextLength + 1) + 2;

} // namespace

std::string ScheduleCsv(const std::vector<ScheduleRow>& rows, bool yearly,
                        PaymentFrequency frequency) {
    const std::string_view header = yearly                                   ? YearHeader
                                    : frequency == PaymentFrequency::Monthly ? MonthHeader
                                                                             : PaymentHeader;
    // One allocation for the longest possible text, written in place, then cut to length.
    // None of the fields holds a comma, quote or line break, so none needs quotes.
    std::string csv(header.size() + rows.size() * MaxRowLength, '\0');
    char* out = csv.data();
    out += header.copy(out, header.size());
    for (const ScheduleRow& row : rows) {
        out = std::to_chars(out, out + 11, row.period).ptr;
        *out++ = ',';
        if (row.date.ok()) {
            out = words::WriteIsoDate(out, row.date);
        }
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
