#!/usr/bin/env python3
"""Independent reference for the cost tests: APRs, mortgage insurance and the monthly cost
of a home, in exact fractions and 60-digit decimals.

The lender's schedule in cents comes from tests/schedule/reference_schedule.py (exact
fractions, halves away from zero), so nothing here shares code with the program.

Usage:
  apr_reference.py loan LOAN RATE MONTHS [options]
      LOAN in cents (before financed fees), RATE the annual fraction as typed ("0.065").
      --points PCT        points, percent of LOAN as typed ("2", "1.375")
      --closing CENTS     fees paid at closing
      --financed CENTS    fees added to the loan
      --payment CENTS     the regular payment (default: the level payment of the amount
                          borrowed, rounded to the cent, halves away from zero)
      --every CENTS       extra principal every month
      --oneoff CENTS --oneoff-month M
      --actual-rate RATE  the schedule with extras charged at this rate from payment 1 (a
                          rate change); the plain schedule keeps RATE
      --price CENTS       home price: prints the mortgage insurance months
      --pmi PCT           mortgage insurance, percent of the amount borrowed a year
      --tax CENTS --insurance CENTS --dues CENTS   a year, a year, a month
  apr_reference.py stream AMOUNT P1 P2 ...      payments in cents at months 1, 2, ...
  apr_reference.py check                        the published examples and identities

Definitions (as the program documents them):
  amount borrowed = LOAN + financed fees (the schedule's principal)
  points          = PCT / 100 * LOAN, to the cent, halves away from zero
  amount financed = amount borrowed - points - fees at closing - financed fees
  monthly rate i:   amount financed = sum_k payment_k (1 + i)^-k, payment_k the cents paid
                    in month k (regular payment + extra)
  US APR = 12 i (Regulation Z, appendix J, actuarial method, monthly unit period)
  EU APR = (1 + i)^12 - 1, the X of amount = sum_k payment_k (1 + X)^-(k/12) (annex I of
           directives 2008/48/EC and 2014/17/EU, a month being 1/12 of a year)
  mortgage insurance: 80 % month = first payment after which the balance is at most 80 %
           of the price (on the schedule with extras, or on the plain one if sooner);
           78 % month = the same at 78 % on the plain schedule; premium = PCT / 100 *
           amount borrowed / 12 to the cent, with payments 1 .. 78 % month.
"""
import argparse
import math
import os
import sys
from decimal import Decimal, getcontext
from fractions import Fraction

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "schedule"))
from reference_schedule import schedule  # noqa: E402  (exact fractions, independent)

getcontext().prec = 60


def round_half_away(x):
    """The integer nearest the Fraction x, halves away from zero."""
    magnitude = math.floor(abs(x) + Fraction(1, 2))
    return magnitude if x >= 0 else -magnitude


def level_payment_cents(principal, rate, months):
    """Level monthly payment of principal (cents) at the typed annual rate, to the cent."""
    r = Decimal(rate) / 12
    if r == 0:
        exact = Decimal(principal) / months
    else:
        exact = Decimal(principal) * r / (1 - (1 + r) ** -months)
    return round_half_away(Fraction(exact))


def monthly_rate(amount, payments):
    """The i of amount = sum payments[k-1] (1 + i)^-k, by bisection on v = 1 / (1 + i):
    sum payments[k-1] v^k rises from 0 with v, so the root is unique. About 1e-40."""
    if amount <= 0 or not any(p > 0 for p in payments) or any(p < 0 for p in payments):
        return None
    amount = Decimal(amount)

    def present(v):
        total = Decimal(0)
        for p in reversed(payments):  # Horner: ((p_n v + p_n-1) v + ...) v
            total = (total + p) * v
        return total

    low, high = Decimal(0), Decimal(2)
    while present(high) < amount:
        high *= 2
    for _ in range(200):
        middle = (low + high) / 2
        if present(middle) < amount:
            low = middle
        else:
            high = middle
    v = (low + high) / 2
    return 1 / v - 1


def apr_us(i):
    return 12 * i


def apr_eu(i):
    return (1 + i) ** 12 - 1


def stated(fraction, decimals=3):
    """Percent with the given decimals; a 5 in the next place rounds up (away from 0)."""
    percent = Fraction(fraction * 100)
    scaled = round_half_away(percent * 10 ** decimals)
    sign = "-" if scaled < 0 else ""
    whole, part = divmod(abs(scaled), 10 ** decimals)
    return f"{sign}{whole}.{part:0{decimals}d}"


def first_month_at_most(principal, rows, price, share):
    """First payment after which the balance is at most share * price (0: at closing)."""
    if principal <= share * price:
        return 0
    for row in rows:
        if row[-1] <= share * price:
            return row[0]
    return None


def loan(args):
    borrowed = args.loan + args.financed
    points = round_half_away(Fraction(args.points) / 100 * args.loan)
    payment = args.payment if args.payment else level_payment_cents(borrowed, args.rate, args.months)
    rows = schedule(borrowed, args.actual_rate or args.rate, payment, args.months, args.every,
                    args.oneoff, args.oneoff_month)
    stream = [row[1] + row[4] for row in rows]  # payment + extra
    financed = borrowed - points - args.closing - args.financed
    print(f"payment {payment} borrowed {borrowed} points {points} amount_financed {financed}")
    print(f"rows {len(rows)} total_paid {sum(stream)} finance_charge {sum(stream) - financed}")
    i = monthly_rate(financed, stream)
    if i is None:
        print("no APR")
    else:
        print(f"us_apr {apr_us(i):.20f} stated {stated(apr_us(i))}")
        print(f"eu_apr {apr_eu(i):.20f} stated {stated(apr_eu(i))}")
    if args.price:
        plain = schedule(borrowed, args.rate, payment, args.months)
        may_actual = first_month_at_most(borrowed, rows, args.price, Fraction(80, 100))
        may_plain = first_month_at_most(borrowed, plain, args.price, Fraction(80, 100))
        ends = first_month_at_most(borrowed, plain, args.price, Fraction(78, 100))
        premium = round_half_away(Fraction(args.pmi) / 100 * borrowed / 12)
        with_premium = min(ends, len(rows))
        print(f"may_cancel {min(may_actual, may_plain)} (with extras {may_actual}, plain"
              f" {may_plain}) ends {ends}")
        print(f"premium {premium} payments_with_premium {with_premium}"
              f" total_premium {premium * with_premium}")
        tax = round_half_away(Fraction(args.tax, 12))
        insurance = round_half_away(Fraction(args.insurance, 12))
        first_premium = premium if with_premium > 0 else 0
        print(f"monthly {rows[0][1]} tax {tax} insurance {insurance} dues {args.dues}"
              f" premium {first_premium} total {rows[0][1] + tax + insurance + args.dues + first_premium}")


def stream(args):
    i = monthly_rate(args.amount, args.payments)
    if i is None:
        print("no APR")
        return
    print(f"monthly_rate {i:.25f}")
    print(f"us_apr {apr_us(i):.20f} stated {stated(apr_us(i))}")
    print(f"eu_apr {apr_eu(i):.20f} stated {stated(apr_eu(i))}")


def check(_args):
    # Regulation Z, appendix J, (c)(1)(i): 5,000.00 advanced, 24 monthly payments of 230.00
    # from one month after: 9.69 %.
    i = monthly_rate(500000, [23000] * 24)
    assert stated(apr_us(i), 2) == "9.69", apr_us(i)
    # The worked examples annexed to directive 98/7/EC, third example: 1,000 lent, 600 after
    # one year and 600 after two: i = 0.1306623 (its seven digits cut, not rounded: the
    # root is 0.13066238...), 13.1 % to one decimal, 13.07 % to two.
    i = monthly_rate(100000, [0] * 11 + [60000] + [0] * 11 + [60000])
    assert 0 <= apr_eu(i) - Decimal("0.1306623") < Decimal("1e-7"), apr_eu(i)
    assert stated(apr_eu(i), 1) == "13.1" and stated(apr_eu(i), 2) == "13.07"
    # With no costs the monthly rate of 6 % a year compounds to 6.168 %.
    assert stated(apr_eu(Decimal("0.005")), 3) == "6.168"
    print("ok")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    commands = parser.add_subparsers(dest="command", required=True)
    one = commands.add_parser("loan")
    one.add_argument("loan", type=int)
    one.add_argument("rate")
    one.add_argument("months", type=int)
    one.add_argument("--points", default="0")
    one.add_argument("--closing", type=int, default=0)
    one.add_argument("--financed", type=int, default=0)
    one.add_argument("--payment", type=int, default=0)
    one.add_argument("--every", type=int, default=0)
    one.add_argument("--oneoff", type=int, default=0)
    one.add_argument("--oneoff-month", type=int, default=0)
    one.add_argument("--actual-rate", default="")
    one.add_argument("--price", type=int, default=0)
    one.add_argument("--pmi", default="0")
    one.add_argument("--tax", type=int, default=0)
    one.add_argument("--insurance", type=int, default=0)
    one.add_argument("--dues", type=int, default=0)
    one.set_defaults(run=loan)
    flows = commands.add_parser("stream")
    flows.add_argument("amount", type=int)
    flows.add_argument("payments", type=int, nargs="+")
    flows.set_defaults(run=stream)
    commands.add_parser("check").set_defaults(run=check)
    args = parser.parse_args()
    args.run(args)


if __name__ == "__main__":
    main()
