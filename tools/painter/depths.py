#!/usr/bin/env python3
"""Draws the deep cells of the meadow's ground (frames 23 to 28 of data/Art/Tiles/Meadow.xpm, the earth far from the
air) again: stones, grit and broken roots in the dark earth, none of them touching a cell's edge, so that the cells
meet in any order. The rest of the sheet is left as it is. Needs no libraries; the same code gives the same cells."""

import random
import re
from pathlib import Path

SHEET = Path(__file__).resolve().parents[2] / "data" / "Art" / "Tiles" / "Meadow.xpm"
CELL = 16
DEEP = range(23, 29)
# The sheet's own colours: ink, then the earth ramp from dark to light.
INK, EARTH, DARK_STONE, STONE, LIT_STONE = "0", "a", "b", "c", "d"


def stones(cells, rng):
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
                    cells[y][x] = STONE if y == top else DARK_STONE
        for x in range(left + 1, left + width - 1):
            cells[top + height][x] = INK
        if width > 3 and rng.random() < 0.5:
            cells[top][left + 1] = LIT_STONE


def root(cells, rng):
    """A broken root that wanders across the earth."""
    x, y = rng.randint(1, 4), rng.randint(3, CELL - 4)
    for _ in range(rng.randint(6, 11)):
        if x > CELL - 2:
            return
        cells[y][x] = DARK_STONE
        cells[y + 1][x] = INK if rng.random() < 0.4 else EARTH
        x += 1
        y = min(max(y + rng.choice((-1, 0, 0, 1)), 2), CELL - 3)


def deep_cell(rng):
    cells = [[EARTH] * CELL for _ in range(CELL)]
    for y in range(1, CELL - 1):
        for x in range(1, CELL - 1):
            if rng.random() < 0.025:
                cells[y][x] = DARK_STONE
    if rng.random() < 0.4:
        root(cells, rng)
    stones(cells, rng)
    return cells


def main():
    text = SHEET.read_text()
    rows = re.findall(r'"(.*)"', text)
    width, height, count, _ = map(int, rows[0].split())
    pixels = [list(row) for row in rows[1 + count:]]
    rng = random.Random(23)
    for index in DEEP:
        left, top = index % (width // CELL) * CELL, index // (width // CELL) * CELL
        for y, row in enumerate(deep_cell(rng)):
            pixels[top + y][left:left + CELL] = row
    lines = text.split("\n")
    first = next(i for i, line in enumerate(lines) if line.startswith(f'"{rows[1 + count]}"'))
    for offset, row in enumerate(pixels):
        ending = lines[first + offset][len(row) + 2:]
        lines[first + offset] = f'"{"".join(row)}"{ending}'
    SHEET.write_text("\n".join(lines))


if __name__ == "__main__":
    main()
