#!/usr/bin/env python3
"""Independent reference for the schedule tests: the lender's rules in exact fractions.

Usage: reference_schedule.py PRINCIPAL RATE PAYMENT MONTHS [EVERY ONEOFF ONEOFF_MONTH]
Amounts in cents, RATE as the annual fraction typed ("0.06"). Prints the number of rows,
then "period payment principal interest extra total_interest balance" for each row.

Interest: balance * rate / 12, exact (the typed rate as a Fraction), rounded to the cent
with halves away from zero; the last payment (month MONTHS, or the first whose payment
reaches what is owed) pays the balance plus its interest; extras never exceed what is left
owing.

Usage: reference_schedule.py --interest BALANCE RATE PAYMENTS_A_YEAR COMPOUNDING
One period's interest in cents ("payments", "semiannual" or "annual"), as below.

Usage: reference_schedule.py --plan JSON
A loan plan:
  {"principal": 25000000, "rate": "0.065", "payment": 135624, "months": 360,
   "first": "2027-03-31" or null,
   "effect": "shorten" or "lower",
   "prepayments": [{"amount": 20000, "start": 1 or "2030-06-15",
                    "repeat": "once", "month", "year" or "n", "every": 3,
                    "end": 120 or "2035-12-31" or null}],
   "rates": [{"from": 61 or "2032-03-01", "rate": "0.07"}],
   "frequency": "monthly" (the default), "semimonthly", "biweekly", "weekly",
                "accelerated-biweekly" or "accelerated-weekly",
   "compounding": "payments" (the default), "semiannual" or "annual"}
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

Payment frequencies and compounding, worked out here on their own terms:
- p payments a year: 12, 24, 26, 52 (accelerated biweekly 26, accelerated weekly 52); the
  term has ceil(MONTHS * p / 12) payments, the last of which pays what is owed;
- the periodic rate is r / p (exact Fraction) with the payments, (1 + r/2)^(2/p) - 1 or
  (1 + r)^(1/p) - 1 compounded semi-annually or annually: computed in Python's decimal
  with 90 digits as exp(ln(x) / m) (ln and exp correctly rounded there); an interest
  within 10^-60 cents of a half cent stops the script rather than guess;
- the first payment: the booked PAYMENT when monthly with the payments' compounding;
  accelerated with the payments' compounding PAYMENT / 2 or / 4 rounded half away; else
  the level payment as below;
- a level payment (the first one, a rate change, a recast) repays the balance over the
  payments left at the periodic rate; accelerated, the monthly level payment over the
  months left (payments left * 12 / p rounded up, at most MONTHS, at the monthly rate of
  the compounding rule) divided by 2 or 4 and rounded half away;
- dates: every 14 or 7 days (datetime.timedelta) from the first; semi-monthly, the two
  days D and D + 15 of each month for D up to 16, else D - 15 and D, the later one clamped
  to the month's end, walked month by month from the first payment;
- a prepayment "month" comes with every payment, "year" every p payments, "n" every N.

The program computes the level payment in doubles at a rate other than 0 (at 0 in whole
cents): a payment within about 10^-10 cents of a half cent could round the other way there
(no case of the tests comes near).
"""
import calendar
import datetime
import decimal
import json
import math
import sys
from fractions import Fraction

PER_YEAR = {"monthly": 12, "semimonthly": 24, "biweekly": 26, "weekly": 52,
            "accelerated-biweekly": 26, "accelerated-weekly": 52}
DIVISOR = {"accelerated-biweekly": 2, "accelerated-weekly": 4}
DECIMALS = decimal.Context(prec=90)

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


def semimonthly_dates(first, count):
    """The first `count` semi-monthly payment dates, walking month by month."""
    earlier = first.day if first.day <= 16 else first.day - 15
    dates, year, month = [], first.year, first.month
    while len(dates) < count:
        last_day = calendar.monthrange(year, month)[1]
        for day in (earlier, min(earlier + 15, last_day)):
            date = datetime.date(year, month, day)
            if date >= first and len(dates) < count:
                dates.append(date)
        year, month = (year + 1, 1) if month == 12 else (year, month + 1)
    return dates


def payment_dates(first, frequency, count):
    if first is None:
        return None
    if frequency == "monthly":
        return [payment_date(first, n) for n in range(1, count + 1)]
    if frequency == "semimonthly":
        return semimonthly_dates(first, count)
    step = datetime.timedelta(days=14 if PER_YEAR[frequency] == 26 else 7)
    return [first + step * n for n in range(count)]


def start_payment(when, dates, count):
    """A payment number, or the first payment due on or after a date."""
    if isinstance(when, int):
        return when
    date = datetime.date.fromisoformat(when)
    number = 1
    while number <= count and dates[number - 1] < date:
        number += 1
    return number


def end_payment(when, dates, count):
    """A payment number, or the last payment due on or before a date (0: none)."""
    if when is None:
        return count
    if isinstance(when, int):
        return when
    date = datetime.date.fromisoformat(when)
    number = 0
    while number < count and dates[number] <= date:
        number += 1
    return number


def periodic_rate(rate, per_year, compounding):
    """An exact Fraction with the payments, else a 90-digit Decimal."""
    if compounding == "payments":
        return Fraction(rate) / per_year
    r = decimal.Decimal(rate)
    if compounding == "semiannual":
        base, root = DECIMALS.add(1, DECIMALS.divide(r, 2)), per_year // 2
    else:
        base, root = DECIMALS.add(1, r), per_year
    if base == 1:
        return Fraction(0)
    return DECIMALS.subtract(DECIMALS.exp(DECIMALS.divide(DECIMALS.ln(base), root)), 1)


def interest_on(balance, periodic):
    if isinstance(periodic, Fraction):
        return round_half_away(balance * periodic)
    exact = DECIMALS.multiply(decimal.Decimal(balance), periodic)
    distance = abs(abs(exact) - math.floor(abs(exact)) - decimal.Decimal("0.5"))
    if distance < decimal.Decimal("1e-60"):
        sys.exit("an interest within 1e-60 cents of a half cent: not decided")
    return round_half_away(Fraction(exact))


def level_payment(balance, periodic, payments_left):
    if periodic == 0:
        exact = Fraction(balance, payments_left)
    elif isinstance(periodic, Fraction):
        exact = balance * periodic / (1 - (1 + periodic) ** -payments_left)
    else:  # 90 digits: far beyond the double the program computes it in
        growth = DECIMALS.power(DECIMALS.add(1, periodic), -payments_left)
        exact = Fraction(DECIMALS.divide(DECIMALS.multiply(balance, periodic),
                                         DECIMALS.subtract(1, growth)))
    return min(max(round_half_away(exact), 1), MAX_AMOUNT)


def divided(payment, divisor):
    return min(max(round_half_away(Fraction(payment, divisor)), 1), MAX_AMOUNT)


def frequency_payment(balance, rate, plan, payments_left):
    frequency = plan.get("frequency", "monthly")
    compounding = plan.get("compounding", "payments")
    per_year = PER_YEAR[frequency]
    if frequency not in DIVISOR:
        return level_payment(balance, periodic_rate(rate, per_year, compounding), payments_left)
    months_left = min(max(-(-payments_left * 12 // per_year), 1), plan["months"])
    monthly = level_payment(balance, periodic_rate(rate, 12, compounding), months_left)
    return divided(monthly, DIVISOR[frequency])


def plan_schedule(plan):
    frequency = plan.get("frequency", "monthly")
    compounding = plan.get("compounding", "payments")
    per_year = PER_YEAR[frequency]
    count = -(-plan["months"] * per_year // 12)
    first = datetime.date.fromisoformat(plan["first"]) if plan.get("first") else None
    dates = payment_dates(first, frequency, count)

    extra_at = [0] * (count + 1)
    for prepayment in plan.get("prepayments", []):
        start = start_payment(prepayment["start"], dates, count)
        end = min(end_payment(prepayment.get("end"), dates, count), count)
        step = {"once": None, "month": 1, "year": per_year, "n": prepayment.get("every")}[
            prepayment["repeat"]]
        for number in range(max(start, 1), end + 1):
            if number == start or (step and (number - start) % step == 0):
                extra_at[number] = min(extra_at[number] + prepayment["amount"], MAX_AMOUNT)

    rate_at = {}
    for change in plan.get("rates", []):
        rate_at[start_payment(change["from"], dates, count)] = change["rate"]

    rate = plan["rate"]
    if compounding == "payments" and frequency == "monthly":
        payment = plan["payment"]
    elif compounding == "payments" and frequency in DIVISOR:
        payment = divided(plan["payment"], DIVISOR[frequency])
    else:
        payment = frequency_payment(plan["principal"], rate, plan, count)
    balance, total_interest, rows = plan["principal"], 0, []
    recast = False
    for number in range(1, count + 1):
        new_payment = recast
        if number in rate_at:
            rate = rate_at[number]
            new_payment = True
        periodic = periodic_rate(rate, per_year, compounding)
        if new_payment:
            payment = frequency_payment(balance, rate, plan, count - number + 1)
        interest = interest_on(balance, periodic)
        owed = balance + interest
        date = dates[number - 1].isoformat() if dates else "-"
        if number == count or payment >= owed:
            row = (number, date, owed, balance, interest, 0)
            balance = 0
        else:
            balance = owed - payment
            extra = min(extra_at[number], balance)
            balance -= extra
            row = (number, date, payment, payment - interest, interest, extra)
        recast = plan.get("effect") == "lower" and row[5] > 0
        total_interest += interest
        rows.append(row + (total_interest, balance, rate))
        if balance == 0:
            break
    return rows


if __name__ == "__main__":
    args = sys.argv[1:]
    if args[:1] == ["--interest"]:  # BALANCE RATE PAYMENTS_A_YEAR COMPOUNDING: one interest
        print(interest_on(int(args[1]), periodic_rate(args[2], int(args[3]), args[4])))
        sys.exit(0)
    if args[:1] == ["--plan"]:
        rows = plan_schedule(json.loads(args[1]))
    else:
        numbers = [int(a) for a in args[:1]] + [args[1]] + [int(a) for a in args[2:]]
        rows = schedule(*numbers)
    print(len(rows))
    for row in rows:
        print(*row)
