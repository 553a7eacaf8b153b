#!/usr/bin/env python3
"""Reads a JSON file strictly with Python's json module and writes it to standard output as
the loan file lays it out: two spaces of indentation, ", " and ": " separators, UTF-8
without escapes, a final newline. Fails (exit status 1) on text that is not UTF-8, on a
field named twice in one object, and on NaN or Infinity.

An independent reader and writer for the loan file's tests: a file the program writes must
come out as the same bytes."""
import json
import sys


def no_field_twice(pairs):
    names = [name for name, _ in pairs]
    if len(names) != len(set(names)):
        raise ValueError("a field is named twice")
    return dict(pairs)


def no_constant(name):
    raise ValueError("not JSON: " + name)


def main():
    with open(sys.argv[1], "rb") as file:
        text = file.read().decode("utf-8")
    value = json.loads(text, object_pairs_hook=no_field_twice, parse_constant=no_constant)
    layout = json.dumps(value, indent=2, ensure_ascii=False) + "\n"
    sys.stdout.buffer.write(layout.encode("utf-8"))


if __name__ == "__main__":
    try:
        main()
    except (ValueError, UnicodeDecodeError, OSError) as problem:
        print(problem, file=sys.stderr)
        sys.exit(1)
