#!/usr/bin/env python3
"""Independent reference for the cost tests: APRs, the rate with a plan, mortgage insurance
and the monthly cost of a home, in exact fractions and 60-digit decimals.

The lender's schedules in cents come from tests/schedule/reference_schedule.py (exact
fractions, halves away from zero), so nothing here shares code with the program.

Usage:
  apr_reference.py loan LOAN RATE MONTHS [options]
      LOAN in cents (before financed fees), RATE the annual fraction as typed ("0.065").
      --payment CENTS     the regular payment (default: the level payment of the amount
                          borrowed, rounded to the cent, halves away from zero)
      --every CENTS       extra principal every month
      --oneoff CENTS --oneoff-month M
      --actual-rate RATE  the schedule with extras charged at this rate from payment 1 (a
                          rate change); the contract keeps RATE
  apr_reference.py plan JSON [options]
      A loan plan as reference_schedule.py --plan reads it; its principal is the amount
      borrowed (financed fees included), its payment the booked one. The contract is the
      plan without its prepayments.
  Options of both:
      --points PCT        points, percent of the loan as typed ("2", "1.375")
      --closing CENTS     the lender's fees paid at closing
      --financed CENTS    the lender's fees added to the loan
      --other CENTS       other closing costs (title, appraisal, notary, ...)
      --price CENTS       home price: mortgage insurance
      --pmi PCT           mortgage insurance, percent of the amount borrowed a year
      --down CENTS --tax CENTS --insurance CENTS --dues CENTS   once, a year, a year, a month
  apr_reference.py insurance PRICE JSON [PRICE JSON ...]
      For each home price (cents) and plan: the Act's payments, one line
      "cancel termination midpoint with_premium ended_by until_cancel final_termination"
      (the last an ISO date, "-" for an undated plan).
  apr_reference.py stream AMOUNT P1 P2 ...      payments in cents at months 1, 2, ...
  apr_reference.py check                        the published examples and identities

Definitions (as the program documents them):
  amount borrowed = loan + financed fees (the schedules' principal)
  points          = PCT / 100 * loan, to the cent, halves away from zero
  amount financed = amount borrowed - points - fees at closing - financed fees
  contract        = the schedule without prepayments (rate changes kept)
  monthly rate i:   amount = sum_k payment_k (1 + i)^-k, payment_k the cents paid in month k
  Paid p times a year (a plan's "frequency"): the payment period is the unit period, so
  i is the rate of a period, the US rates are p i, the EU ones (1 + i)^p - 1 (t = k / p
  years), the premium is PCT / 100 * amount borrowed / p with each payment, and the
  monthly cost counts the payment and the premium at amount * p / 12 (halves away).
  US APR = 12 i on the amount financed and the contract's payments plus the premiums
           of payments 1 .. ends (Regulation Z appendix J, actuarial method, monthly unit)
  EU APR = (1 + i)^12 - 1 on the same: the X of amount = sum_k payment_k (1 + X)^-(k/12)
  rate with the plan = 12 i (and (1 + i)^12 - 1) on amount financed - other closing costs
           and the actual schedule's payment + extra of each month plus the premiums of
           payments 1 .. min(cancel, with_premium)
  mortgage insurance (12 U.S.C. 4901, 4902), "after payment m" meaning payments 1 .. m:
           cancel      = first payment after which the balance is at most 80 % of the
                         price, on the actual schedule or the contract, the sooner
           termination = the same at 78 % on the contract
           midpoint    = 12 U.S.C. 4901(7), 4902(c): the amortization period is the
                         contract's n payment periods, the first starting one period
                         before the first payment (a month, half a month, 14 or 7 days);
                         halfway through them is payment n / 2's date (n even), else the
                         day halfway from payment n // 2 to the next (rounded down); the
                         premium is not required beyond the first day of the next month,
                         so midpoint = the contract's payments due before that day.
                         Undated: the payments k <= n / 2
           ends        = min(termination, midpoint)
           with_premium = min(ends, the actual schedule's payments), ended by the first of
                         termination, midpoint, payoff to reach it
           premium     = PCT / 100 * amount borrowed / 12 to the cent
  monthly = the contract's first payment + tax / 12 + insurance / 12 + dues + the premium
           when payment 1 carries it; with the plan: + the extra of the first payment
           that carries one (paid p times a year: the extras of the p payments from that
           one / 12, halves away: an average month)
"""
import argparse
import calendar
import datetime
import json
import math
import os
import sys
from decimal import Decimal, getcontext
from fractions import Fraction

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "schedule"))
from reference_schedule import PER_YEAR, plan_schedule, schedule  # noqa: E402  (exact fractions)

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


def apr_us(i, per_year=12):
    return per_year * i


def apr_eu(i, per_year=12):
    return (1 + i) ** per_year - 1


def stated(fraction, decimals=3):
    """Percent with the given decimals; a 5 in the next place rounds up (away from 0)."""
    percent = Fraction(fraction * 100)
    scaled = round_half_away(percent * 10 ** decimals)
    sign = "-" if scaled < 0 else ""
    whole, part = divmod(abs(scaled), 10 ** decimals)
    return f"{sign}{whole}.{part:0{decimals}d}"


def first_month_at_most(principal, balances, price, share):
    """First payment after which the balance is at most share * price (0: at closing)."""
    if principal <= share * price:
        return 0
    for month, balance in enumerate(balances, start=1):
        if balance <= share * price:
            return month
    return None


def period_start(first, frequency):
    """The day one payment period before the first payment: the start of the amortization
    period. Monthly: the same day a month earlier, or that month's last day; semi-monthly:
    the other day of the pair (D + 15 of the month before, clamped, for D up to 16; else
    D - 15 of the same month); every 14 or 7 days: that many days earlier."""
    if frequency == "monthly":
        year, month = (first.year - 1, 12) if first.month == 1 else (first.year, first.month - 1)
        return datetime.date(year, month, min(first.day, calendar.monthrange(year, month)[1]))
    if frequency == "semimonthly":
        if first.day > 16:
            return first.replace(day=first.day - 15)
        year, month = (first.year - 1, 12) if first.month == 1 else (first.year, first.month - 1)
        return datetime.date(year, month,
                             min(first.day + 15, calendar.monthrange(year, month)[1]))
    return first - datetime.timedelta(days=14 if PER_YEAR[frequency] == 26 else 7)


def final_termination(dates, frequency):
    """The first day of the month after the midpoint of the amortization period: the n
    payment periods from period_start to the last payment; halfway is payment n / 2 (n
    even), else the day halfway from payment n // 2 to the next, rounded down."""
    every = [period_start(dates[0], frequency)] + dates  # every[k]: payment k, 0: the start
    n = len(dates)
    before, after = every[n // 2], every[n // 2 + n % 2]
    middle = before + datetime.timedelta(days=(after - before).days // 2)
    year, month = (middle.year + 1, 1) if middle.month == 12 else (middle.year, middle.month + 1)
    return datetime.date(year, month, 1)


def act_payments(borrowed, price, contract, actual, dates=None, frequency="monthly"):
    """The Act's payment numbers; contract, actual: lists of (payment, extra, balance)."""
    may_actual = first_month_at_most(borrowed, [b for _, _, b in actual], price,
                                     Fraction(80, 100))
    may_contract = first_month_at_most(borrowed, [b for _, _, b in contract], price,
                                       Fraction(80, 100))
    termination = first_month_at_most(borrowed, [b for _, _, b in contract], price,
                                      Fraction(78, 100))
    final = final_termination(dates, frequency) if dates else None
    if final:
        midpoint = sum(1 for date in dates if date < final)
    else:
        midpoint = sum(1 for k in range(1, len(contract) + 1) if k <= Fraction(len(contract), 2))
    payoff = len(actual)
    ends = min(termination, midpoint)
    with_premium = min(ends, payoff)
    ended_by = ("termination" if termination == with_premium else
                "midpoint" if midpoint == with_premium else "payoff")
    cancel = min(may_actual, may_contract)
    return {"cancel": cancel, "may_actual": may_actual, "may_contract": may_contract,
            "termination": termination, "midpoint": midpoint, "ends": ends,
            "with_premium": with_premium, "ended_by": ended_by,
            "until_cancel": min(cancel, with_premium), "final": final}


def print_rate(name, amount, payments, per_year=12):
    i = monthly_rate(amount, payments)
    if i is None:
        print(f"{name} none")
    else:
        print(f"{name}_us {apr_us(i, per_year):.20f} stated {stated(apr_us(i, per_year))}")
        print(f"{name}_eu {apr_eu(i, per_year):.20f} stated {stated(apr_eu(i, per_year))}")


def summarize(args, borrowed, contract, actual, per_year=12, dates=None, frequency="monthly"):
    """contract, actual: lists of (payment, extra, balance), one a payment period; dates:
    the contract's payment dates (None: undated)."""
    loan_amount = borrowed - args.financed
    points = round_half_away(Fraction(args.points) / 100 * loan_amount)
    financed = borrowed - points - args.closing - args.financed
    print(f"payment {contract[0][0]} borrowed {borrowed} points {points}"
          f" amount_financed {financed}")
    print(f"rows {len(actual)} total_paid {sum(p + e for p, e, _ in actual)}")

    premium, ends, until_cancel, with_premium = 0, 0, 0, 0
    if args.price and Fraction(args.pmi) > 0:
        act = act_payments(borrowed, args.price, contract, actual, dates, frequency)
        cancel, termination, midpoint = act["cancel"], act["termination"], act["midpoint"]
        may_actual, may_contract = act["may_actual"], act["may_contract"]
        ends, with_premium, ended_by = act["ends"], act["with_premium"], act["ended_by"]
        until_cancel = act["until_cancel"]
        premium = round_half_away(Fraction(args.pmi) / 100 * borrowed / per_year)
        print(f"may_cancel {cancel} (actual {may_actual}, contract {may_contract})"
              f" termination {termination} midpoint {midpoint} ends {ends}")
        print(f"premium {premium} payments_with_premium {with_premium} ended_by {ended_by}"
              f" total_premium {premium * with_premium}")
        print(f"until_cancel {until_cancel} total_until_cancel {premium * until_cancel}")

    owed = [p + e + (premium if k <= ends else 0)
            for k, (p, e, _) in enumerate(contract, start=1)]
    print(f"contract_rows {len(contract)} total_of_payments {sum(owed)}"
          f" finance_charge {sum(owed) - financed}")
    if financed > 0:
        i = monthly_rate(financed, owed)
        print(f"us_apr {apr_us(i, per_year):.20f} stated {stated(apr_us(i, per_year))}")
        print(f"eu_apr {apr_eu(i, per_year):.20f} stated {stated(apr_eu(i, per_year))}")
    else:
        print("no APR")

    received = financed - args.other
    paid = [p + e + (premium if k <= until_cancel else 0)
            for k, (p, e, _) in enumerate(actual, start=1)]
    print(f"received {received} paid_with_plan {sum(paid)}")
    print_rate("plan", received, paid, per_year)

    tax = round_half_away(Fraction(args.tax, 12))
    insurance = round_half_away(Fraction(args.insurance, 12))
    def in_a_month(amount):  # what a payment p times a year takes in an average month
        return round_half_away(Fraction(amount * per_year, 12))
    first_premium = in_a_month(premium) if with_premium > 0 else 0
    total = in_a_month(contract[0][0]) + tax + insurance + args.dues + first_premium
    extra_month = next((k for k, (_, e, _) in enumerate(actual, start=1) if e > 0), 0)
    extra = actual[extra_month - 1][1] if extra_month else 0
    if extra_month and per_year != 12:  # an average month: a year of extras from it / 12
        extra = round_half_away(Fraction(sum(e for _, e, _ in
                                             actual[extra_month - 1:extra_month - 1 + per_year]),
                                         12))
    print(f"monthly {in_a_month(contract[0][0])} tax {tax} insurance {insurance} dues {args.dues}"
          f" premium {first_premium} total {total}")
    print(f"extra_payment {extra_month} extra {extra} total_with_extra {total + extra}")
    print(f"cash_at_closing {args.down + points + args.closing + args.other}")


def loan(args):
    borrowed = args.loan + args.financed
    payment = args.payment if args.payment else level_payment_cents(borrowed, args.rate, args.months)
    contract = schedule(borrowed, args.rate, payment, args.months)
    actual = schedule(borrowed, args.actual_rate or args.rate, payment, args.months, args.every,
                      args.oneoff, args.oneoff_month)
    # Rows: (month, payment, principal, interest, extra, total interest, balance).
    summarize(args, borrowed, [(r[1], r[4], r[6]) for r in contract],
              [(r[1], r[4], r[6]) for r in actual])


def plan(args):
    loan_plan = json.loads(args.json)
    contract_plan = dict(loan_plan, prepayments=[])
    # Rows: (month, date, payment, principal, interest, extra, total interest, balance, rate).
    contract_rows = plan_schedule(contract_plan)
    contract = [(r[2], r[5], r[7]) for r in contract_rows]
    actual = [(r[2], r[5], r[7]) for r in plan_schedule(loan_plan)]
    frequency = loan_plan.get("frequency", "monthly")
    summarize(args, loan_plan["principal"], contract, actual, PER_YEAR[frequency],
              plan_dates(contract_rows), frequency)


def plan_dates(rows):
    """The rows' dates, or None for an undated plan."""
    if not rows or rows[0][1] == "-":
        return None
    return [datetime.date.fromisoformat(r[1]) for r in rows]


def insurance(args):
    if len(args.cases) % 2:
        sys.exit("insurance: PRICE JSON pairs")
    for price, text in zip(args.cases[0::2], args.cases[1::2]):
        loan_plan = json.loads(text)
        contract_rows = plan_schedule(dict(loan_plan, prepayments=[]))
        contract = [(r[2], r[5], r[7]) for r in contract_rows]
        actual = [(r[2], r[5], r[7]) for r in plan_schedule(loan_plan)]
        act = act_payments(loan_plan["principal"], int(price), contract, actual,
                           plan_dates(contract_rows), loan_plan.get("frequency", "monthly"))
        final = act["final"].isoformat() if act["final"] else "-"
        print(act["cancel"], act["termination"], act["midpoint"], act["with_premium"],
              act["ended_by"], act["until_cancel"], final)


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


def add_cost_options(parser):
    parser.add_argument("--points", default="0")
    parser.add_argument("--closing", type=int, default=0)
    parser.add_argument("--financed", type=int, default=0)
    parser.add_argument("--other", type=int, default=0)
    parser.add_argument("--price", type=int, default=0)
    parser.add_argument("--pmi", default="0")
    parser.add_argument("--down", type=int, default=0)
    parser.add_argument("--tax", type=int, default=0)
    parser.add_argument("--insurance", type=int, default=0)
    parser.add_argument("--dues", type=int, default=0)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    commands = parser.add_subparsers(dest="command", required=True)
    one = commands.add_parser("loan")
    one.add_argument("loan", type=int)
    one.add_argument("rate")
    one.add_argument("months", type=int)
    one.add_argument("--payment", type=int, default=0)
    one.add_argument("--every", type=int, default=0)
    one.add_argument("--oneoff", type=int, default=0)
    one.add_argument("--oneoff-month", type=int, default=0)
    one.add_argument("--actual-rate", default="")
    add_cost_options(one)
    one.set_defaults(run=loan)
    planned = commands.add_parser("plan")
    planned.add_argument("json")
    add_cost_options(planned)
    planned.set_defaults(run=plan)
    insured = commands.add_parser("insurance")
    insured.add_argument("cases", nargs="+")
    insured.set_defaults(run=insurance)
    flows = commands.add_parser("stream")
    flows.add_argument("amount", type=int)
    flows.add_argument("payments", type=int, nargs="+")
    flows.set_defaults(run=stream)
    commands.add_parser("check").set_defaults(run=check)
    args = parser.parse_args()
    args.run(args)


if __name__ == "__main__":
    main()
