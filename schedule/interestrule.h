// One payment period's interest in whole cents, rounded the way a lender working in decimals rounds
// it, and the decimal view of a double that rule (and the typed amounts) rest on.
//
// No window code: the schedule and the loan plan build on it.
#pragma once

#include "frequency.h"
#include "schedule.h"

#include <gmpxx.h>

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

// The interest on a balance for one payment period, rounded to the cent with halves away
// from zero. With the payments (a monthly loan: MonthlyRate(annualRate)) the periodic rate
// is r / p; compounded semi-annually or annually it is (1 + r/2)^(2/p) - 1 or (1 + r)^(1/p)
// - 1 (PeriodicRate).
//
// The rate counts as the decimal it was typed as (the shortest decimal of the double), so
// half cents fall the way a lender working in decimals has them. The double product alone
// would round some of them down: 15 % a year is stored just below 0.15, and 1092.40 at
// 1.25 % a month comes to 1365.4999999999998 cents instead of 1365.5.
//
// With the payments, r / p is a fraction. The double product gives the interest to within
// 0.05 cents (balance and interest are at most MaxAmountCents < 2^47, the rate is within
// 2^-52 of the decimal), so it is rounded down to a whole cent k and the exact decimal
// comparison of the interest with k + 1/2 decides between k and k + 1:
//   balance * digits * 10^exponent / p >= k + 1/2
//   <=>  2 * balance * digits * 10^max(exponent, 0) >= (2k + 1) * p * 10^max(-exponent, 0)
// Both sides are products of up to 128 bits; a side beyond 128 bits is larger than the
// other (only one side can be: the estimate bounds the ratio of the two).
//
// Compounded, the periodic rate y - 1 is irrational in general: y is the m-th root of the
// fraction x = a / b (x = 1 + r/2 and m = p/2 semi-annually, x = 1 + r and m = p annually:
// m is 6, 12, 13, 26 or 52, a whole number for every frequency). No decimal of y is exact,
// but none is needed: whether the interest B (y - 1) reaches the half cent h / 2 (h odd) is
// a comparison of two integers, since powers keep the order of positive numbers:
//   B (y - 1) >= h/2  <=>  y >= (2B + h) / (2B)  <=>  a (2B)^m >= b (2B + h)^m
//   B (1 - y) >= h/2  <=>  y <= (2B - h) / (2B)  <=>  a (2B)^m <= b (2B - h)^m  (2B >= h)
// computed exactly in GMP's integers (some 2,500 bits at most). The double estimate only
// picks the cent to test; the comparisons with the half cents on each side of it decide, and
// move to the next cent where the estimate was one off. So every period's interest is the
// cent that the exact rate gives, however close it lies to a half; and where y happens to be
// a fraction (1 + r/2 a perfect power) an exact half still goes away from zero.
//
// Those powers cost some thousand bits a period, so most periods are decided without them.
// Once per rule, GMP finds the integer Y = floor(y * 2^F) exactly (F = 64 fraction bits):
// the m-th root of floor(a 2^(F m) / b), whose floor is the floor of y 2^F since k <= y 2^F
// <=> k^m <= a 2^(F m) / b for whole k >= 0. So y - 1 lies in [R, R + 1] / 2^F with
// R = Y - 2^F (|1 - y| in [2^F - Y - 1, 2^F - Y] / 2^F below 1), and the interest's magnitude
// B |y - 1| in [L, U] / 2^F with L and U two 128-bit products of the balance. Rounding with
// halves up is monotonic, so when L and U round to the same cent, (L + 2^(F-1)) >> F, every
// number between them does, the exact interest among them: that cent is the interest, proven
// and without an error term. The interval is B / 2^F < 2^-17 cents wide, so only the periods
// whose interest lies that close to a half cent (or exactly on one) take the exact
// comparisons above.
class InterestRule {
public:
    explicit InterestRule(double annualRate, int paymentsPerYear = 12,
                          Compounding compounding = Compounding::WithPayments);

    // As above with F = fractionBits (clamped to 1 .. 64) fraction bits for the shortcut:
    // fewer bits send more periods to the exact comparisons, whose answer is the same.
    InterestRule(double annualRate, int paymentsPerYear, Compounding compounding, int fractionBits);

    // False when the interest is beyond MaxAmountCents.
    bool Interest(Cents balance, Cents& interest) const;

    // Compounded, a balance above 0: the interest by the exact comparisons alone, as if
    // the fixed-point interval never decided (false beyond MaxAmountCents as Interest).
    // Otherwise what Interest gives.
    bool ExactInterest(Cents balance, Cents& interest) const;

    // Compounded, a balance above 0: true with the interest's magnitude in cents when the
    // fixed-point interval decides it; false when it lies within the interval of a half
    // cent (or the rule has no interval, or the product leaves 128 bits).
    bool IntervalDecides(Cents balance, std::uint64_t& magnitude) const;

private:
    // Compounded: |balance * (y - 1)| >= half / 2, exactly.
    bool ReachesHalfCent(Cents balance, std::uint64_t half) const;
    // Compounded, balance > 0: the magnitude of the interest by the exact comparisons.
    bool ExactMagnitude(Cents balance, double estimate, std::uint64_t& cents) const;

    double periodicRate_;
    bool negative_ = false;
    bool compounded_ = false;
    Wide leftFactor_;           // digits * 10^max(exponent, 0)
    Wide rightFactor_;          // p * 10^max(-exponent, 0)
    mpz_class baseNumerator_;   // a: x = a / b, x the base whose m-th root is y
    mpz_class baseDenominator_; // b
    unsigned long root_ = 1;    // m
    // The fixed-point interval: |y - 1| in [low_, low_ + 1] / 2^fractionBits_.
    bool interval_ = false;
    Wide low_;
    int fractionBits_ = 64;
};
