"""Checks an installed copyright file: it must be in Debian's machine-readable format
(parsed strictly by python3-debian), give every licence a text, and name for the
program's own sources the given copyright holder and licence.

Usage: check_copyright.py COPYRIGHT-FILE HOLDER LICENCE
"""
import sys

from debian.copyright import Copyright


def main() -> int:
    path, holder, licence = sys.argv[1:]
    with open(path, encoding="utf-8") as f:
        parsed = Copyright(f, strict=True)  # raises on anything outside the format
    ok = parsed.header.known_format()
    if not ok:
        print(f"copyright: Format {parsed.header.format!r} is not the machine-readable format")
    # The paragraph that covers the program's sources.
    program = parsed.find_files_paragraph("app/myapp.cpp")
    if program is None:
        print("copyright: no paragraph covers the program's sources")
        return 1
    if program.copyright != holder:
        print(f"copyright: holder {program.copyright!r}, want {holder!r}")
        ok = False
    if program.license.synopsis != licence:
        print(f"copyright: licence {program.license.synopsis!r}, want {licence!r}")
        ok = False
    standalone = {p.license.synopsis for p in parsed.all_license_paragraphs()}
    for p in parsed.all_files_paragraphs():
        if not p.license.text and p.license.synopsis not in standalone:
            print(f"copyright: licence {p.license.synopsis} of {p.files} has no text")
            ok = False
    print("copyright: machine-readable, " + ("consistent" if ok else "INCONSISTENT"))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
