#include "loan.h"

#include <charconv>
#include <cmath>

const char* const NonFiniteMoneyText = "undefined";

double MonthlyRate(double annualRate) {
    return annualRate / 12.0;
}

// The annuity formulas divide by a term that vanishes when 1 + r is exactly 1 (a zero
// rate, or one too small to change 1 in double precision). Their limit there is the
// interest-free loan: the principal spread evenly over the months.
static bool IsZeroRate(double monthlyRate) {
    return 1.0 + monthlyRate == 1.0;
}

double CalcPayment(double principal, double monthlyRate, int months) {
    const double n = static_cast<double>(months);
    if (IsZeroRate(monthlyRate)) {
        return principal / n;
    }
    const double interest = principal * monthlyRate;
    const double discount = std::pow(1.0 + monthlyRate, -n);
    return interest / (1.0 - discount);
}

double CalcPrincipal(double payment, double monthlyRate, int months) {
    const double n = static_cast<double>(months);
    if (IsZeroRate(monthlyRate)) {
        return payment * n;
    }
    const double discount = std::pow(1.0 + monthlyRate, -n);
    return (1.0 - discount) * payment / monthlyRate;
}

double CalcPeriods(double payment, double principal, double monthlyRate) {
    if (IsZeroRate(monthlyRate)) {
        return principal / payment;
    }
    const double q = 1.0 - principal * monthlyRate / payment;
    return -std::log(q) / std::log(1.0 + monthlyRate);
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
