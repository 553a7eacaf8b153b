#include "loan.h"

#include <charconv>
#include <cmath>

const char* const NonFiniteMoneyText = "undefined";

double MonthlyRate(double annualRate) {
    return annualRate / 12.0;
}

// 1 - (1 + r)^-n, the share of the principal that n payments discount away. Computed as
// -expm1(-n log1p(r)) so that no digit is lost to cancellation when r is close to zero
// (the plain power loses nearly all of them there). Written as 0 - expm1(...) so that
// n == 0 gives +0, as 1 - 1 does. For a rate of -100 % or less the logarithm is undefined,
// while the power of a whole number of months still is: keep the power there.
static double DiscountedShare(double monthlyRate, double months) {
    if (monthlyRate <= -1.0) {
        return 1.0 - std::pow(1.0 + monthlyRate, -months);
    }
    return 0.0 - std::expm1(-months * std::log1p(monthlyRate));
}

// The formulas divide by a term that vanishes at a zero rate; their limit there is the
// interest-free loan, the principal spread evenly over the months. Any other rate, however
// small, goes through the formula: log1p and expm1 keep it exact.
double CalcPayment(double principal, double monthlyRate, int months) {
    const double n = static_cast<double>(months);
    if (monthlyRate == 0.0) {
        return principal / n;
    }
    return principal * monthlyRate / DiscountedShare(monthlyRate, n);
}

double CalcPrincipal(double payment, double monthlyRate, int months) {
    const double n = static_cast<double>(months);
    if (monthlyRate == 0.0) {
        return payment * n;
    }
    return DiscountedShare(monthlyRate, n) * payment / monthlyRate;
}

double CalcPeriods(double payment, double principal, double monthlyRate) {
    if (monthlyRate == 0.0) {
        return principal / payment;
    }
    // -ln(1 - q) / ln(1 + r) with q = P r / A, the first month's interest over the payment.
    const double interestShare = principal * monthlyRate / payment;
    return -std::log1p(-interestShare) / std::log1p(monthlyRate);
}

double RoundCents(double amount) {
    return std::round(amount * 100.0) / 100.0;
}

wxString TwoDecimalText(double value) {
    if (!std::isfinite(value)) {
        return NonFiniteMoneyText;
    }
    // Same digits as printf("%.2f") in the C locale, whatever locale the process runs
    // in: the report always uses a period. 320 digits hold the largest double.
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    return wxString::FromAscii(buffer, static_cast<size_t>(result.ptr - buffer));
}

wxString MoneyText(double amount) {
    return TwoDecimalText(amount);
}
