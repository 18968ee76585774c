#!/usr/bin/env python3
"""Draws the deep cells of the ground (frames 23 to 28 of data/Art/Tiles/<World>.xpm, the mass far from the air) again,
so that what lies under a floor has depth: in the meadow stones, grit and broken roots in the dark earth, in the crypt
great dim blocks, a few of them green with damp, mossed or fallen in, on the ramparts dressed stone soaked by the rain,
in the citadel baked brick with a seam of heat in it. Nothing crosses a cell's edges, so that the cells meet in any order.
The rest of each sheet is left as it is. Needs no libraries; the same code gives the same cells."""

import random
import re
from pathlib import Path

from palette import EARTH, FIRE, INK, LEAF, MAGIC, STONE, mix
from walls import CELL, Cell, Style, coursed, hole, moss

TILES = Path(__file__).resolve().parents[2] / "data" / "Art" / "Tiles"
DEEP = range(23, 29)
KEYS = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"


# The meadow: dark earth with stones and roots in it.
def stones(cell, rng):
    """One to three stones, lit on top, with a line of shade below."""
    taken = []
    for _ in range(30):
        if len(taken) >= rng.randint(1, 3):
            return
        width, height = rng.randint(2, 5), rng.randint(2, 3)
        left, top = rng.randint(1, CELL - 2 - width), rng.randint(1, CELL - 3 - height)
        box = (left - 1, top - 1, left + width + 1, top + height + 2)
        if any(box[0] < b[2] and b[0] < box[2] and box[1] < b[3] and b[1] < box[3] for b in taken):
            continue
        taken.append(box)
        for y in range(top, top + height):
            for x in range(left, left + width):
                corner = (x in (left, left + width - 1)) and (y in (top, top + height - 1)) and width > 2
                if not corner:
                    cell.set(x, y, EARTH[2] if y == top else EARTH[1])
        for x in range(left + 1, left + width - 1):
            cell.set(x, top + height, INK)
        if width > 3 and rng.random() < 0.5:
            cell.set(left + 1, top, EARTH[3])


def root(cell, rng):
    """A broken root that wanders across the earth."""
    x, y = rng.randint(1, 4), rng.randint(3, CELL - 4)
    for _ in range(rng.randint(6, 11)):
        if x > CELL - 2:
            return
        cell.set(x, y, EARTH[1])
        cell.set(x, y + 1, INK if rng.random() < 0.4 else EARTH[0])
        x += 1
        y = min(max(y + rng.choice((-1, 0, 0, 1)), 2), CELL - 3)


def meadow_cells():
    rng = random.Random(23)
    cells = []
    for _ in DEEP:
        cell = Cell(EARTH[0])
        for y in range(1, CELL - 1):
            for x in range(1, CELL - 1):
                if rng.random() < 0.025:
                    cell.set(x, y, EARTH[1])
        if rng.random() < 0.4:
            root(cell, rng)
        stones(cell, rng)
        cells.append(cell)
    return cells


# The crypt: great blocks gone dim with the dark, a few green with damp, some mossed, one fallen out.
def crypt_cells():
    style = Style(33, [mix(INK, MAGIC[0], 0.3), mix(INK, MAGIC[0], 0.55), mix(INK, MAGIC[0], 0.8), MAGIC[0]], INK,
                  (8, 8), 7, 13, accents=(mix(INK, LEAF[0], 0.7), mix(INK, LEAF[1], 0.6)),
                  moss=(mix(INK, LEAF[0], 0.6), LEAF[0]))
    plain = [coursed(style, accent_share=0.1) for _ in range(4)]
    fallen = hole(coursed(style), style, 4, 7, 11, 11)
    return plain[:3] + [moss(coursed(style), style, 10), plain[3], fallen]


# The ramparts: great dressed blocks, paler than the wall behind, streaked where the rain soaks down, mossed in the joints.
def ramparts_cells():
    style = Style(34, [STONE[1], mix(STONE[1], STONE[2], 0.5), STONE[2], mix(STONE[2], STONE[3], 0.45)],
                  mix(INK, STONE[1], 0.5), (8, 8), 8, 14, moss=(mix(INK, LEAF[0], 0.5), LEAF[0]))
    plain = [coursed(style) for _ in range(4)]
    streaked = coursed(style)
    for x in (style.random.randint(2, 6), style.random.randint(9, 13)):
        for y in range(CELL):
            if streaked.get(x, y) != style.mortar:
                streaked.set(x, y, style.tones[0])
    return plain[:2] + [streaked, moss(coursed(style), style, 6)] + plain[2:]


# The citadel: brick baked dark, a seam of heat glowing deep in its joints here and there.
def citadel_cells():
    style = Style(35, [mix(INK, STONE[1], 0.4), mix(INK, STONE[1], 0.8), mix(STONE[1], EARTH[0], 0.4), STONE[2]], INK,
                  (4, 4, 4, 4), 5, 9, accents=(mix(INK, FIRE[0], 0.5), mix(EARTH[0], FIRE[0], 0.4)))
    plain = [coursed(style, accent_share=0.08) for _ in range(5)]
    seam = coursed(style)
    x = style.random.randint(4, 11)
    for y in range(2, CELL - 2):
        if seam.get(x, y) == style.mortar or y % 4 == 0:
            seam.set(x, y, FIRE[0] if y % 3 else FIRE[1])
        x = min(max(x + style.random.choice((-1, 0, 1)), 2), CELL - 3)
    return plain[:3] + [seam] + plain[3:]


def paste(name, cells):
    """Puts the cells into the sheet's deep frames, adding the colours that its palette lacks."""
    path = TILES / f"{name}.xpm"
    text = path.read_text()
    rows = re.findall(r'"(.*)"', text)
    width, height, count, _ = map(int, rows[0].split())
    palette = {}
    for entry in rows[1:1 + count]:
        key, _, value = entry.split()
        if value != "None":
            palette[tuple(bytes.fromhex(value[1:]))] = key
    pixels = [list(row) for row in rows[1 + count:]]
    for index, cell in zip(DEEP, cells):
        left, top = index % (width // CELL) * CELL, index // (width // CELL) * CELL
        for y in range(CELL):
            for x in range(CELL):
                colour = cell.get(x, y)
                if colour not in palette:
                    palette[colour] = next(k for k in KEYS if k not in palette.values() and k != ".")
                pixels[top + y][left + x] = palette[colour]
    used = {key for row in pixels for key in row}
    entries = [". c None"] + [f"{key} c #{''.join(f'{part:02x}' for part in colour)}"
                              for colour, key in sorted(palette.items(), key=lambda item: item[1]) if key in used]
    lines = [f"{width} {height} {len(entries)} 1"] + entries + ["".join(row) for row in pixels]
    body = ",\n".join(f'"{line}"' for line in lines)
    path.write_text(f"/* XPM */\nstatic const char *{name}[] = {{\n{body}\n}};\n")


def main():
    paste("Meadow", meadow_cells())
    paste("Crypt", crypt_cells())
    paste("Ramparts", ramparts_cells())
    paste("Citadel", citadel_cells())


if __name__ == "__main__":
    main()
