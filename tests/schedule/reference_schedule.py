#!/usr/bin/env python3
"""Independent reference for the schedule tests: the lender's rules in exact decimals.

Usage: reference_schedule.py PRINCIPAL RATE PAYMENT MONTHS [EVERY ONEOFF ONEOFF_MONTH]
Amounts in cents, RATE as the annual fraction typed ("0.06"). Prints the number of rows,
then "period payment principal interest extra total_interest balance" for each row.

Interest: balance * rate / 12 rounded to the cent with halves away from zero (Decimal's
ROUND_HALF_UP); the last payment (month MONTHS, or the first whose payment reaches what is
owed) pays the balance plus its interest; extras never exceed what is left owing.
"""
import sys
from decimal import ROUND_HALF_UP, Decimal, getcontext

getcontext().prec = 80


def schedule(principal, rate, payment, months, every=0, oneoff=0, oneoff_month=0):
    monthly = Decimal(rate) / 12
    balance, total_interest, rows = principal, 0, []
    for month in range(1, months + 1):
        interest = int((balance * monthly).quantize(Decimal(1), rounding=ROUND_HALF_UP))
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
