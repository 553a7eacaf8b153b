#!/usr/bin/env python3
"""Independent reference for the schedule tests: the lender's rules in exact fractions.

Usage: reference_schedule.py PRINCIPAL RATE PAYMENT MONTHS [EVERY ONEOFF ONEOFF_MONTH]
Amounts in cents, RATE as the annual fraction typed ("0.06"). Prints the number of rows,
then "period payment principal interest extra total_interest balance" for each row.

Interest: balance * rate / 12, exact (the typed rate as a Fraction), rounded to the cent
with halves away from zero; the last payment (month MONTHS, or the first whose payment
reaches what is owed) pays the balance plus its interest; extras never exceed what is left
owing.
"""
import math
import sys
from fractions import Fraction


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


if __name__ == "__main__":
    args = sys.argv[1:]
    numbers = [int(a) for a in args[:1]] + [args[1]] + [int(a) for a in args[2:]]
    rows = schedule(*numbers)
    print(len(rows))
    for row in rows:
        print(*row)
