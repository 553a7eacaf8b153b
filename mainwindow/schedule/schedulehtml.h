// The schedule window's texts, built without any window: the table's columns and cells,
// the summary, the saving that extra payments bring, the rows copied to the clipboard and
// the printed document. All amounts are written with a period as the decimal point and no
// thousands separators, whatever the process's locale.
#pragma once

#include "schedule.h"

#include <string>
#include <vector>

// The table's column titles: Month (or Year), Payment, Principal, Interest, Extra, Total
// Interest, Balance.
constexpr int ScheduleColumnCount = 7;
std::string ScheduleColumnTitle(int column, bool yearly);

// One cell of the table: the period number in column 0, amounts in the others. Empty for
// a column out of range.
std::string ScheduleCellText(const ScheduleRow& row, int column);

// A term in whole years and months: "5 years 0 months", "1 year 1 month".
std::string PayoffText(int months);

// An annual rate (a fraction) in percent with at most four decimals: 0.0575 gives
// "5.75 %".
std::string RatePercentText(double annualRate);

struct SummaryLine {
    std::string label;
    std::string value;
};

// Loan amount, annual rate, monthly payment, number of payments, the payoff time, total
// paid and total interest of a schedule, in that order.
std::vector<SummaryLine> ScheduleSummaryLines(const Schedule& schedule);

// What extra payments save against the plain schedule of the same loan: "Extras save 14
// months and 5123.45 in interest." Empty when the two schedules are the same length and
// cost the same interest.
std::string ExtrasSavingText(const Schedule& withExtras, const Schedule& plain);

// The given rows (by index into rows; indices out of range are skipped) as tab-separated
// text: the header line first, one line per row, each line ending in "\n".
std::string ScheduleRowsText(const std::vector<ScheduleRow>& rows, const std::vector<long>& indices,
                             bool yearly);

// The printed document: a heading, the summary, the saving sentence when not empty, the
// sections given (HTML, as they are), the yearly table, then the monthly table.
std::string ScheduleHtml(const Schedule& schedule, const std::string& savingText,
                         const std::string& sectionsHtml = {});
