"""Runs inside dialogs_in_language.sh: the real editor in the environment's language, its close
question and an error report read through AT-SPI, both in the language of the catalogue given."""
import functools
import os
import subprocess
import sys
import tempfile

import atspi_session
from atspi_session import catalogue_texts, find_application, press, start_editor, walk

PROGRAM, CATALOGUE = sys.argv[1], sys.argv[2]
# Qt's own words for the buttons, from its German catalogue.
QT_BUTTONS = {"Save": "Speichern", "Discard": "Verwerfen", "Cancel": "Abbrechen", "OK": "OK"}
TEXTS = catalogue_texts(CATALOGUE)
wait_for = functools.partial(atspi_session.wait_for, who="dialogs")


def dialog(app):
    """The message box the editor shows: its text and its buttons by name."""
    for window in (app.getChildAtIndex(i) for i in range(app.childCount)):
        if window is None or window.getRoleName() not in ("alert", "dialog"):
            continue
        nodes = [n for n, _ in walk(window)]
        buttons = {n.name: n for n in nodes if n.getRoleName() == "push button"}
        labels = [n.name for n in nodes if n.getRoleName() == "label" and n.name]
        if buttons and labels:
            return labels, buttons
    return None


def started(arguments):
    editor = start_editor(PROGRAM, *arguments)
    return editor, wait_for("the editor", find_application)


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], check=True, capture_output=True,
                          text=True).stdout


def main():
    failures = []
    atspi_session.wait_for_bus(who="dialogs")

    # A change, then Open: the question comes first, with Qt's buttons in the language.
    editor, app = started([])
    try:
        window = wait_for("the window", lambda: xdotool(
            "search", "--onlyvisible", "--name", "Icon Editor").split() or None)[0]
        xdotool("mousemove", "--window", window, "100", "100", "click", "1")
        xdotool("key", "--window", window, "ctrl+o")
        labels, buttons = wait_for("the close question", lambda: dialog(app))
        question = TEXTS[("Dialogs", "Save changes to the icon?")]
        if question not in labels:
            failures.append(f"the close question reads {labels}, not {question!r}")
        wanted = {QT_BUTTONS[b] for b in ("Save", "Discard", "Cancel")}
        if set(buttons) != wanted:
            failures.append(f"the close question's buttons are {sorted(buttons)}")
        if QT_BUTTONS["Cancel"] in buttons:
            press(buttons[QT_BUTTONS["Cancel"]])
            wait_for("the question to go", lambda: True if dialog(app) is None else None, 10)
    finally:
        editor.terminate()
        editor.wait()

    # A file nothing reads, named at start: reported in the language.
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, "notes.txt")
        with open(path, "w") as notes:
            notes.write("no picture here\n")
        editor, app = started([path])
        try:
            labels, buttons = wait_for("the error report", lambda: dialog(app))
            message = TEXTS[("Messages", "Cannot read file %1: no icon, cursor, bitmap or "
                                         "picture was found in it")].replace("%1", path)
            if not any(label.startswith(message) for label in labels):
                failures.append(f"the error report reads {labels}, not {message!r}")
            if set(buttons) != {QT_BUTTONS["OK"]}:
                failures.append(f"the error report's buttons are {sorted(buttons)}")
        finally:
            editor.terminate()
            editor.wait()

    for failure in failures:
        print(f"dialogs: {failure}", file=sys.stderr)
    if failures:
        return 1
    print("dialogs: the close question and the error report speak the language")
    return 0


sys.exit(main())
