#include "schedulechartdata.h"

#include "payoff.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

namespace {

std::vector<double> BalanceCurve(const Schedule& schedule) {
    std::vector<double> balance;
    balance.reserve(schedule.rows.size() + 1);
    balance.push_back(static_cast<double>(schedule.terms.principal) / 100.0);
    for (const ScheduleRow& row : schedule.rows) {
        balance.push_back(static_cast<double>(row.balance) / 100.0);
    }
    return balance;
}

// The payment a start falls on (a date: the first payment on or after it), 0 when none.
std::int64_t StartPayment(const PlanWhen& when, std::chrono::year_month_day firstPayment) {
    if (!when.date) {
        return std::max(when.payment, 0);
    }
    return PaymentOnOrAfter(firstPayment, *when.date); // 0 when either date is not ok()
}

// The last payment an end allows (a date: the last payment on or before it).
std::int64_t EndPayment(const PlanWhen& when, std::chrono::year_month_day firstPayment) {
    if (!when.date) {
        return when.payment;
    }
    const int onOrAfter = PaymentOnOrAfter(firstPayment, *when.date);
    return onOrAfter > MaxListedMonths || PaymentDate(firstPayment, onOrAfter) == *when.date
               ? onOrAfter
               : onOrAfter - 1;
}

// Payments between two occurrences of a prepayment that is not paid every month; 0 for
// one that is (or repeats in no known way).
std::int64_t LumpSumStep(const Prepayment& prepayment, std::int64_t months) {
    switch (prepayment.repeat) {
    case PrepaymentRepeat::Once:
        return months; // beyond the last payment: once only
    case PrepaymentRepeat::EveryYear:
        return 12;
    case PrepaymentRepeat::EveryNMonths:
        return prepayment.everyMonths >= 2 ? prepayment.everyMonths : 0;
    case PrepaymentRepeat::EveryMonth:
        return 0;
    }
    return 0;
}

} // namespace

std::vector<ChartMark> PlanMarks(const LoanPlan& plan, const std::vector<ScheduleRow>& rows) {
    std::vector<ChartMark> marks;
    double rateBefore = plan.terms.annualRate;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].annualRate != rateBefore) {
            marks.push_back({static_cast<int>(i) + 1, ChartMarkKind::RateChange});
        }
        rateBefore = rows[i].annualRate;
    }
    // By payment: whether a lump sum was paid with it.
    const auto months = static_cast<std::int64_t>(rows.size());
    std::vector<bool> lumpSum(rows.size() + 1, false);
    const size_t count = std::min(plan.prepayments.size(), MaxPrepayments);
    for (size_t i = 0; i < count; ++i) {
        const Prepayment& prepayment = plan.prepayments[i];
        const std::int64_t step = LumpSumStep(prepayment, months);
        const std::int64_t start = StartPayment(prepayment.start, plan.firstPayment);
        if (prepayment.amount <= 0 || step < 1 || start < 1) {
            continue;
        }
        const std::int64_t end =
            prepayment.end ? std::min(EndPayment(*prepayment.end, plan.firstPayment), months)
                           : months;
        for (std::int64_t month = start; month <= end; month += step) {
            const auto index = static_cast<size_t>(month);
            lumpSum[index] = lumpSum[index] || rows[index - 1].extra > 0;
        }
    }
    for (size_t month = 1; month < lumpSum.size(); ++month) {
        if (lumpSum[month]) {
            marks.push_back({static_cast<int>(month), ChartMarkKind::LumpSum});
        }
    }
    std::sort(marks.begin(), marks.end(), [](const ChartMark& a, const ChartMark& b) {
        return std::tuple(a.month, a.kind != ChartMarkKind::RateChange) <
               std::tuple(b.month, b.kind != ChartMarkKind::RateChange);
    });
    return marks;
}

ChartData ScheduleChartData(const Schedule& schedule, const Schedule& plain, const LoanPlan& plan) {
    ChartData data;
    data.balance = BalanceCurve(schedule);
    // The plain schedule beside it when the prepayments change anything (a one-off payment
    // after the last month changes nothing).
    if (schedule.rows.size() != plain.rows.size() ||
        schedule.totalInterest != plain.totalInterest) {
        data.plainBalance = BalanceCurve(plain);
    }
    const bool dated = !schedule.rows.empty() && schedule.rows.front().date.ok();
    for (const ScheduleRow& year :
         dated ? CalendarYearRows(schedule.rows)
               : YearlyRows(schedule.rows, PaymentsPerYear(schedule.frequency))) {
        data.yearPrincipal.push_back(static_cast<double>(year.principal + year.extra) / 100.0);
        data.yearInterest.push_back(static_cast<double>(year.interest) / 100.0);
    }
    if (dated) {
        data.firstPayment = schedule.rows.front().date;
        data.lastPayment = schedule.rows.back().date;
    }
    data.paymentsPerYear = PaymentsPerYear(schedule.frequency);
    data.payoffMonths = PayoffMonths(schedule);
    data.monthsSooner = MonthsSooner(schedule, plain);
    data.marks = PlanMarks(plan, schedule.rows);
    return data;
}
