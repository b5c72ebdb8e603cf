#!/usr/bin/env python3
"""Holds src/ to its README: every folder there is listed, includes only itself and the folders
it names, and no files include each other, however long the way round. A header and its source
count as one file: a source that includes what includes its header goes round too."""
import pathlib
import re
import sys

src = pathlib.Path(sys.argv[1])
line = re.compile(r"^\d+\. `([a-z_]+)/` – .*Uses: (.*)\.$")
allowed = {}
for text in (src / "README.md").read_text(encoding="utf-8").splitlines():
    m = line.match(text)
    if m:
        uses = re.findall(r"`([a-z_]+)/`", m.group(2))
        allowed[m.group(1)] = set(uses) | {m.group(1)}

faults = []
folders = sorted(p.name for p in src.iterdir() if p.is_dir())
for folder in folders:
    if folder not in allowed:
        faults.append(f"{folder}/ is not in src/README.md")
for folder in allowed:
    if folder not in folders:
        faults.append(f"src/README.md lists {folder}/, which does not exist")

include = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/([^"]+)"', re.M)
edges = {}
for path in sorted(src.glob("*/*")):
    if path.suffix not in (".h", ".cpp"):
        continue
    name = f"{path.parent.name}/{path.name}"
    unit = name.rsplit(".", 1)[0]
    edges.setdefault(unit, [])
    for target_folder, target_file in include.findall(path.read_text(encoding="utf-8")):
        target = f"{target_folder}/{target_file}"
        if target.rsplit(".", 1)[0] != unit:
            edges[unit].append(target.rsplit(".", 1)[0])
        if target_folder not in allowed.get(path.parent.name, set()):
            faults.append(f"{name} includes {target}: {path.parent.name}/ may not use {target_folder}/")
        if not (src / target).is_file():
            faults.append(f"{name} includes {target}, which does not exist")

# Includes that come back to where they started.
state = {}


def visit(node, trail):
    state[node] = "open"
    for nxt in edges.get(node, []):
        if state.get(nxt) == "open":
            faults.append("include cycle: " + " -> ".join(trail[trail.index(nxt):] + [nxt]))
        elif nxt not in state:
            visit(nxt, trail + [nxt])
    state[node] = "done"


for node in edges:
    if node not in state:
        visit(node, [node])

for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)
