#include "apr.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr double Epsilon = std::numeric_limits<double>::epsilon();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Most evaluations a solution may take: a hard stop. Newton's steps from the left end of
// the bracket need a handful: at most 9 on 200,000 random streams of up to 1200 months
// tried, with rates from near -100 % to about 1e12 a month, besides the two or more that check the
// bracket. Bisection alone would shrink the bracket by 2^-200 within the stop.
constexpr int MaxEvaluations = 200;

// The payment equation in the variable x = ln(1 + i), which maps the rates above -100 %
// onto the whole line:
//   g(x) = ln(sum over k of (P_k / A) e^(-k x)),   g'(x) = -(sum k w_k) / (sum w_k),
// w_k the terms of the sum. g is 0 at the root, falls with x (every P_k > 0) and is convex
// (the logarithm of a sum of exponentials of lines), so Newton's method started left of
// the root climbs to it without passing it. Far from the root g is nearly a line (slope
// -k of the payment that dominates), so the steps are long where they need to be.
class PaymentEquation {
public:
    PaymentEquation(Cents amount, std::span<const Cents> payments) {
        const double logAmount = std::log(static_cast<double>(amount));
        for (std::size_t k = 0; k < payments.size(); ++k) {
            if (payments[k] > 0) {
                const double logShare = std::log(static_cast<double>(payments[k])) - logAmount;
                terms_.push_back({static_cast<double>(k + 1), logShare});
                largestLogShare_ = std::max(largestLogShare_, std::fabs(logShare));
            }
        }
    }

    // g(x), g'(x) and a bound on the rounding error of g(x).
    void Evaluate(double x, double* value, double* slope, double* noise) const {
        // The sum is scaled by its largest term, so no exponential overflows or vanishes
        // entirely.
        double top = -std::numeric_limits<double>::infinity();
        for (const Term& term : terms_) {
            top = std::max(top, term.logShare - term.month * x);
        }
        double sum = 0.0;
        double weighted = 0.0;
        for (const Term& term : terms_) {
            const double share = std::exp(term.logShare - term.month * x - top);
            sum += share;
            weighted += term.month * share;
        }
        const double logSum = std::log(sum);
        *value = top + logSum;
        *slope = -weighted / sum;
        // Each exponent is off by a few units of its largest part; the sum and the
        // logarithm add a few more.
        const double lastMonth = terms_.back().month;
        *noise =
            8.0 * Epsilon * (largestLogShare_ + lastMonth * std::fabs(x) + std::fabs(top) + logSum);
    }

    double Value(double x) const {
        double value = 0.0;
        double slope = 0.0;
        double noise = 0.0;
        Evaluate(x, &value, &slope, &noise);
        return value;
    }

private:
    struct Term {
        double month;    // k
        double logShare; // ln(P_k / A)
    };
    std::vector<Term> terms_; // the months that pay more than 0, in order
    double largestLogShare_ = 0.0;
};

// The x = ln(1 + i) of the stream; not-a-number where none exists.
double LogGrowth(Cents amount, std::span<const Cents> payments) {
    if (amount <= 0) {
        return NaN; // nothing paid out: no rate discounts the payments to it
    }
    double total = 0.0;
    Cents exactTotal = 0;
    bool exact = true;
    std::size_t firstMonth = 0;
    std::size_t lastMonth = 0;
    for (std::size_t k = 0; k < payments.size(); ++k) {
        if (payments[k] < 0) {
            return NaN; // money back to the borrower: the root may not be unique
        }
        if (payments[k] > 0) {
            total += static_cast<double>(payments[k]);
            // Both at least 0: the sum is exact until it would pass the largest Cents.
            exact = exact && payments[k] <= std::numeric_limits<Cents>::max() - exactTotal;
            exactTotal = exact ? exactTotal + payments[k] : exactTotal;
            firstMonth = firstMonth == 0 ? k + 1 : firstMonth;
            lastMonth = k + 1;
        }
    }
    if (firstMonth == 0) {
        return NaN; // nothing paid back: the present value is 0 at every rate
    }
    if (exact && exactTotal == amount) {
        return 0.0; // the payments add up to the amount: no interest at all
    }
    // ln(S / A), S the sum of the payments. As the discount factors of the months lie
    // between those of the first and the last paying month, the root lies between
    // ln(S / A) / last and ln(S / A) / first.
    const double logRatio = std::log(total) - std::log(static_cast<double>(amount));
    const double first = static_cast<double>(firstMonth);
    const double last = static_cast<double>(lastMonth);
    if (firstMonth == lastMonth) {
        return logRatio / first; // one payment: A (1 + i)^k = P
    }
    const PaymentEquation equation(amount, payments);
    double low = std::min(logRatio / last, logRatio / first);
    double high = std::max(logRatio / last, logRatio / first);
    // Widened by the rounding of S and of the logarithms; should that still not hold the
    // root (g(low) >= 0 >= g(high)), widened further, doubling.
    double margin = 16.0 * Epsilon * (std::fabs(logRatio) + 1.0);
    for (int i = 0; i < 64 && !(equation.Value(low - margin) >= 0.0); ++i) {
        margin *= 2.0;
    }
    low -= margin;
    margin = 16.0 * Epsilon * (std::fabs(logRatio) + 1.0);
    for (int i = 0; i < 64 && !(equation.Value(high + margin) <= 0.0); ++i) {
        margin *= 2.0;
    }
    high += margin;

    // Newton's method from the left end, kept inside the bracket: every evaluation moves
    // one end to x; a step that would leave the bracket (rounding only) is replaced by
    // bisection.
    double x = low;
    for (int evaluations = 0; evaluations < MaxEvaluations; ++evaluations) {
        double value = 0.0;
        double slope = 0.0;
        double noise = 0.0;
        equation.Evaluate(x, &value, &slope, &noise);
        if (value > 0.0) {
            low = x;
        } else if (value < 0.0) {
            high = x;
        } else {
            return x;
        }
        const double step = value / slope;
        if (std::fabs(value) <= noise) {
            return x - step; // zero within its rounding: this step is the last
        }
        double next = x - step;
        if (!(next > low && next < high)) {
            next = low + (high - low) / 2.0;
            if (next == low || next == high) {
                return next; // no double lies between the ends of the bracket
            }
        }
        if (next == x) {
            return x;
        }
        x = next;
    }
    return x;
}

// Adds one unit in the last place of the decimal digits of `text` (sign and point
// skipped), carrying as far as needed.
void IncrementLastDigit(std::string& text) {
    for (std::size_t i = text.size(); i-- > 0;) {
        if (text[i] == '.' || text[i] == '-') {
            continue;
        }
        if (text[i] != '9') {
            ++text[i];
            return;
        }
        text[i] = '0';
    }
    text.insert(text[0] == '-' ? 1 : 0, 1, '1');
}

} // namespace

std::vector<Cents> PaymentStream(const Schedule& schedule) {
    std::vector<Cents> stream;
    if (schedule.status != ScheduleStatus::Ok) {
        return stream;
    }
    stream.reserve(schedule.rows.size());
    for (const ScheduleRow& row : schedule.rows) {
        stream.push_back(row.payment + row.extra); // each at most MaxAmountCents
    }
    return stream;
}

double StreamMonthlyRate(Cents amount, std::span<const Cents> payments) {
    return std::expm1(LogGrowth(amount, payments));
}

double AprUs(Cents amountFinanced, std::span<const Cents> payments, int periodsPerYear) {
    return periodsPerYear * std::expm1(LogGrowth(amountFinanced, payments));
}

double AprEu(Cents amountDrawn, std::span<const Cents> payments, int periodsPerYear) {
    // (1 + i)^p - 1 = e^(p x) - 1, without the cancellation of the plain power.
    return std::expm1(periodsPerYear * LogGrowth(amountDrawn, payments));
}

AprPair Aprs(Cents amount, std::span<const Cents> payments, int periodsPerYear) {
    const double growth = LogGrowth(amount, payments);
    return {periodsPerYear * std::expm1(growth), std::expm1(periodsPerYear * growth)};
}

std::optional<std::string> AprText(double apr, int decimals) {
    const double percent = apr * 100.0;
    if (!std::isfinite(percent)) {
        return std::nullopt;
    }
    decimals = std::clamp(decimals, 0, 9);
    // Every digit of the double, exactly: a double has at most 1074 decimals and 309
    // digits before the point.
    char buffer[1500];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, percent, std::chars_format::fixed, 1100);
    std::string text(buffer, written.ptr);
    const std::size_t point = text.find('.');
    const char next = text[point + 1 + static_cast<std::size_t>(decimals)];
    text.resize(decimals == 0 ? point : point + 1 + static_cast<std::size_t>(decimals));
    if (next >= '5') {
        IncrementLastDigit(text);
    }
    if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) {
        text.erase(0, 1); // a negative rate that rounds to zero is zero
    }
    return text;
}
