#include "interestrule.h"

#include "loan.h"

#include <algorithm>
#include <charconv>
#include <cmath>

Decimal ShortestDecimal(double value) {
    // Scientific notation keeps the parsing to one shape: "-d.ddde-xx".
    char buffer[40];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    Decimal decimal;
    const char* p = buffer;
    if (*p == '-') {
        decimal.negative = true;
        ++p;
    }
    for (; p < written.ptr && *p != 'e'; ++p) {
        if (*p != '.') {
            decimal.text[decimal.length++] = *p;
            decimal.digits = decimal.digits * 10 + static_cast<std::uint64_t>(*p - '0');
        }
    }
    const char* exponentText = p + 1;
    if (*exponentText == '+') { // from_chars reads "-05" but not "+05"
        ++exponentText;
    }
    int exponent = 0;
    std::from_chars(exponentText, written.ptr, exponent);
    decimal.exponent = exponent - (decimal.length - 1);
    return decimal;
}

Wide Times(const Wide& a, std::uint64_t b) {
    if (a.huge) {
        return a;
    }
    // a = high * 2^64 + low: two full products of 64 by 64 bits.
    const Wide::Bits low = static_cast<Wide::Bits>(static_cast<std::uint64_t>(a.value)) * b;
    const Wide::Bits high = static_cast<Wide::Bits>(static_cast<std::uint64_t>(a.value >> 64)) * b;
    Wide result;
    result.value = low + (high << 64);
    result.huge = (high >> 64) != 0 || result.value < low;
    return result;
}

bool NotLess(const Wide& a, const Wide& b) {
    if (a.huge || b.huge) {
        return a.huge; // never both: the interest's estimate bounds one side
    }
    return a.value >= b.value;
}

namespace {

Wide PowerOfTen(int exponent) {
    Wide power;
    power.value = 1;
    for (int i = 0; i < exponent && !power.huge; ++i) {
        power = Times(power, 10);
    }
    return power;
}

} // namespace

InterestRule::InterestRule(double annualRate, int paymentsPerYear, Compounding compounding)
    : InterestRule(annualRate, paymentsPerYear, compounding, 64) {}

InterestRule::InterestRule(double annualRate, int paymentsPerYear, Compounding compounding,
                           int fractionBits)
    : periodicRate_(compounding == Compounding::WithPayments && paymentsPerYear == 12
                        ? MonthlyRate(annualRate)
                        : PeriodicRate(annualRate, paymentsPerYear, compounding)) {
    const Decimal rate = ShortestDecimal(annualRate);
    negative_ = rate.negative;
    leftFactor_ = Times(PowerOfTen(std::max(rate.exponent, 0)), rate.digits);
    rightFactor_ = Times(PowerOfTen(std::max(-rate.exponent, 0)),
                         static_cast<std::uint64_t>(std::max(paymentsPerYear, 1)));
    compounded_ = compounding != Compounding::WithPayments && rate.digits != 0;
    if (!compounded_) {
        return;
    }
    // r = +-n / d exactly; x = 1 + r/2 = (2d +- n) / 2d, or x = 1 + r = (d +- n) / d.
    mpz_class numerator = rate.digits;
    mpz_class denominator = 1;
    mpz_ui_pow_ui(denominator.get_mpz_t(), 10,
                  static_cast<unsigned long>(std::max(-rate.exponent, 0)));
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(std::max(rate.exponent, 0)));
    numerator *= scale;
    if (negative_) {
        numerator = -numerator;
    }
    if (compounding == Compounding::SemiAnnual) {
        denominator *= 2;
        root_ = static_cast<unsigned long>(std::max(paymentsPerYear / 2, 1));
    } else {
        root_ = static_cast<unsigned long>(std::max(paymentsPerYear, 1));
    }
    baseNumerator_ = denominator + numerator;
    baseDenominator_ = denominator;
    if (baseNumerator_ <= 0) {
        return; // no root: the rate is refused before a schedule asks for interest
    }
    // Y = floor(y 2^F) = floor((floor(a 2^(F m) / b))^(1/m)).
    fractionBits_ = std::clamp(fractionBits, 1, 64);
    const auto bits = static_cast<mp_bitcnt_t>(fractionBits_);
    mpz_class scaled;
    mpz_mul_2exp(scaled.get_mpz_t(), baseNumerator_.get_mpz_t(), bits * root_);
    mpz_fdiv_q(scaled.get_mpz_t(), scaled.get_mpz_t(), baseDenominator_.get_mpz_t());
    mpz_class y;
    mpz_root(y.get_mpz_t(), scaled.get_mpz_t(), root_);
    mpz_class one;
    mpz_ui_pow_ui(one.get_mpz_t(), 2, bits);
    // |y - 1| 2^F in [low, low + 1]: y - 1 >= 0 from R = Y - 2^F, below 0 from 2^F - Y - 1.
    mpz_class low = negative_ ? mpz_class(one - y - 1) : mpz_class(y - one);
    if (low < 0 || mpz_sizeinbase(low.get_mpz_t(), 2) > 100) {
        return; // a root above 2^36: such a rate takes the exact comparisons alone
    }
    // low < 2^100: its two 64-bit halves.
    const mpz_class high = low >> 64;
    const mpz_class lowHalf = low - (high << 64);
    low_.value = (static_cast<Wide::Bits>(mpz_get_ui(high.get_mpz_t())) << 64) |
                 static_cast<Wide::Bits>(mpz_get_ui(lowHalf.get_mpz_t()));
    interval_ = true;
}

bool InterestRule::IntervalDecides(Cents balance, std::uint64_t& magnitude) const {
    if (!interval_ || balance <= 0) {
        return false;
    }
    const auto b = static_cast<std::uint64_t>(balance);
    const Wide lower = Times(low_, b);
    if (lower.huge) {
        return false;
    }
    // upper = lower + b; the half cent added to both before the shift.
    const Wide::Bits half = static_cast<Wide::Bits>(1) << (fractionBits_ - 1);
    const Wide::Bits limit = ~static_cast<Wide::Bits>(0) - half - b;
    if (lower.value > limit) {
        return false;
    }
    const Wide::Bits roundedLower = (lower.value + half) >> fractionBits_;
    const Wide::Bits roundedUpper = (lower.value + b + half) >> fractionBits_;
    if (roundedLower != roundedUpper ||
        roundedLower > static_cast<Wide::Bits>(MaxAmountCents) + 1) {
        return false;
    }
    magnitude = static_cast<std::uint64_t>(roundedLower);
    return true;
}

bool InterestRule::ReachesHalfCent(Cents balance, std::uint64_t half) const {
    const mpz_class twoBalance = mpz_class(static_cast<long>(balance)) * 2;
    mpz_class left;
    mpz_pow_ui(left.get_mpz_t(), twoBalance.get_mpz_t(), root_);
    left *= baseNumerator_;
    const mpz_class halfCent = mpz_class(static_cast<unsigned long>(half));
    mpz_class right;
    if (!negative_) {
        const mpz_class bound = twoBalance + halfCent;
        mpz_pow_ui(right.get_mpz_t(), bound.get_mpz_t(), root_);
        return left >= right * baseDenominator_;
    }
    if (twoBalance < halfCent) {
        return false; // more than the whole balance: y would be 0 or below
    }
    const mpz_class bound = twoBalance - halfCent;
    mpz_pow_ui(right.get_mpz_t(), bound.get_mpz_t(), root_);
    return left <= right * baseDenominator_;
}

bool InterestRule::ExactMagnitude(Cents balance, double estimate, std::uint64_t& cents) const {
    // In range, so the conversion is exact; the comparisons move the estimate's cent to the
    // exact one (a step at most, in practice).
    cents = static_cast<std::uint64_t>(std::llround(estimate));
    while (cents > 0 && !ReachesHalfCent(balance, 2 * cents - 1)) {
        --cents;
    }
    while (ReachesHalfCent(balance, 2 * cents + 1)) {
        if (++cents > static_cast<std::uint64_t>(MaxAmountCents)) {
            return false;
        }
    }
    return true;
}

bool InterestRule::ExactInterest(Cents balance, Cents& interest) const {
    if (!compounded_ || balance <= 0) {
        return Interest(balance, interest);
    }
    const double estimate = std::fabs(static_cast<double>(balance) * periodicRate_);
    std::uint64_t cents = 0;
    if (!(estimate <= static_cast<double>(MaxAmountCents)) ||
        !ExactMagnitude(balance, estimate, cents)) {
        return false;
    }
    interest = negative_ ? -static_cast<Cents>(cents) : static_cast<Cents>(cents);
    return true;
}

bool InterestRule::Interest(Cents balance, Cents& interest) const {
    const double estimate = std::fabs(static_cast<double>(balance) * periodicRate_);
    if (!(estimate <= static_cast<double>(MaxAmountCents))) {
        return false;
    }
    if (compounded_ && balance > 0) {
        std::uint64_t cents = 0;
        if (IntervalDecides(balance, cents)) {
            if (cents > static_cast<std::uint64_t>(MaxAmountCents)) {
                return false;
            }
        } else if (!ExactMagnitude(balance, estimate, cents)) {
            return false;
        }
        interest = negative_ ? -static_cast<Cents>(cents) : static_cast<Cents>(cents);
        return true;
    }
    // In range, so the conversion is exact.
    const auto whole = static_cast<std::uint64_t>(std::floor(estimate));
    const Wide left = Times(leftFactor_, 2 * static_cast<std::uint64_t>(balance));
    const Wide right = Times(rightFactor_, 2 * whole + 1);
    const std::uint64_t cents = NotLess(left, right) ? whole + 1 : whole;
    interest = negative_ ? -static_cast<Cents>(cents) : static_cast<Cents>(cents);
    return true;
}
