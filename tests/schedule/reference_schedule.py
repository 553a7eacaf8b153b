#!/usr/bin/env python3
"""Independent reference for the schedule tests: the lender's rules in exact fractions.

Usage: reference_schedule.py PRINCIPAL RATE PAYMENT MONTHS [EVERY ONEOFF ONEOFF_MONTH]
Amounts in cents, RATE as the annual fraction typed ("0.06"). Prints the number of rows,
then "period payment principal interest extra total_interest balance" for each row.

Interest: balance * rate / 12, exact (the typed rate as a Fraction), rounded to the cent
with halves away from zero; the last payment (month MONTHS, or the first whose payment
reaches what is owed) pays the balance plus its interest; extras never exceed what is left
owing.

Usage: reference_schedule.py --plan JSON
A loan plan:
  {"principal": 25000000, "rate": "0.065", "payment": 135624, "months": 360,
   "first": "2027-03-31" or null,
   "effect": "shorten" or "lower",
   "prepayments": [{"amount": 20000, "start": 1 or "2030-06-15",
                    "repeat": "once", "month", "year" or "n", "every": 3,
                    "end": 120 or "2035-12-31" or null}],
   "rates": [{"from": 61 or "2032-03-01", "rate": "0.07"}]}
Prints the number of rows, then "period date payment principal interest extra
total_interest balance rate" for each row (date "-" without a first payment date).

The plan's rules, worked out here on their own terms:
- payment n is due on the first payment's day of the month n - 1 months later, or on that
  month's last day (Python's calendar module) where the day does not exist;
- a start date is the first payment due on or after it, an end date the last payment due
  on or before it (found by walking the payment dates); an end is inclusive;
- a prepayment is due at its start and every 1, 12 or N payments after it up to its end;
  the prepayments of one month add up; each is paid after the month's regular payment,
  never more than what is left owing;
- a rate change from payment n charges its rate from month n on; of several at the same
  payment the last listed counts; at n the payment becomes the level payment that repays
  the balance over the months left of the term, B r / (1 - (1 + r)^-k) with k = MONTHS -
  n + 1, computed exactly and rounded half away from zero to the cent, at least 1 cent;
- with "lower", after a month whose extra is above 0 the payment from the next month on
  is the same level payment over MONTHS - month months (at the rate of that next month).
The program computes the level payment in doubles at a rate other than 0 (at 0 in whole
cents): a payment within about 10^-10 cents of a half cent could round the other way there
(no case of the tests comes near).
"""
import calendar
import datetime
import json
import math
import sys
from fractions import Fraction

MAX_AMOUNT = 10**14  # cents: the program's largest amount


def round_half_away(x):
    """The integer nearest x, halves away from zero."""
    magnitude = math.floor(abs(x) + Fraction(1, 2))
    return magnitude if x >= 0 else -magnitude


def schedule(principal, rate, payment, months, every=0, oneoff=0, oneoff_month=0):
    monthly = Fraction(rate) / 12  # Fraction("0.065") is 65/1000 exactly
    balance, total_interest, rows = principal, 0, []
    for month in range(1, months + 1):
        interest = round_half_away(balance * monthly)
        owed = balance + interest
        if month == months or payment >= owed:
            rows.append((month, owed, balance, interest, 0))
            balance = 0
        else:
            balance = owed - payment
            extra = min(every + (oneoff if month == oneoff_month else 0), balance)
            balance -= extra
            rows.append((month, payment, payment - interest, interest, extra))
        total_interest += interest
        rows[-1] += (total_interest, balance)
        if balance == 0:
            break
    return rows


# ---- Loan plans ---------------------------------------------------------------------------


def payment_date(first, number):
    month_index = first.month - 1 + number - 1
    year = first.year + month_index // 12
    month = month_index % 12 + 1
    day = min(first.day, calendar.monthrange(year, month)[1])
    return datetime.date(year, month, day)


def start_payment(when, first, months):
    """A payment number, or the first payment due on or after a date."""
    if isinstance(when, int):
        return when
    date = datetime.date.fromisoformat(when)
    number = 1
    while number <= months and payment_date(first, number) < date:
        number += 1
    return number


def end_payment(when, first, months):
    """A payment number, or the last payment due on or before a date (0: none)."""
    if when is None:
        return months
    if isinstance(when, int):
        return when
    date = datetime.date.fromisoformat(when)
    number = 0
    while number < months and payment_date(first, number + 1) <= date:
        number += 1
    return number


def level_payment(balance, monthly, months_left):
    if monthly == 0:
        exact = Fraction(balance, months_left)
    else:
        exact = balance * monthly / (1 - (1 + monthly) ** -months_left)
    return min(max(round_half_away(exact), 1), MAX_AMOUNT)


def plan_schedule(plan):
    months = plan["months"]
    first = datetime.date.fromisoformat(plan["first"]) if plan.get("first") else None

    extra_at = [0] * (months + 1)
    for prepayment in plan.get("prepayments", []):
        start = start_payment(prepayment["start"], first, months)
        end = min(end_payment(prepayment.get("end"), first, months), months)
        step = {"once": None, "month": 1, "year": 12, "n": prepayment.get("every")}[
            prepayment["repeat"]]
        for month in range(max(start, 1), end + 1):
            if month == start or (step and (month - start) % step == 0):
                extra_at[month] = min(extra_at[month] + prepayment["amount"], MAX_AMOUNT)

    rate_at = {}
    for change in plan.get("rates", []):
        rate_at[start_payment(change["from"], first, months)] = change["rate"]

    rate = plan["rate"]
    payment = plan["payment"]
    balance, total_interest, rows = plan["principal"], 0, []
    recast = False
    for month in range(1, months + 1):
        new_payment = recast
        if month in rate_at:
            rate = rate_at[month]
            new_payment = True
        monthly = Fraction(rate) / 12
        if new_payment:
            payment = level_payment(balance, monthly, months - month + 1)
        interest = round_half_away(balance * monthly)
        owed = balance + interest
        date = payment_date(first, month).isoformat() if first else "-"
        if month == months or payment >= owed:
            row = (month, date, owed, balance, interest, 0)
            balance = 0
        else:
            balance = owed - payment
            extra = min(extra_at[month], balance)
            balance -= extra
            row = (month, date, payment, payment - interest, interest, extra)
        recast = plan.get("effect") == "lower" and row[5] > 0
        total_interest += interest
        rows.append(row + (total_interest, balance, rate))
        if balance == 0:
            break
    return rows


if __name__ == "__main__":
    args = sys.argv[1:]
    if args[:1] == ["--plan"]:
        rows = plan_schedule(json.loads(args[1]))
    else:
        numbers = [int(a) for a in args[:1]] + [args[1]] + [int(a) for a in args[2:]]
        rows = schedule(*numbers)
    print(len(rows))
    for row in rows:
        print(*row)
