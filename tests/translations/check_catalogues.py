#!/usr/bin/env python3
"""Every shipped language, from its translation source: complete, up to date with the program's
texts, each message with the placeholders of its English text, and the desktop entry and the
metainfo speaking the same languages.

Usage: check_catalogues.py LUPDATE SRC_DIR TRANSLATIONS_DIR DESKTOP_FILE METAINFO_FILE LANG...
"""
import collections
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

PLACEHOLDER = re.compile(r"%(?:\d+|n)")
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
# The converter's help is read in a terminal of 80 columns.
HELP_START = "Usage: iconedit-convert"


def messages(ts_path):
    """(context, source) -> (numerus, translation element) of a translation source."""
    found = {}
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source"))
            found[key] = (message.get("numerus") == "yes", message.find("translation"))
    return found


def fresh_sources(lupdate, src_dir):
    """The texts of the program as lupdate finds them now."""
    sources = sorted(str(p) for p in Path(src_dir).rglob("*") if p.suffix in (".cpp", ".h"))
    with tempfile.TemporaryDirectory() as work:
        ts = Path(work) / "fresh.ts"
        subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none", *sources,
                        "-ts", str(ts)], check=True, capture_output=True)
        return {key: numerus for key, (numerus, _) in messages(ts).items()}


def check_language(language, ts_path, fresh, failures):
    def fail(text):
        failures.append(f"{language}: {text}")

    found = messages(ts_path)
    for key in fresh.keys() - found.keys():
        fail(f"no entry for {key}")
    for key in found.keys() - fresh.keys():
        fail(f"an entry the program no longer has: {key}")
    translated = {}
    for (context, source), (numerus, translation) in found.items():
        where = f"{context} {source[:50]!r}"
        kind = translation.get("type")
        if kind is not None:
            fail(f"{kind} translation of {where}")
        forms = ([f.text or "" for f in translation.iter("numerusform")] if numerus
                 else [translation.text or ""])
        if not forms or any(not form.strip() for form in forms):
            fail(f"empty translation of {where}")
            continue
        wanted = collections.Counter(PLACEHOLDER.findall(source))
        for form in forms:
            if collections.Counter(PLACEHOLDER.findall(form)) != wanted:
                fail(f"placeholders of {where} are {PLACEHOLDER.findall(form)}")
            for ending in (": ", ".", "?", "\n"):
                if source.endswith(ending) and not form.endswith(ending):
                    fail(f"{where} does not end in {ending!r}")
            if source.startswith(HELP_START):
                for line in form.splitlines():
                    if len(line) > 79:
                        fail(f"help line over 79 columns: {line!r}")
        translated[(context, source)] = forms[0]
    # One name for each colour, and the tool named alike wherever it is named.
    colours = [t for (context, _), t in translated.items() if context == "Colors"]
    if len(set(colours)) != len(colours):
        fail(f"two colours share a name: {colours}")
    pen = translated.get(("Accessibility", "Pixel pen"))
    current = translated.get(("Accessibility", "Current tool: %1"))
    start = translated.get(("Accessibility", "Current tool: Pixel pen"))
    if pen and current and start and current.replace("%1", pen) != start:
        fail(f"the first tool is named {start!r}, later ones {current!r} with {pen!r}")


def check_desktop_files(languages, desktop_path, metainfo_path, failures):
    entry = {}
    for line in Path(desktop_path).read_text(encoding="utf-8").splitlines():
        if "=" in line:
            key, value = line.split("=", 1)
            entry[key] = value
    root = ET.parse(metainfo_path).getroot()
    for language in languages:
        for key in ("Name", "GenericName", "Comment", "Keywords"):
            value = entry.get(f"{key}[{language}]", "")
            if not value.strip() or value == entry.get(key):
                failures.append(f"{language}: the desktop entry has no {key} of its own")
        if not entry.get(f"Keywords[{language}]", ";").endswith(";"):
            failures.append(f"{language}: the desktop entry's keywords do not end in ';'")
        for tag in ("name", "summary"):
            if not any(e.get(XML_LANG) == language and (e.text or "").strip()
                       for e in root.findall(tag)):
                failures.append(f"{language}: the metainfo has no {tag}")
        english = [p for p in root.find("description").findall("p") if p.get(XML_LANG) is None]
        own = [p for p in root.find("description").findall("p") if p.get(XML_LANG) == language]
        if len(own) != len(english):
            failures.append(f"{language}: the metainfo describes in {len(own)} paragraphs, "
                            f"English in {len(english)}")


def main():
    lupdate, src_dir, translations_dir, desktop_path, metainfo_path, *languages = sys.argv[1:]
    fresh = fresh_sources(lupdate, src_dir)
    failures = []
    if len(fresh) < 100:
        failures.append(f"lupdate found only {len(fresh)} texts in {src_dir}")
    for language in languages:
        check_language(language, Path(translations_dir) / f"iconedit_{language}.ts", fresh,
                       failures)
    check_desktop_files(languages, desktop_path, metainfo_path, failures)
    for failure in failures:
        print(f"catalogues: {failure}", file=sys.stderr)
    if failures:
        return 1
    print(f"catalogues: {len(languages)} languages, each with all {len(fresh)} texts")
    return 0


sys.exit(main())
