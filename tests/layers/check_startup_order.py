#!/usr/bin/env python3
"""Checks that the editor's start-up code is laid out as src/window/startup_order.txt lists it.

Usage: check_startup_order.py PROGRAM ORDER_FILE

Fails when most of the listed functions no longer exist (renamed or gone: the list wants writing
anew with scripts/startup-order.sh), or when the program's code does not hold the listed ones
side by side (the link did not follow the list).
"""
import subprocess
import sys

# At most this share of the list may be gone before it counts as stale.
MAY_BE_GONE = 0.10
# Functions of the program's own between the listed ones, as a share of the listed.
MAY_LIE_BETWEEN = 0.02


def symbol_of(section):
    """The function a code section of its own holds: the section's name after its kind."""
    name = section[len(".text."):]
    for kind in ("startup.", "hot.", "unlikely."):
        if name.startswith(kind):
            return name[len(kind):]
    return name


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    program, order_file = sys.argv[1:]
    with open(order_file, encoding="utf-8") as f:
        listed = {symbol_of(line.strip()) for line in f if line.startswith(".text.")}
    if not listed:
        sys.exit("%s lists no code sections" % order_file)

    table = subprocess.run(["nm", "-n", "--defined-only", program], capture_output=True,
                           text=True, check=True).stdout
    # The program's functions by address; aliases (a constructor's two names) share one.
    names_at = {}
    for line in table.splitlines():
        fields = line.split()
        if len(fields) == 3 and fields[1] in "tTwW":
            names_at.setdefault(int(fields[0], 16), set()).add(fields[2])
    present = {a for a, names in names_at.items() if names & listed}
    found = {n for names in names_at.values() for n in names} & listed
    gone = len(listed) - len(found)
    if gone > MAY_BE_GONE * len(listed):
        sys.exit("%d of the %d functions %s lists are not in %s: write it anew with "
                 "scripts/startup-order.sh" % (gone, len(listed), order_file, program))

    first, last = min(present), max(present)
    between = sorted(a for a in names_at if first < a < last and a not in present)
    if len(between) > MAY_LIE_BETWEEN * len(present):
        sample = ", ".join(sorted(names_at[a])[0] for a in between[:5])
        sys.exit("%d functions not in the list lie among the %d listed ones (%s, ...): the link "
                 "did not follow %s" % (len(between), len(present), sample, order_file))
    print("%d listed functions side by side in %d bytes, %d gone from the program" %
          (len(present), last - first, gone))


if __name__ == "__main__":
    main()
