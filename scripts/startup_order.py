#!/usr/bin/env python3
"""Writes the list of code sections that the link lays out together for the editor's start-up.

Usage: startup_order.py BUILD_DIR OUT CALLGRIND_FILE...

Reads callgrind profiles of the editor (made with --demangle=no), keeps the functions of the
program itself that ran, in the order of the first profile that saw each run, and names for each
the input section that holds it in BUILD_DIR's objects (built with -ffunction-sections): a
complete-object constructor lives in the section of the base-object one, a function with clones
for several processors in one section per clone.
"""
import glob
import os
import re
import subprocess
import sys

ENTRY = re.compile(r"^(ob|cob|fn|cfn)=\((\d+)\)(?: (.*))?$")
CLONES = ("", ".resolver", ".avx2", ".default")


def functions_run(profile, program):
    """The names of the functions of `program` that the profile saw run."""
    objects, names, run = {}, {}, set()
    current = None
    with open(profile, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            m = ENTRY.match(line.rstrip("\n"))
            if not m:
                continue
            kind, number, name = m.groups()
            table = objects if kind in ("ob", "cob") else names
            if name:
                table[number] = name.strip()
            if kind == "ob":
                current = objects.get(number)
            elif kind == "fn" and current and os.path.realpath(current) == program:
                run.add(names[number])
    return run


def sections_of_functions(build_dir):
    """Every function symbol of the build's objects with the code section that holds it."""
    held = {}
    for obj in glob.glob(os.path.join(build_dir, "**", "*.o"), recursive=True):
        headers = subprocess.run(["readelf", "-SW", obj], capture_output=True, text=True).stdout
        sections = {}
        for line in headers.splitlines():
            m = re.match(r"\s*\[\s*(\d+)\]\s+(\S+)", line)
            if m:
                sections[m.group(1)] = m.group(2)
        symbols = subprocess.run(["readelf", "-sW", obj], capture_output=True, text=True).stdout
        for line in symbols.splitlines():
            fields = line.split()
            if len(fields) >= 8 and fields[3] == "FUNC" and fields[6].isdigit():
                section = sections.get(fields[6], "")
                if section.startswith(".text"):
                    held.setdefault(fields[7], section)
    return held


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    build_dir, out, profiles = sys.argv[1], sys.argv[2], sys.argv[3:]
    program = os.path.realpath(os.path.join(build_dir, "iconedit"))
    # What the first profile ran comes first, then what only the second ran, and so on: the
    # commonest start (the empty window) maps the fewest pages.
    first_run = {}
    for rank, profile in enumerate(profiles):
        for name in functions_run(profile, program):
            first_run.setdefault(name, rank)
    held = sections_of_functions(build_dir)
    order = {}
    for name, rank in first_run.items():
        for clone in CLONES:
            section = held.get(name + clone)
            # Plain .text holds what the compiler put in no section of its own: nothing to order.
            if section and section != ".text":
                order[section] = min(rank, order.get(section, rank))
    if not order:
        sys.exit("startup_order: no function of %s ran in the profiles" % program)
    with open(out, "w", encoding="utf-8") as f:
        for section in sorted(order, key=lambda s: (order[s], s)):
            f.write(section + "\n")
    print("startup_order: %d functions ran, %d sections written to %s" %
          (len(first_run), len(order), out))


if __name__ == "__main__":
    main()
