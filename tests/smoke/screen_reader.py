"""Runs inside screen_reader.sh: the editor under the accessibility bus, read through AT-SPI.

With a translation source as the second argument, the editor runs in the environment's language
and every name is expected as that catalogue says it."""
import functools
import sys

import atspi_session
from atspi_session import catalogue_texts, find_application, press, start_editor, walk

PROGRAM = sys.argv[1]
TEXTS = catalogue_texts(sys.argv[2] if len(sys.argv) > 2 else None)
wait_for = functools.partial(atspi_session.wait_for, who="screen reader")


def tr(context, text):
    """The text as the user's language says it; English without a catalogue."""
    return TEXTS.get((context, text), text)


def spoken(text):
    """A name from the component table, a colour's name, or a name followed by a colour."""
    for prefix in ("Brush colour: ", "Transparent colour: "):
        if text.startswith(prefix):
            return tr("Accessibility", prefix) + tr("Colors", text[len(prefix):])
    if text in ("White", "Red", "Black"):
        return tr("Colors", text)
    return tr("Accessibility", text)

# What a screen reader must hear, as (role, name); the rest of the tree is listed for the log.
# The window's caption names the program in every language.
EXPECTED_ENGLISH = [
    ("frame", "Veldo's Icon Editor 1.5"),
    ("push button", "Pixel pen"),
    ("push button", "Line"),
    ("push button", "Rectangle outline"),
    ("push button", "Solid rectangle"),
    ("push button", "Ellipse outline"),
    ("push button", "Solid ellipse"),
    ("push button", "Flood fill"),
    ("image", "Current tool: Pixel pen"),
    ("canvas", "Icon grid"),
    ("push button", "White"),
    ("push button", "Red"),
    ("push button", "Black"),
    ("label", "Brush colour: Black"),
    ("push button", "Transparent colour: White"),
    ("push button", "Save"),
    ("push button", "Open"),
    ("push button", "Undo"),
    ("push button", "New"),
    ("push button", "Scroll up"),
    ("push button", "Scroll left"),
    ("push button", "Scroll right"),
    ("push button", "Scroll down"),
    ("image", "Bitmap preview"),
    ("image", "Mask preview"),
    ("image", "Icon preview"),
    ("image", "Undo preview"),
]
EXPECTED = [EXPECTED_ENGLISH[0]] + [(role, spoken(name)) for role, name in EXPECTED_ENGLISH[1:]]


def main():
    editor = None
    try:
        atspi_session.wait_for_bus(who="screen reader")
        editor = start_editor(PROGRAM)
        app = wait_for("the editor's application", find_application)
        frame = wait_for("the editor's window",
                         lambda: app.getChildAtIndex(0) if app.childCount else None)
        # The components come with the window; wait until the last row of the table is there.
        wait_for("the components", lambda: True if any(
            n.name == spoken("Undo preview") for n, _ in walk(frame)) else None)

        heard = []
        for node, depth in walk(app):
            role = node.getRoleName()
            heard.append((node, role, node.name, node.description))
            print(f"{'  ' * depth}{role}: {node.name!r} {node.description!r}")

        failures = []
        pairs = {(role, name) for _, role, name, _ in heard}
        for row in EXPECTED:
            if row not in pairs:
                failures.append(f"missing {row[0]} {row[1]!r}")
        for _, role, name, description in heard:
            if role == "filler":
                failures.append(f"unnamed filler {description!r}")
            if role != "application" and not name:
                failures.append(f"{role} without a name ({description!r})")
        if sum(1 for *_, d in heard if d == tr("Window", "Bitmap Preview")) != 1:
            failures.append("an off-screen image is exposed (more than one 'Bitmap Preview')")
        if any(d == tr("Window", "'X-Or' Mask") for *_, d in heard):
            failures.append("the off-screen colour image is exposed")
        described = {name: description for _, _, name, description in heard}
        if described.get(spoken("Save")) != tr("Window", "Save Icon"):
            failures.append("the Save button is not described by its hint")
        first_cell = tr("Accessibility", "Column %1, row %2: %3").replace("%1", "1")
        first_cell = first_cell.replace("%2", "1").split("%3")[0]
        if not described.get(spoken("Icon grid"), "").startswith(first_cell):
            failures.append("the grid does not say its cursor's cell")

        # Pressing a swatch through the bus picks its colour; the brush swatch's name follows.
        red = next(n for n, role, name, _ in heard
                   if role == "push button" and name == spoken("Red"))
        press(red)
        wait_for("the brush colour's new name", lambda: True if any(
            n.name == spoken("Brush colour: Red") for n, _ in walk(frame)) else None, 10)

        for failure in failures:
            print(f"screen reader: {failure}", file=sys.stderr)
        if failures:
            return 1
        print(f"screen reader: {len(heard)} objects named, the brush colour follows a press")
        return 0
    finally:
        if editor is not None:
            editor.terminate()
            editor.wait()


sys.exit(main())
