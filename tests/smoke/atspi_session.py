"""What the smoke tests that read the editor through AT-SPI share: starting it on the
accessibility bus, finding it, walking its tree, pressing, and the texts of a catalogue."""
import os
import subprocess
import time
import xml.etree.ElementTree as ET

import pyatspi

APPLICATION = "Icon Editor"


def wait_for(what, probe, seconds=30, who="smoke"):
    """probe()'s first answer that is not None, asked every 0.2 s; exits when none comes."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = probe()
        if found is not None:
            return found
        time.sleep(0.2)
    raise SystemExit(f"{who}: {what} did not appear")


def wait_for_bus(who="smoke"):
    """The editor finds the accessibility bus only if it is there when it starts; asking the
    session bus for it starts its launcher."""
    wait_for("the accessibility bus", lambda: True if subprocess.run(
        ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
         "org.a11y.Bus.GetAddress"], capture_output=True).returncode == 0 else None, who=who)


def start_editor(program, *arguments):
    """The editor on X with its accessibility bridge on, as a process."""
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    return subprocess.Popen([program, *arguments], env=env)


def find_application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == APPLICATION and app.childCount > 0:
            return app
    return None


def walk(node, depth=0):
    """Every node below `node`, itself first, with its depth."""
    yield node, depth
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def press(node):
    action = node.queryAction()
    action.doAction(next(i for i in range(action.nActions)
                         if action.getName(i) in ("press", "Press")))


def catalogue_texts(path):
    """(context, English text) -> translation, for the texts without plural forms; empty
    without a catalogue."""
    texts = {}
    if path:
        for context in ET.parse(path).getroot().iter("context"):
            for message in context.iter("message"):
                translation = message.find("translation")
                if message.get("numerus") != "yes" and translation.text:
                    texts[(context.findtext("name"), message.findtext("source"))] = \
                        translation.text
    return texts
