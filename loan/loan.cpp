#include "loan.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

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

// How far CalcPeriods may stray, with u = 2^-53 the unit roundoff of doubles. The typed
// decimals become the doubles A and P within a relative u each, and the monthly rate r
// within 3u (the typed percent to a double, / 100, / 12).
//  - At r == 0 the estimate P / A adds one rounding: within 3u of the exact quotient.
//  - Otherwise the estimate is L / D, L = -ln(1 - q), q = P r / A, D = ln(1 + r). q carries
//    the errors of P, r and A and rounds twice: 7u. A relative change e of q changes L by
//    kq e, kq = q / ((1 - q) L) the condition number of L (1 near q = 0, large when the
//    payment barely beats the first month's interest and q nears 1). A relative change e
//    of r changes D by kd e, kd = r / ((1 + r) D) (1 near r = 0, large only near -100 % a
//    month). Each log1p adds at most 2u of its own, the division u. To first order the
//    estimate is within n u (7 kq + 3 kd + 5) of the exact term n (the error of r in q
//    and in D partly cancel; the bound does not count on it).
// Both bounds are doubled, for the terms of second order and the rounding of kq and kd:
// a few units in the last place, times the condition of the formula.
double PeriodsRoundingError(double payment, double principal, double monthlyRate, double estimate) {
    constexpr double UnitRoundoff = std::numeric_limits<double>::epsilon() / 2.0;
    if (!(std::isfinite(estimate) && estimate > 0.0)) {
        return 0.0;
    }
    if (monthlyRate == 0.0) {
        return 2.0 * 3.0 * UnitRoundoff * estimate;
    }
    const double interestShare = principal * monthlyRate / payment;
    const double logShare = -std::log1p(-interestShare);
    const double logGrowth = std::log1p(monthlyRate);
    // Both condition numbers tend to 1 where the argument of their logarithm vanishes.
    const double shareCondition =
        logShare != 0.0 ? interestShare / ((1.0 - interestShare) * logShare) : 1.0;
    const double rateCondition =
        logGrowth != 0.0 ? monthlyRate / ((1.0 + monthlyRate) * logGrowth) : 1.0;
    return 2.0 * UnitRoundoff * estimate * (7.0 * shareCondition + 3.0 * rateCondition + 5.0);
}

double WholeMonths(double estimate, double payment, double principal, double monthlyRate) {
    if (!std::isfinite(estimate) || estimate < 0.0) {
        return estimate;
    }
    double months = std::ceil(estimate);
    // An error below half a month leaves at most one whole number within reach; one that
    // is larger tells no whole number apart, and the estimate is rounded up as it is.
    const double error = PeriodsRoundingError(payment, principal, monthlyRate, estimate);
    const double nearest = std::round(estimate);
    if (error < 0.5 && std::fabs(estimate - nearest) <= error) {
        months = nearest;
    }
    return std::max(months, 1.0);
}

namespace {

constexpr double Epsilon = std::numeric_limits<double>::epsilon();

// ln|e^y - 1| for any finite y, without overflow for a large y.
double LogAbsExpm1(double y) {
    return y > 0.0 ? y + std::log(-std::expm1(-y)) : std::log(-std::expm1(y));
}

// The rate equation in the variable x = ln(1 + r), which maps the rates above -100 % onto
// the whole line:
//   h(x) = ln(payment at rate r for the principal / A) = ln(P/A) + ln(r / (1 - (1 + r)^-n)).
// h rises with x, nearly linearly far from zero on both sides (there the payment grows
// like e^(n x) or like e^x), so Newton's method needs few steps even from a far start.
class RateEquation {
public:
    RateEquation(double payment, double principal, double months)
        : n_(months), principalPerPayment_(principal / payment),
          logPrincipalPerPayment_(std::log(principal) - std::log(payment)) {}

    // h(x) and its slope h'(x) = 1 + 1/(e^x - 1) + n (1 + 1/(e^-nx - 1)).
    void Evaluate(double x, double* value, double* slope) const {
        const double rate = std::expm1(x);             // r
        const double discounted = std::expm1(-n_ * x); // (1 + r)^-n - 1
        *value = x == 0.0 ? logPrincipalPerPayment_ - std::log(n_) : Value(x, rate, discounted);
        // Near zero the two terms of the slope are about 1/x each and cancel: use its
        // series (n + 1)/2 - (n^2 - 1) x / 12, whose next term is of order n^4 x^3.
        if (std::fabs(n_ * x) < 1e-4) {
            *slope = (n_ + 1.0) / 2.0 - (n_ * n_ - 1.0) * x / 12.0;
        } else {
            *slope = (1.0 + 1.0 / rate) + n_ * (1.0 + 1.0 / discounted);
        }
    }

    // h at a rate given as r rather than as x.
    double ValueAtRate(double rate) const {
        const double x = std::log1p(rate);
        return Value(x, rate, std::expm1(-n_ * x));
    }

private:
    double Value(double x, double rate, double discounted) const {
        // ln of a ratio close to 1 near the root: the most accurate form. Its factors
        // overflow or vanish only far from the root, where the sum of logarithms serves.
        const double ratio = principalPerPayment_ * (rate / -discounted);
        if (std::isnormal(ratio)) {
            return std::log(ratio);
        }
        return logPrincipalPerPayment_ + LogAbsExpm1(x) - LogAbsExpm1(-n_ * x);
    }

    double n_;
    double principalPerPayment_;
    double logPrincipalPerPayment_;
};

// A rate within half a unit in the last place of -100 % rounds to -1; the rate that
// repays a loan is always above it, so answer the nearest double above -1 instead.
double AboveMinusOne(double rate) {
    return rate > -1.0 ? rate : std::nextafter(-1.0, 0.0);
}

// Most evaluations a solution may take: a hard stop that Newton's steps never come near
// (they need 2 to 6 on every input tried, from 1e-300 to 1e300 and up to INT_MAX months);
// bisection alone would shrink the bracket by 2^-200 within it.
constexpr int MaxRateEvaluations = 200;

} // namespace

double CalcRate(double payment, double principal, int months) {
    int iterations = 0;
    return CalcRate(payment, principal, months, &iterations);
}

double CalcRate(double payment, double principal, int months, int* iterations) {
    *iterations = 0;
    if (!(payment > 0.0 && principal > 0.0 && months >= 1 && std::isfinite(payment) &&
          std::isfinite(principal))) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const double n = static_cast<double>(months);
    if (payment * n == principal) {
        return 0.0;
    }
    if (months == 1) {
        // P (1 + r) = A. A - P is exact when they are within a factor of two.
        return AboveMinusOne((payment - principal) / principal);
    }
    const double paymentPerPrincipal = payment / principal;
    if (!std::isfinite(paymentPerPrincipal)) {
        // The rate exceeds A/P - 1/n: beyond the largest double.
        return std::numeric_limits<double>::infinity();
    }

    // A bracket from the shape of the annuity (c = A n / P, t = 2 / (n + 1)):
    // - the payment is a convex function of r, so it lies above its tangent at 0,
    //   P/n (1 + (n + 1) r / 2): r <= t (c - 1);
    // - the payment exceeds the interest P r: r < A/P;
    // - the mean of (1 + r)^-k over k = 1..n is at least (1 + r)^-(n+1)/2 (Jensen), so
    //   the principal A sum (1 + r)^-k >= A n (1 + r)^-(n+1)/2: x >= t ln c;
    // - for r > 0, (1 + r)^n - 1 >= n r (Bernoulli) gives a payment of at most
    //   P (r + 1/n): r >= A/P - 1/n.
    // Each bound is widened by a few rounding errors of the values it is formed from.
    const double c = payment * n / principal;
    const double logC =
        std::isnormal(c) ? std::log(c) : std::log(payment) + std::log(n) - std::log(principal);
    const double t = 2.0 / (n + 1.0);
    const double tangent = t * (c - 1.0) + 8.0 * Epsilon * t * c;
    const double rateHigh = std::min(
        {tangent, paymentPerPrincipal * (1.0 + 8.0 * Epsilon), std::numeric_limits<double>::max()});
    double high = std::log1p(rateHigh);
    high += 8.0 * Epsilon * std::fabs(high);
    double low = t * logC;
    low -= 8.0 * Epsilon * (t + std::fabs(low));
    const double rateLow = paymentPerPrincipal - 1.0 / n - 8.0 * Epsilon * paymentPerPrincipal;
    if (rateLow > 0.0) {
        low = std::max(low, std::log1p(rateLow) * (1.0 - 8.0 * Epsilon));
    }
    if (!(low < high)) {
        std::swap(low, high);
    }

    // Safeguarded Newton's method: every evaluation narrows the bracket to the side of
    // the root; a step that would leave it, or that does not at least halve the step
    // before it, is replaced by bisection.
    const RateEquation equation(payment, principal, n);
    double x = high;
    double previousStep = high - low;
    double slope = 1.0;
    while (*iterations < MaxRateEvaluations) {
        ++*iterations;
        double value = 0.0;
        equation.Evaluate(x, &value, &slope);
        if (value > 0.0) {
            high = x;
        } else if (value < 0.0) {
            low = x;
        } else {
            break;
        }
        const double step = value / slope;
        if (std::fabs(value) <= 4.0 * Epsilon || std::fabs(step) <= 4.0 * Epsilon * std::fabs(x)) {
            // The payment matches to a few units in the last place, or the step is below
            // the rounding noise of x: this step is the last.
            x -= step;
            break;
        }
        double next = x - step;
        if (!(next > low && next < high) || std::fabs(2.0 * step) > std::fabs(previousStep)) {
            next = low + (high - low) / 2.0;
            if (next == low || next == high) {
                break; // no double lies between the ends of the bracket
            }
        }
        previousStep = x - next;
        x = next;
    }
    double rate = std::expm1(x);
    if (x > 1.0) {
        // Past x = 1 (a rate of 172 % a month) the doubles near x are coarser than those
        // near r: one more Newton step, on r itself, restores r's last digits.
        rate = std::min(rate, paymentPerPrincipal);
        rate -= equation.ValueAtRate(rate) * (1.0 + rate) / slope;
    }
    // The root lies below A/P (finite here) and above -1, whatever the rounding near
    // either end did.
    return AboveMinusOne(std::min(rate, paymentPerPrincipal));
}

double RoundCents(double amount) {
    return std::round(amount * 100.0) / 100.0;
}

wxString TwoDecimalText(double value) {
    return DecimalText(value, 2);
}

void AppendDecimalText(std::string& out, double value, int decimals) {
    if (!std::isfinite(value)) {
        out += NonFiniteMoneyText;
        return;
    }
    // Same digits as printf("%.*f") in the C locale, whatever locale the process runs
    // in: the report always uses a period. 309 digits, a sign, a point and 20 decimals
    // hold the largest double.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::fixed, std::clamp(decimals, 0, 20));
    out.append(buffer, result.ptr);
}

wxString DecimalText(double value, int decimals) {
    std::string text;
    AppendDecimalText(text, value, decimals);
    return wxString::FromAscii(text.data(), text.size());
}

wxString MoneyText(double amount) {
    return TwoDecimalText(amount);
}
