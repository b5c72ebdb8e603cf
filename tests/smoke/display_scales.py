"""The editor's grid photographed at display scales; see display_scales.sh."""
import os
import re
import struct
import subprocess
import sys
import time

from PIL import Image

PROGRAM, WORK = sys.argv[1], sys.argv[2]
SCALES = [1, 1.2, 1.25, 1.5, 1.75, 2, 2.5, 3]
TABLE = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
         (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
         (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
GRID_LEFT, GRID_TOP = 72, 56  # the grid's place in the window, in logical pixels
# Cells pressed on the first device pixel of their inside, and on the last one; none are
# neighbours, so a press that lands one cell off shows.
FIRST = [(0, 0), (3, 4), (10, 20), (31, 0), (6, 30)]
LAST = [(2, 2), (5, 9), (20, 10), (29, 31), (31, 31)]


def cell_index(col, row):
    """Every cell a different colour from its neighbours, none black like the grid lines."""
    return 1 + (col + 3 * row) % 15


def write_pattern(path):
    data = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", 32, 32, 0, 0, 1, 4, 744, 22)
    data += struct.pack("<IiiHHIIiiII", 40, 32, 64, 1, 4, 0, 512, 0, 0, 0, 0)
    data += b"".join(struct.pack("BBBB", b, g, r, 0) for r, g, b in TABLE)
    for row in reversed(range(32)):  # bottom-up
        for col in range(0, 32, 2):
            data += bytes([cell_index(col, row) << 4 | cell_index(col + 1, row)])
    data += bytes(128)
    with open(path, "wb") as f:
        f.write(data)


def window_of(pid):
    for _ in range(300):
        tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
        m = re.search(r"^\s*(0x[0-9a-f]+) \"Veldo.s Icon Editor 1\.5\"", tree, re.M)
        if m:
            return m.group(1)
        time.sleep(0.1)
    sys.exit("display_scales: no editor window after 30 seconds")


def photograph(window, name):
    path = os.path.join(WORK, name)
    subprocess.run(["import-im6.q16", "-window", window, "png:" + path], check=True)
    return Image.open(path).convert("RGB")


def settled(window, name, check, seconds=20):
    """What `check` makes of a photograph once the screen shows what it expects; a slow paint
    (a loaded machine, a sanitizer build) gets photographed again until `seconds` have passed."""
    deadline = time.monotonic() + seconds
    while True:
        time.sleep(0.5)
        try:
            return check(photograph(window, name))
        except AssertionError:
            if time.monotonic() > deadline:
                raise


def runs(pixels):
    """Start and width of each run of black pixels."""
    out, start = [], None
    for i, p in enumerate(pixels + [(255, 255, 255)]):
        if p == (0, 0, 0) and start is None:
            start = i
        elif p != (0, 0, 0) and start is not None:
            out.append((start, i - start))
            start = None
    return out


def axis(shot, scale, vertical):
    """The grid lines' starts and the common width along one axis, and the end of the last
    cell; checked on the way."""
    left, top = round(GRID_LEFT * scale), round(GRID_TOP * scale)
    end = round((GRID_LEFT + 256) * scale) if not vertical else round((GRID_TOP + 256) * scale)
    if vertical:
        x = left + round(4 * scale)
        line = [shot.getpixel((x, y)) for y in range(top, end)]
    else:
        y = top + round(4 * scale)
        line = [shot.getpixel((x, y)) for x in range(left, end)]
    found = runs(line)
    origin = top if vertical else left
    starts = [origin + s for s, _ in found]
    widths = {w for _, w in found}
    name = "rows" if vertical else "columns"
    assert len(found) == 32, f"{len(found)} grid lines across the {name}, not 32"
    assert len(widths) == 1, f"grid lines of widths {sorted(widths)} across the {name}"
    cells = [b - a for a, b in zip(starts, starts[1:] + [end])]
    assert max(cells) - min(cells) <= 1, f"cells of {sorted(set(cells))} pixels across the {name}"
    return starts, widths.pop(), end


def inside(starts, width, end, cell):
    """First and last device pixel of a cell's inside."""
    nxt = starts[cell + 1] if cell + 1 < 32 else end
    return starts[cell] + width, nxt - 1


def colour_at_centres(shot, cols, rows):
    out = {}
    for r in range(32):
        for c in range(32):
            x0, x1 = inside(*cols, c)
            y0, y1 = inside(*rows, r)
            out[(c, r)] = shot.getpixel(((x0 + x1) // 2, (y0 + y1) // 2))
    return out


def check_scale(scale, pattern):
    env = dict(os.environ, QT_SCALE_FACTOR=str(scale))
    editor = subprocess.Popen([PROGRAM, pattern], env=env)
    try:
        window = window_of(editor.pid)
        info = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True).stdout
        wx = int(re.search(r"Absolute upper-left X:\s+(-?\d+)", info).group(1))
        wy = int(re.search(r"Absolute upper-left Y:\s+(-?\d+)", info).group(1))

        def shown(shot):
            cols, rows = axis(shot, scale, False), axis(shot, scale, True)
            before = colour_at_centres(shot, cols, rows)
            for (c, r), seen in before.items():
                want = TABLE[cell_index(c, r)]
                assert seen == want, f"cell ({c}, {r}) shows {seen} at its centre, not {want}"
            return cols, rows, before

        cols, rows, before = settled(window, f"before-{scale}.png", shown)

        # The pen paints the pressed cell black, the colour the editor starts with.
        presses = [(cell, 0) for cell in FIRST] + [(cell, 1) for cell in LAST]
        for (c, r), which in presses:
            x = inside(*cols, c)[which]
            y = inside(*rows, r)[which]
            subprocess.run(["xdotool", "mousemove", str(wx + x), str(wy + y), "click", "1"],
                           check=True)
        pressed = {cell for cell, _ in presses}

        def marked(shot):
            for cell, seen in colour_at_centres(shot, cols, rows).items():
                want = (0, 0, 0) if cell in pressed else before[cell]
                assert seen == want, f"after the presses, cell {cell} shows {seen}, not {want}"

        settled(window, f"after-{scale}.png", marked)
        print(f"display_scales: {scale:g}: lines {cols[1]} px, cells "
              f"{sorted(set(b - a for a, b in zip(cols[0], cols[0][1:])))} px, presses in place")
    finally:
        editor.terminate()
        editor.wait()


def main():
    pattern = os.path.join(WORK, "pattern.ico")
    write_pattern(pattern)
    failed = []
    for scale in SCALES:
        try:
            check_scale(scale, pattern)
        except AssertionError as error:
            failed.append(scale)
            print(f"display_scales: {scale:g}: {error}", file=sys.stderr)
    if failed:
        sys.exit(1)


main()
