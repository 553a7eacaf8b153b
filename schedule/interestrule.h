// One month's interest in whole cents, rounded the way a lender working in decimals rounds
// it, and the decimal view of a double that rule (and the typed amounts) rest on.
//
// No window code: the schedule and the loan plan build on it.
#pragma once

#include "schedule.h"

#include <cstdint>

// A finite double as the shortest decimal that reads back as the same double (what the
// user typed, for a typed number): magnitude = digits * 10^exponent.
struct Decimal {
    bool negative = false;
    std::uint64_t digits = 0; // at most 17 decimal digits
    int exponent = 0;
    char text[17] = {}; // the digits as characters, most significant first
    int length = 0;     // number of characters in text
};

Decimal ShortestDecimal(double value);

#ifndef __SIZEOF_INT128__
#error "The exact half-cent test needs the compiler's unsigned __int128 (GCC or Clang, 64-bit)."
#endif

// An unsigned number of up to 128 bits; `huge` marks one that did not fit (larger than any
// that did).
struct Wide {
    __extension__ typedef unsigned __int128 Bits;
    Bits value = 0;
    bool huge = false;
};

// a * b, huge when the product leaves 128 bits (or a was huge).
Wide Times(const Wide& a, std::uint64_t b);

// a >= b; of a huge and a fitting number the huge one is the larger.
bool NotLess(const Wide& a, const Wide& b);

// The interest on a balance at the monthly rate MonthlyRate(annualRate), rounded to the
// cent with halves away from zero.
//
// The rate counts as the decimal it was typed as (the shortest decimal of the double),
// divided by 12 exactly, so half cents fall the way a lender working in decimals has them.
// The double product alone would round some of them down: 15 % a year is stored just below
// 0.15, and 1092.40 at 1.25 % a month comes to 1365.4999999999998 cents instead of 1365.5.
//
// The double product gives the interest to within 0.05 cents (balance and interest are at
// most MaxAmountCents < 2^47, the rate is within 2^-52 of the decimal), so it is rounded
// down to a whole cent k and the exact decimal comparison of the interest with k + 1/2
// decides between k and k + 1:
//   balance * digits * 10^exponent / 12 >= k + 1/2
//   <=>  2 * balance * digits * 10^max(exponent, 0) >= (2k + 1) * 12 * 10^max(-exponent, 0)
// Both sides are products of up to 128 bits; a side beyond 128 bits is larger than the
// other (only one side can be: the estimate bounds the ratio of the two).
class InterestRule {
public:
    explicit InterestRule(double annualRate);

    // False when the interest is beyond MaxAmountCents.
    bool Interest(Cents balance, Cents& interest) const;

private:
    double monthlyRate_;
    bool negative_ = false;
    Wide leftFactor_;  // digits * 10^max(exponent, 0)
    Wide rightFactor_; // 12 * 10^max(-exponent, 0)
};
