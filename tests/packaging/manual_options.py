#!/usr/bin/env python3
"""Checks that iconedit-convert's manual page and its --help list the same options, each with the
same argument name, both ways, and that the page names every colour --transparent accepts.

Usage: manual_options.py PROGRAM MANUAL_PAGE_SOURCE
"""
import re
import subprocess
import sys

# "-o OUTPUT.ico", "--help": an option, then its argument's name when it takes one.
OPTION = re.compile(r"^(-{1,2}[a-z][a-z-]*)(?: ([A-Z][A-Za-z.]*))?(?: {2,}|$)")
ALTERNATING = {"BI", "IB", "BR", "RB", "IR", "RI"}


def help_options(help_text):
    """The options of the help's option list: lines indented by two spaces that start with -."""
    options = set()
    for line in help_text.splitlines():
        if line.startswith("  -"):
            match = OPTION.match(line[2:])
            if not match:
                raise ValueError(f"help: cannot read the option line {line!r}")
            options.add(" ".join(filter(None, match.groups())))
    return options


def roff_text(line):
    """The text one roff line prints: fonts dropped, \\- as -, macro arguments joined."""
    if line.startswith("."):
        macro, _, rest = line[1:].partition(" ")
        words = re.findall(r'"([^"]*)"|(\S+)', rest)
        words = [quoted or plain for quoted, plain in words]
        line = ("" if macro in ALTERNATING else " ").join(words)
    line = re.sub(r"\\f(\[[^]]*\]|\(..|.)", "", line)
    return line.replace("\\-", "-").replace("\\&", "").strip()


def section(source, name):
    """The lines of the manual page's section NAME, up to the next .SH."""
    lines, inside = [], False
    for line in source.splitlines():
        if line.startswith(".SH"):
            inside = line.split(None, 1)[1].strip('"') == name
        elif inside:
            lines.append(line)
    return lines


def manual_options(source):
    """The options of the page's OPTIONS section: the tag line after each .TP."""
    lines = section(source, "OPTIONS")
    options = set()
    for i, line in enumerate(lines):
        if line.startswith(".TP") and i + 1 < len(lines):
            tag = roff_text(lines[i + 1])
            match = OPTION.match(tag)
            if not match or match.end() != len(tag):
                raise ValueError(f"manual page: cannot read the option tag {lines[i + 1]!r}")
            options.add(" ".join(filter(None, match.groups())))
    return options


def main():
    program, page = sys.argv[1:3]
    help_text = subprocess.run([program, "--help"], check=True, capture_output=True,
                               text=True).stdout
    with open(page, encoding="utf-8") as f:
        source = f.read()

    try:
        in_help, in_manual = help_options(help_text), manual_options(source)
    except ValueError as error:
        print(f"FAIL: {error}", file=sys.stderr)
        return 1
    failures = []
    if not in_help:
        failures.append("--help lists no options")
    for option in sorted(in_help - in_manual):
        failures.append(f"'{option}' is in --help but not in the manual page")
    for option in sorted(in_manual - in_help):
        failures.append(f"'{option}' is in the manual page but not in --help")

    # The colours follow "one of:", on its line or wrapped onto the lines below it.
    colours = re.search(r"one of:\s+((?:[a-z]+\s+)+)", help_text)
    if not colours:
        failures.append("--help names no colours")
    else:
        options_text = " ".join(roff_text(line) for line in section(source, "OPTIONS"))
        words = set(re.findall(r"[a-z]+", options_text))
        for colour in colours.group(1).split():
            if colour not in words:
                failures.append(f"the manual page does not name the colour '{colour}'")

    for failure in failures:
        print(f"FAIL: {failure}", file=sys.stderr)
    if not failures:
        print("options in both:", ", ".join(sorted(in_help)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
