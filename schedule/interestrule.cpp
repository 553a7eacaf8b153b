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

InterestRule::InterestRule(double annualRate) : monthlyRate_(MonthlyRate(annualRate)) {
    const Decimal rate = ShortestDecimal(annualRate);
    negative_ = rate.negative;
    leftFactor_ = Times(PowerOfTen(std::max(rate.exponent, 0)), rate.digits);
    rightFactor_ = Times(PowerOfTen(std::max(-rate.exponent, 0)), 12);
}

bool InterestRule::Interest(Cents balance, Cents& interest) const {
    const double estimate = std::fabs(static_cast<double>(balance) * monthlyRate_);
    if (!(estimate <= static_cast<double>(MaxAmountCents))) {
        return false;
    }
    // In range, so the conversion is exact.
    const auto whole = static_cast<std::uint64_t>(std::floor(estimate));
    const Wide left = Times(leftFactor_, 2 * static_cast<std::uint64_t>(balance));
    const Wide right = Times(rightFactor_, 2 * whole + 1);
    const std::uint64_t cents = NotLess(left, right) ? whole + 1 : whole;
    interest = negative_ ? -static_cast<Cents>(cents) : static_cast<Cents>(cents);
    return true;
}
