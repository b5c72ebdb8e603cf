"""Runs inside screen_reader.sh: the editor under the accessibility bus, read through AT-SPI."""
import os
import subprocess
import sys
import time

import pyatspi

PROGRAM = sys.argv[1]
APPLICATION = "Icon Editor"

# What a screen reader must hear, as (role, name); the rest of the tree is listed for the log.
EXPECTED = [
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


def wait_for(what, probe, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = probe()
        if found is not None:
            return found
        time.sleep(0.2)
    raise SystemExit(f"screen reader: {what} did not appear")


def find_application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == APPLICATION and app.childCount > 0:
            return app
    return None


def walk(node, depth=0):
    yield node, depth
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def main():
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    editor = None
    try:
        # The editor finds the accessibility bus only if it is there when it starts; asking the
        # session bus for it starts its launcher.
        wait_for("the accessibility bus", lambda: True if subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], capture_output=True).returncode == 0 else None)
        editor = subprocess.Popen([PROGRAM], env=env)
        app = wait_for("the editor's application", find_application)
        frame = wait_for("the editor's window",
                         lambda: app.getChildAtIndex(0) if app.childCount else None)
        # The components come with the window; wait until the last row of the table is there.
        wait_for("the components", lambda: True if any(
            n.name == "Undo preview" for n, _ in walk(frame)) else None)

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
        if sum(1 for *_, d in heard if d == "Bitmap Preview") != 1:
            failures.append("an off-screen image is exposed (more than one 'Bitmap Preview')")
        if any(d == "'X-Or' Mask" for *_, d in heard):
            failures.append("the off-screen colour image is exposed")
        described = {name: description for _, _, name, description in heard}
        if described.get("Save") != "Save Icon":
            failures.append("the Save button is not described by its hint")
        if not described.get("Icon grid", "").startswith("Column 1, row 1: "):
            failures.append("the grid does not say its cursor's cell")

        # Pressing a swatch through the bus picks its colour; the brush swatch's name follows.
        red = next(n for n, role, name, _ in heard if role == "push button" and name == "Red")
        action = red.queryAction()
        action.doAction(next(i for i in range(action.nActions)
                             if action.getName(i) in ("press", "Press")))
        wait_for("the brush colour's new name", lambda: True if any(
            n.name == "Brush colour: Red" for n, _ in walk(frame)) else None, 10)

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
