#!/usr/bin/env python3
"""Reference values of the annuity formulas for the engine tests, computed exactly.

Every input is taken as the exact binary value of the double that the C++ test passes
(Decimal(float) is exact), and every formula is evaluated with Python's decimal module at
80 significant digits, far beyond double precision; the result is then rounded once to the
nearest double. Rates are written as the same expressions in both languages, so both see the
same doubles (IEEE division is correctly rounded in each).

    python3 tests/tools/annuity_reference.py formulas   # tables of loan_formulas_test.cpp
    python3 tests/tools/annuity_reference.py rates      # solved rates of the same file
    python3 tests/tools/annuity_reference.py typed      # terms of typed decimal inputs
"""
import sys
from decimal import Decimal, getcontext

getcontext().prec = 80


def d(x):
    return Decimal(x)  # exact value of the double x


def discounted_share(r, n):
    """1 - (1 + r)^-n at 80 digits."""
    return 1 - (-(n * (1 + r).ln())).exp()


def payment(p, r, n):
    p, r = d(p), d(r)
    return p / n if r == 0 else p * r / discounted_share(r, n)


def principal(a, r, n):
    a, r = d(a), d(r)
    return a * n if r == 0 else discounted_share(r, n) * a / r


def periods(a, p, r):
    a, p, r = d(a), d(p), d(r)
    return p / a if r == 0 else -(1 - p * r / a).ln() / (1 + r).ln()


def rate(a, p, n):
    """Root r > -1 of payment(p, r, n) == a, by bisection on [-1, a/p] at 80 digits."""
    a, p = d(a), d(p)
    lo, hi = Decimal(-1), a / p
    for _ in range(500):  # 2^-500 of the bracket: far below a double's last digit
        mid = (lo + hi) / 2
        pay = p / n if mid == 0 else (p * mid / discounted_share(mid, n) if mid > -1 else 0)
        if pay > a:
            hi = mid
        else:
            lo = mid
    return (lo + hi) / 2


def lit(x):
    return repr(float(x))


RATES = ["1e-17", "1e-15", "4e-13 / 100 / 12", "1e-12", "1e-9", "1e-6", "1e-4",
         "0.045 / 12", "0.005", "0.05", "0.1", "-1e-9", "-0.005"]
TERMS = [1, 12, 360, 659, 1200]
LOAN = 342083.23
PAY = 519.09


def formulas():
    print("// {principal, rate, months, payment}")
    for rt in RATES:
        for n in TERMS:
            print(f"{{{LOAN}, {rt}, {n}, {lit(payment(LOAN, eval(rt), n))}}},")
    print("// {payment, rate, months, principal}")
    for rt in RATES:
        for n in TERMS:
            print(f"{{{PAY}, {rt}, {n}, {lit(principal(PAY, eval(rt), n))}}},")
    print("// {payment, principal, rate, months}")
    for rt in RATES:
        for n in TERMS:
            # The payment that repays LOAN in about n months, to the cent; kept only where
            # the first month's interest is at most 99 % of it (well conditioned).
            a = float(round(payment(LOAN, eval(rt), n), 2))
            q = d(LOAN) * d(eval(rt)) / d(a)
            if q <= Decimal("0.99"):
                print(f"{{{a!r}, {LOAN}, {rt}, {lit(periods(a, LOAN, eval(rt)))}}},")


RATE_CASES = [
    # payment, principal, months
    (5000.0, 100000.0, 1200),    # a very long term at a high rate, about 60 % a year
    (3333.34, 100000.0, 1200),   # a cent above the interest at 40 % a year, for 100 years
    (1000.01, 100000.0, 1200),   # a cent above the interest at 12 % a year
    (277.78, 100000.0, 360),     # less than a cent above P/n = 277.777...
    (83.34, 100000.0, 1200),     # less than a cent above P/n = 83.333... over 100 years
    (8333.34, 100000.0, 12),     # less than a cent above P/n = 8333.333...
    (1500.0, 100000.0, 60),      # repays only 90 % of the loan: a negative rate
    (100.0, 10000000.0, 1200),   # repays 1.2 % of the loan
    (0.01, 10000000.0, 1200),    # repays about a millionth of the loan
    (10000000.0, 100.0, 2),      # a payment far larger than the loan
    (1933.28, 100000.0, 60),     # the 6 % loan of the report, to the cent
]


def rates():
    print("// {payment, principal, months, rate}")
    for a, p, n in RATE_CASES:
        print(f"{{{a!r}, {p!r}, {n}, {lit(rate(a, p, n))}}},")


# Terms of inputs as a person types them: the decimals themselves, not their doubles, the
# monthly rate being the annual percent / 1200. Chosen to strain the formula: whole terms
# that the doubles miss by a residue, a payment a cent above the first month's interest, a
# rate close to -100 % a month.
TYPED_PERIODS = [
    # payment, loan, annual percent
    ("0.01", "0.14", "0"),
    ("99999.99", "99999990.01", "0"),
    ("1000", "2689.28", "300"),        # r = 1/4: exactly 5 months
    ("3125", "781.2", "4800"),         # r = 4: exactly 6 months
    ("500.01", "100000", "6"),
    ("1297.35", "342083.23", "4.5"),
    ("2000", "100000", "-1199"),
    ("0.02", "1000000", "-0.0001"),
]


def typed():
    print("// {payment, loan, annual percent, months}")
    for a, p, rate_percent in TYPED_PERIODS:
        a_, p_, r = Decimal(a), Decimal(p), Decimal(rate_percent) / 1200
        n = p_ / a_ if r == 0 else -(1 - p_ * r / a_).ln() / (1 + r).ln()
        print(f"{{{a}, {p}, {rate_percent}, {lit(n)}}},")


if __name__ == "__main__":
    {"formulas": formulas, "rates": rates, "typed": typed}[sys.argv[1]]()
