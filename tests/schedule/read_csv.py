#!/usr/bin/env python3
"""Reads a schedule CSV file back with Python's csv module, strictly.

Usage: read_csv.py FILE

Checks that the file is UTF-8, that every line ends with CRLF (the last one too), that
every record has the header's eight fields, that the second field is empty or a calendar
date in ISO 8601 (YYYY-MM-DD, read by datetime.date.fromisoformat) and that every amount
has a period and exactly two decimals. Prints the header's fields joined by "|", then one
line per record: the period, the date ("-" when empty) and the six amounts as whole cents,
separated by spaces. Exits with 1 and a message on the first violation.
"""
import csv
import datetime
import io
import re
import sys

AMOUNT = re.compile(r"-?[0-9]+\.[0-9]{2}")
DATE = re.compile(r"[0-9]{4}-[0-9]{2}-[0-9]{2}")


def fail(message):
    print(message, file=sys.stderr)
    sys.exit(1)


def main(path):
    with open(path, "rb") as file:
        data = file.read()
    text = data.decode("utf-8")  # strict: raises on anything that is not UTF-8
    lines = data.split(b"\r\n")
    if lines[-1] != b"":
        fail("the last line does not end with CRLF")
    for number, line in enumerate(lines[:-1], 1):
        if b"\n" in line or b"\r" in line:
            fail(f"line {number} has a line break other than CRLF")

    records = list(csv.reader(io.StringIO(text, newline=""), strict=True))
    if not records:
        fail("no header")
    header = records[0]
    print("|".join(header))
    for number, record in enumerate(records[1:], 2):
        if len(record) != len(header):
            fail(f"record {number} has {len(record)} fields, the header {len(header)}")
        if not record[0].isdigit():
            fail(f"record {number}: period {record[0]!r}")
        date = record[1]
        if date:
            if not DATE.fullmatch(date):
                fail(f"record {number}: date {date!r}")
            try:
                datetime.date.fromisoformat(date)
            except ValueError:
                fail(f"record {number}: {date!r} is not a calendar date")
        for field in record[2:]:
            if not AMOUNT.fullmatch(field):
                fail(f"record {number}: amount {field!r}")
        cents = [int(field.replace(".", "")) for field in record[2:]]
        print(int(record[0]), date or "-", *cents)


if __name__ == "__main__":
    main(sys.argv[1])
