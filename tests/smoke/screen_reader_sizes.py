"""Runs inside screen_reader.sh: the editor opening an icon of three sizes, read through AT-SPI.
The strip of sizes is a list of its sizes, the one on the grid selected, and follows a choice."""
import functools
import sys

import pyatspi

import atspi_session
from atspi_session import find_application, start_editor, walk

PROGRAM = sys.argv[1]
ICON = sys.argv[2]
wait_for = functools.partial(atspi_session.wait_for, who="screen reader sizes")

EXPECTED = ["16 × 16, 16 colours", "32 × 32, 16 colours", "48 × 48, 16 colours"]


def strip_of(frame):
    return next((n for n, _ in walk(frame)
                 if n.getRoleName() == "list" and n.name == "Sizes of the icon"), None)


def items(strip):
    return [strip.getChildAtIndex(i) for i in range(strip.childCount)]


def selected_names(strip):
    return [item.name for item in items(strip)
            if item.getState().contains(pyatspi.STATE_SELECTED)]


def main():
    editor = None
    try:
        atspi_session.wait_for_bus(who="screen reader sizes")
        editor = start_editor(PROGRAM, ICON)
        app = wait_for("the editor's application", find_application)
        frame = wait_for("the editor's window",
                         lambda: app.getChildAtIndex(0) if app.childCount else None)
        strip = wait_for("the strip of sizes", lambda: strip_of(frame))
        failures = []
        names = [item.name for item in items(strip)]
        roles = {item.getRoleName() for item in items(strip)}
        print(f"strip: {names} {roles}")
        if names != EXPECTED:
            failures.append(f"the strip says {names}, not {EXPECTED}")
        if roles != {"list item"}:
            failures.append(f"the strip's entries are {roles}, not list items")
        if selected_names(strip) != ["32 × 32, 16 colours"]:
            failures.append(f"selected: {selected_names(strip)}, not the 32 × 32 on the grid")
        # Pressing an entry chooses it, as a click does: the 16 × 16 goes on the grid.
        atspi_session.press(strip.getChildAtIndex(0))
        try:
            wait_for("the 16 × 16 selected",
                     lambda: True if selected_names(strip) == ["16 × 16, 16 colours"] else None, 10)
        except SystemExit as error:
            failures.append(str(error))
        for failure in failures:
            print(f"screen reader sizes: {failure}", file=sys.stderr)
        if failures:
            return 1
        print("screen reader sizes: the strip is a list of the icon's sizes")
        return 0
    finally:
        if editor is not None:
            editor.terminate()
            editor.wait()


sys.exit(main())
