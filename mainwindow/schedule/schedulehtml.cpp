#include "schedulehtml.h"

#include "payoff.h"
#include "plantext.h"
#include "words.h"

#include <charconv>
#include <cmath>

namespace {

const char* const ColumnTitles[ScheduleColumnCount] = {
    "Month", "Date", "Payment", "Principal", "Interest", "Extra", "Total Interest", "Balance",
};

std::string Plural(long count, const char* one, const char* many) {
    return words::CountText(count) + ' ' + (count == 1 || count == -1 ? one : many);
}

// The table's header row, or one of its rows, as HTML.
std::string HeaderRowHtml(bool yearly, PaymentFrequency frequency) {
    std::string html = "<tr>";
    for (int column = 0; column < ScheduleColumnCount; ++column) {
        html += "<th>";
        html += ScheduleColumnTitle(column, yearly, frequency);
        html += "</th>";
    }
    return html + "</tr>\n";
}

std::string RowHtml(const ScheduleRow& row, DateWriter date) {
    std::string html = "<tr>";
    for (int column = 0; column < ScheduleColumnCount; ++column) {
        html += "<td align=\"right\">";
        html += ScheduleCellText(row, column, date);
        html += "</td>";
    }
    return html + "</tr>\n";
}

DocumentTable TableOf(const char* title, const std::vector<ScheduleRow>& rows, bool yearly,
                      PaymentFrequency frequency, DateWriter date) {
    DocumentTable table{title, HeaderRowHtml(yearly, frequency), {}};
    table.rows.reserve(rows.size());
    for (const ScheduleRow& row : rows) {
        table.rows.push_back(RowHtml(row, date));
    }
    return table;
}

} // namespace

std::string ScheduleColumnTitle(int column, bool yearly, PaymentFrequency frequency) {
    if (column < 0 || column >= ScheduleColumnCount) {
        return {};
    }
    if (column == 0) {
        return yearly ? "Year" : PeriodTitle(frequency);
    }
    if (yearly && column == ScheduleDateColumn) {
        return "Last payment";
    }
    return ColumnTitles[column];
}

std::string ScheduleCellText(const ScheduleRow& row, int column, DateWriter date) {
    switch (column) {
    case 0:
        return std::to_string(row.period);
    case ScheduleDateColumn:
        return row.date.ok() ? date(row.date) : std::string();
    case 2:
        return words::MoneyText(row.payment);
    case 3:
        return words::MoneyText(row.principal);
    case 4:
        return words::MoneyText(row.interest);
    case 5:
        return words::MoneyText(row.extra);
    case 6:
        return words::MoneyText(row.totalInterest);
    case 7:
        return words::MoneyText(row.balance);
    default:
        return {};
    }
}

std::string PeriodTitle(PaymentFrequency frequency) {
    return frequency == PaymentFrequency::Monthly ? "Month" : "Payment";
}

std::string PaymentLabel(PaymentFrequency frequency) {
    return frequency == PaymentFrequency::Monthly ? "Monthly payment"
                                                  : "Payment " + PaidEveryText(frequency);
}

std::string PayoffText(long months) {
    return Plural(months / 12, "year", "years") + ' ' + Plural(months % 12, "month", "months");
}

// The first payment the schedule makes (its line's label, PaymentLabel, says how often), then
// each new payment a rate change or a recast brings, one a line: "1,896.20;\nfrom payment 61:
// 1,828.89". The last payment, which pays what is left, is no change. A payment that changes more
// often than MostPaymentChanges times (a recast after every month's prepayment) gives the first
// changes and the last one.
std::string PaymentsText(const Schedule& schedule) {
    constexpr size_t MostPaymentChanges = 3;
    std::vector<size_t> changes; // rows (from 0) whose payment differs from the one before
    const size_t regular = schedule.rows.empty() ? 0 : schedule.rows.size() - 1;
    // The payment of the first row: the one paid, whatever the compounding (a monthly loan
    // compounded semi-annually pays its own level payment, never the booked one at r / 12).
    const Cents firstShown =
        schedule.rows.empty() ? schedule.terms.payment : schedule.rows.front().payment;
    Cents current = firstShown;
    for (size_t row = 0; row < regular; ++row) {
        if (schedule.rows[row].payment != current) {
            current = schedule.rows[row].payment;
            changes.push_back(row);
        }
    }
    const auto change = [&schedule](size_t row) {
        return ";\nfrom payment " + words::CountText(static_cast<long>(row) + 1) + ": " +
               words::MoneyText(schedule.rows[row].payment);
    };
    std::string text = words::MoneyText(firstShown);
    for (size_t i = 0; i < changes.size(); ++i) {
        if (changes.size() > MostPaymentChanges && i == MostPaymentChanges - 1) {
            text += ";\n…" + change(changes.back());
            break;
        }
        text += change(changes[i]);
    }
    return text;
}

std::vector<SummaryLine> ScheduleSummaryLines(const Schedule& schedule) {
    const auto payments = static_cast<long>(schedule.rows.size());
    return {
        {"Loan amount", words::MoneyText(schedule.terms.principal)},
        {"Annual interest rate", words::PercentText(schedule.terms.annualRate)},
        {PaymentLabel(schedule.frequency), PaymentsText(schedule)},
        {"Number of payments", words::CountText(payments)},
        {"Paid off after", PayoffText(PayoffMonths(schedule))},
        {"Paid off in", schedule.rows.empty()
                            ? std::string()
                            : words::MonthYearText(schedule.rows.back().date.year() /
                                                   schedule.rows.back().date.month())},
        {"Total paid", words::MoneyText(schedule.totalPaid)},
        {"Total interest", words::MoneyText(schedule.totalInterest)},
    };
}

namespace {

// The month (1-based) from which a recast schedule's regular payment is the one it reached:
// the last month before the final one whose payment differs from the month before; 0 when
// the payment never changed after month 1.
size_t LastPaymentChange(const std::vector<ScheduleRow>& rows) {
    for (size_t month = rows.size() > 0 ? rows.size() - 1 : 0; month >= 2; --month) {
        if (rows[month - 1].payment != rows[month - 2].payment) {
            return month;
        }
    }
    return 0;
}

// "Extras lower the payment to 512.34 from payment 61 (600.00 without them)", or empty when
// the payment reached is the plain schedule's.
std::string PaymentReachedText(const Schedule& withExtras, const Schedule& plain) {
    const size_t month = LastPaymentChange(withExtras.rows);
    // The plain schedule's regular payment of that month (its final one pays the rest).
    if (month == 0 || month >= plain.rows.size()) {
        return {};
    }
    const Cents reached = withExtras.rows[month - 1].payment;
    const Cents without = plain.rows[month - 1].payment;
    if (reached == without) {
        return {};
    }
    return std::string("Extras ") + (reached < without ? "lower" : "raise") + " the payment to " +
           words::MoneyText(reached) + " from payment " +
           words::CountText(static_cast<long>(month)) + " (" + words::MoneyText(without) +
           " without them)";
}

} // namespace

std::string ExtrasSavingText(const Schedule& withExtras, const Schedule& plain,
                             PrepaymentEffect effect) {
    // The months between the two last payments (MonthsSooner). Both schedules are at most the
    // longest listed one, so neither the difference nor the interest difference of two
    // listed schedules can overflow.
    const long months = MonthsSooner(withExtras, plain);
    const Cents interest = plain.totalInterest - withExtras.totalInterest;
    const std::string reached = effect == PrepaymentEffect::LowerPayment
                                    ? PaymentReachedText(withExtras, plain)
                                    : std::string();
    if (months == 0 && interest == 0 && reached.empty()) {
        return {};
    }
    const std::string monthsText = Plural(months, "month", "months");
    if (!reached.empty()) {
        const std::string saved = months == 0 ? "" : monthsText + " and ";
        if (interest < 0) {
            return reached + (months == 0 ? "" : ", save " + monthsText) + " but cost " +
                   words::MoneyText(-interest) + " more in interest.";
        }
        return reached + " and save " + saved + words::MoneyText(interest) + " in interest.";
    }
    const std::string saved = "Extras save " + monthsText;
    if (interest < 0) {
        // At a negative rate the lender pays interest: repaying sooner forgoes some of it.
        return saved + " but cost " + words::MoneyText(-interest) + " more in interest.";
    }
    return saved + " and " + words::MoneyText(interest) + " in interest.";
}

std::string AcceleratedSavingText(const Schedule& accelerated, const Schedule& monthly) {
    if (AcceleratedDivisor(accelerated.frequency) == 0 ||
        monthly.frequency != PaymentFrequency::Monthly ||
        accelerated.status != ScheduleStatus::Ok || monthly.status != ScheduleStatus::Ok ||
        accelerated.rows.empty() || monthly.rows.empty()) {
        return {};
    }
    const Cents interest = monthly.totalInterest - accelerated.totalInterest;
    const long months = MonthsSooner(accelerated, monthly);
    std::string text =
        std::string("Paid ") +
        (accelerated.frequency == PaymentFrequency::AcceleratedBiweekly ? "accelerated biweekly"
                                                                        : "accelerated weekly") +
        ", the loan ";
    // At a negative rate the lender pays interest: repaying sooner forgoes some of it.
    text += interest < 0 ? "costs " + words::MoneyText(-interest) + " more in interest"
                         : "saves " + words::MoneyText(interest) + " in interest";
    if (months == 0) {
        return text + " against monthly payments.";
    }
    return text + " and is paid off " + PayoffText(months < 0 ? -months : months) +
           (months < 0 ? " later" : " sooner") + " than monthly payments.";
}

std::string ScheduleRowsText(const std::vector<ScheduleRow>& rows, const std::vector<long>& indices,
                             bool yearly, DateWriter date, PaymentFrequency frequency) {
    std::string text;
    for (int column = 0; column < ScheduleColumnCount; ++column) {
        text += ScheduleColumnTitle(column, yearly, frequency);
        text += column + 1 < ScheduleColumnCount ? '\t' : '\n';
    }
    for (const long index : indices) {
        if (index < 0 || static_cast<unsigned long>(index) >= rows.size()) {
            continue;
        }
        for (int column = 0; column < ScheduleColumnCount; ++column) {
            text += ScheduleCellText(rows[static_cast<size_t>(index)], column, date);
            text += column + 1 < ScheduleColumnCount ? '\t' : '\n';
        }
    }
    return text;
}

std::string DocumentTableHtml(const DocumentTable& table, size_t from, size_t to) {
    std::string html = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" width=\"100%\">\n";
    html += table.headerRow;
    for (size_t row = from; row < to && row < table.rows.size(); ++row) {
        html += table.rows[row];
    }
    return html + "</table>\n";
}

std::string HeadingHtml(const DocumentTable& table, bool continued) {
    return "<h3>" + table.title + (continued ? " (continued)" : "") + "</h3>\n";
}

std::string PageHtml(const std::string& body) {
    return "<html><body>\n" + body + "</body></html>\n";
}

std::string WholeDocumentHtml(const ScheduleDocument& document) {
    std::string body = document.lead;
    for (const DocumentTable& table : document.tables) {
        body += HeadingHtml(table, false) + DocumentTableHtml(table, 0, table.rows.size());
    }
    return PageHtml(body);
}

ScheduleDocument ScheduleDocumentParts(const Schedule& schedule, const LoanPlan& plan,
                                       const std::string& savingText, DateWriter date,
                                       bool calendarYears, const std::string& sectionsHtml) {
    std::string lead = "<h2>Amortization Schedule</h2>\n<table cellpadding=\"2\">\n";
    for (const SummaryLine& line : ScheduleSummaryLines(schedule)) {
        lead += "<tr><td>" + line.label + "</td><td align=\"right\">" + line.value + "</td></tr>\n";
    }
    lead += "</table>\n";
    if (!savingText.empty()) {
        lead += "<p>" + savingText + "</p>\n";
    }
    const std::vector<PlanLine> planLines = PlanLines(plan, date);
    if (!planLines.empty()) {
        lead += "<h3>Plan</h3>\n<table cellpadding=\"2\">\n";
        for (const PlanLine& line : planLines) {
            lead += "<tr><td>" + line.label + "</td><td>" + line.value + "</td></tr>\n";
        }
        lead += "</table>\n";
    }
    lead += sectionsHtml;
    ScheduleDocument document{std::move(lead), {}};
    const PaymentFrequency frequency = schedule.frequency;
    if (calendarYears) {
        document.tables.push_back(TableOf("Schedule by calendar year",
                                          CalendarYearRows(schedule.rows), true, frequency, date));
    } else {
        document.tables.push_back(TableOf("Yearly schedule",
                                          YearlyRows(schedule.rows, PaymentsPerYear(frequency)),
                                          true, frequency, date));
    }
    document.tables.push_back(
        TableOf(frequency == PaymentFrequency::Monthly ? "Monthly schedule" : "Payment schedule",
                schedule.rows, false, frequency, date));
    return document;
}

std::string ScheduleHtml(const Schedule& schedule, const LoanPlan& plan,
                         const std::string& savingText, DateWriter date, bool calendarYears,
                         const std::string& sectionsHtml) {
    return WholeDocumentHtml(
        ScheduleDocumentParts(schedule, plan, savingText, date, calendarYears, sectionsHtml));
}
