// The schedule window's texts, built without any window: the table's columns and cells,
// the summary, what extra payments bring, the rows copied to the clipboard and the printed
// document, in the loan's own payments (months, or payments of another frequency). Amounts
// and counts are written as words.h writes them (commas between thousands, a period as the
// decimal point), whatever the process's locale.
#pragma once

#include "datetext.h"
#include "loanplan.h"
#include "schedule.h"

#include <cstddef>
#include <string>
#include <vector>

// The table's column titles: Month (paid otherwise than monthly: Payment; over yearly rows:
// Year), Date (over yearly rows: Last payment, the date of the year's last payment), Payment,
// Principal, Interest, Extra, Total Interest, Balance.
constexpr int ScheduleColumnCount = 8;
constexpr int ScheduleDateColumn = 1;
std::string ScheduleColumnTitle(int column, bool yearly,
                                PaymentFrequency frequency = PaymentFrequency::Monthly);

// What a row of payments is called: "Month" for a monthly loan, else "Payment".
std::string PeriodTitle(PaymentFrequency frequency);

// The summary's name for the regular payment: "Monthly payment", "Payment twice a month",
// "Payment every 14 days" (biweekly, accelerated or not), "Payment every 7 days".
std::string PaymentLabel(PaymentFrequency frequency);

// One cell of the table: the period number in column 0, the row's date as `date` writes it
// in column 1 (empty for an undated row), amounts in the others. Empty for a column out of
// range.
std::string ScheduleCellText(const ScheduleRow& row, int column, DateWriter date);

// A term in whole years and months: "5 years 0 months", "1 year 1 month".
std::string PayoffText(long months);

struct SummaryLine {
    std::string label;
    std::string value;
};

// Loan amount, annual rate, the payment the first row pays under its PaymentLabel (with each
// new payment a rate change or a recast brings, one a line: "1,896.20;\nfrom payment 61:
// 1,828.89"), number of payments ("5,198"), the payoff time (PayoffMonths: from the loan's
// start to its last payment), the month of the last payment ("February 2057"; empty for
// undated rows), total paid and total interest of a schedule, in that order.
std::vector<SummaryLine> ScheduleSummaryLines(const Schedule& schedule);

// What extra payments do against the plain schedule of the same loan (its rate changes
// included): "Extras save 14 months and 5,123.45 in interest.", the months counted by
// MonthsSooner (between the two last payments' dates for a loan paid otherwise than monthly). After
// a recast (LowerPayment), the payment they reach, from the last month in which the payment changed
// (the final payment, which pays what is left, aside), beside the plain schedule's payment
// of that month: "Extras lower the payment to 512.34 from payment 61 (600.00 without them)
// and save 5123.45 in interest." Empty when the two schedules are the same length, cost the
// same interest and (after a recast) reach the same payment.
std::string ExtrasSavingText(const Schedule& withExtras, const Schedule& plain,
                             PrepaymentEffect effect = PrepaymentEffect::ShortenTerm);

// What accelerated payments save against the same loan paid monthly (both without
// prepayments): "Paid accelerated biweekly, the loan saves 60,436.36 in interest and is paid
// off 3 years 6 months sooner than monthly payments." (the months by MonthsSooner). Empty
// unless `accelerated` is paid accelerated and both schedules have rows.
std::string AcceleratedSavingText(const Schedule& accelerated, const Schedule& monthly);

// The given rows (by index into rows; indices out of range are skipped) as tab-separated
// text: the header line first (its first title by the frequency's rows, as the table's), one
// line per row, each line ending in "\n".
std::string ScheduleRowsText(const std::vector<ScheduleRow>& rows, const std::vector<long>& indices,
                             bool yearly, DateWriter date,
                             PaymentFrequency frequency = PaymentFrequency::Monthly);

// The printed document in parts, so that a printout can lay its tables out page by page
// with the header row on each: the lead (the heading, the summary, the saving sentence, the
// plan and the sections given), then the tables, each with its title, header row and rows
// (HTML, each row one "<tr>...</tr>").
struct DocumentTable {
    std::string title;
    std::string headerRow;
    std::vector<std::string> rows;
};

struct ScheduleDocument {
    std::string lead;
    std::vector<DocumentTable> tables;
};

// The document: a heading, the summary, the saving sentence when not empty, the plan
// (PlanLines), the sections given (HTML, as they are), the yearly table (by calendar year
// when calendarYears, else by year of the loan), then the table of every payment ("Monthly
// schedule"; paid otherwise, "Payment schedule" with a Payment column); dates as `date`
// writes them.
ScheduleDocument ScheduleDocumentParts(const Schedule& schedule, const LoanPlan& plan,
                                       const std::string& savingText, DateWriter date,
                                       bool calendarYears, const std::string& sectionsHtml = {});

// A table's title as a heading, "(continued)" after it on the pages after its first.
std::string HeadingHtml(const DocumentTable& table, bool continued);

// The table with its header row and its rows from `from` up to (not including) `to`.
std::string DocumentTableHtml(const DocumentTable& table, size_t from, size_t to);

// A page's or a document's body as a whole HTML text.
std::string PageHtml(const std::string& body);

// The document as one HTML text: the lead, then each table under its heading.
std::string WholeDocumentHtml(const ScheduleDocument& document);

// WholeDocumentHtml of ScheduleDocumentParts.
std::string ScheduleHtml(const Schedule& schedule, const LoanPlan& plan,
                         const std::string& savingText, DateWriter date, bool calendarYears,
                         const std::string& sectionsHtml = {});
