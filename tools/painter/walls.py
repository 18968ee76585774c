#!/usr/bin/env python3
"""Draws the back walls of the four worlds into data/Art/Tiles/<World>Wall.xpm. Needs no libraries; the same code
gives the same sheets.

A sheet is 8 x 3 cells of 16 px. Cells 0 to 3 and 19 to 23 are whole cells, the rest the same stones with their open
sides worn away, in the order the tilesets name them. Every cell has its mortar along its top and left edges and no
stone crosses its edges, so that any cell meets any other without a seam.
"""

import random
from pathlib import Path

from palette import EARTH, FIRE, INK, LEAF, MAGIC, SKY, STONE, mix

TILES = Path(__file__).resolve().parents[2] / "data" / "Art" / "Tiles"
CELL = 16
COLUMNS = 8
ROWS = 3
PLAIN = (0, 1, 2, 3)
EXTRA = (19, 20, 21, 22, 23)
# The open sides of cells 4 to 18, as the tilesets list them.
EDGES = ("N", "E", "S", "W", "NE", "NW", "ES", "SW", "NS", "EW", "NES", "NEW", "NSW", "ESW", "NESW")
CLEAR = None


class Cell:
    """A 16 x 16 grid of colours, y pointing down."""

    def __init__(self, fill):
        self.pixels = [[fill] * CELL for _ in range(CELL)]

    def set(self, x, y, colour):
        if 0 <= x < CELL and 0 <= y < CELL:
            self.pixels[y][x] = colour

    def get(self, x, y):
        return self.pixels[y][x]

    def copy(self):
        other = Cell(CLEAR)
        other.pixels = [row[:] for row in self.pixels]
        return other


class Style:
    """What a world's wall is made of: `tones` from dark to light, the mortar, and the courses of a cell."""

    def __init__(self, seed, tones, mortar, courses, shortest, longest, accents=(), moss=()):
        self.random = random.Random(seed)
        self.tones, self.mortar, self.courses = tones, mortar, courses
        self.shortest, self.longest = shortest, longest
        self.accents, self.moss = accents, moss

    def chance(self, share):
        return self.random.random() < share

    def joints(self, offset):
        """The left ends of the stones of one course: from 0, or for a course laid over another from a few pixels
        in, a stone at least `shortest` long at a time. A course that starts in has its last stone run on into the
        next cell's first."""
        first = self.random.randint(3, max(3, self.shortest - 1)) if offset else 0
        joints = [first]
        while True:
            x = joints[-1] + self.random.randint(self.shortest, self.longest)
            if x > CELL - (3 if offset else self.shortest):
                return joints
            joints.append(x)


def stone(cell, style, left, top, right, bottom, tone, whole=True):
    """One stone, lit from the upper left, its lower and right edges in shade, with a little grain. A part of a stone
    that runs on into the next cell (`whole` false) has one tone from end to end."""
    lit, shade = style.tones[min(tone + 1, len(style.tones) - 1)], style.tones[max(tone - 1, 0)]
    for y in range(top, bottom):
        for x in range(left, right):
            colour = style.tones[tone]
            if y == bottom - 1 or (whole and x == right - 1):
                colour = shade
            elif y == top or (whole and x == left and y < bottom - 2 and style.chance(0.3)):
                colour = lit if not whole or style.chance(0.85) else colour
            elif whole and style.chance(0.07):
                colour = shade
            cell.set(x, y, colour)
    if whole and (right - left) * (bottom - top) > 12 and style.chance(0.12):
        crack(cell, style, left, top, right, bottom)


def crack(cell, style, left, top, right, bottom):
    """A hairline that wanders down through a stone."""
    x = style.random.randint(left + 1, max(left + 1, right - 2))
    for y in range(top + 1, bottom - 1):
        cell.set(x, y, style.mortar)
        x += style.random.choice((-1, 0, 0, 1))
        x = min(max(x, left + 1), right - 2)


def coursed(style, accent_share=0.04):
    """Courses of stones in a running bond, each laid out afresh, a few of them in the accent colour."""
    cell, top = Cell(style.mortar), 0
    base = len(style.tones) // 2
    for course, height in enumerate(style.courses):
        joints = style.joints(offset=course % 2 == 1)
        for left, right in zip(joints, joints[1:] + [CELL]):
            if right == CELL and joints[0] > 0:
                break
            tone = base - (1 if style.chance(0.25) else 0) + (1 if style.chance(0.1) else 0)
            stone(cell, style, left + 1, top + 1, right, top + height, tone)
            if style.accents and style.chance(accent_share):
                tint(cell, style.accents, left + 1, top + 1, right, top + height)
        if joints[0] > 0:
            stone(cell, style, 0, top + 1, joints[0], top + height, base, whole=False)
            stone(cell, style, joints[-1] + 1, top + 1, CELL, top + height, base, whole=False)
        top += height
    return cell


def rubble(style):
    """Rounded stones set loose in packed earth, none of them touching the cell's edges."""
    cell = Cell(style.mortar)
    for y in range(CELL):
        for x in range(CELL):
            if style.chance(0.05):
                cell.set(x, y, style.tones[1])
    placed = []
    for _ in range(80):
        width, height = style.random.randint(3, 9), style.random.randint(3, 6)
        left, top = style.random.randint(1, CELL - 1 - width), style.random.randint(1, CELL - 1 - height)
        box = (left - 1, top - 1, left + width + 1, top + height + 1)
        if any(overlap(box, other) for other in placed):
            continue
        placed.append(box)
        tone = len(style.tones) // 2 - (1 if style.chance(0.35) else 0)
        stone(cell, style, left, top, left + width, top + height, tone)
        for corner in ((left, top), (left + width - 1, top), (left, top + height - 1),
                       (left + width - 1, top + height - 1)):
            cell.set(*corner, style.mortar)
    return cell


def overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def tint(cell, ramp, left, top, right, bottom):
    """Gives a stone the accent ramp, keeping its light and shade."""
    for y in range(top, bottom):
        for x in range(left, right):
            shaded = y == bottom - 1 or x == right - 1
            cell.set(x, y, mix(ramp[0], INK, 0.4) if shaded else ramp[1] if y == top or x == left else ramp[0])


def moss(cell, style, amount):
    """Moss that creeps along the mortar under a stone and hangs from it."""
    for _ in range(amount):
        x, y = style.random.randrange(CELL), style.random.randrange(2, CELL)
        if cell.get(x, y) != style.mortar:
            continue
        for step in range(style.random.randint(1, 3)):
            if y + step < CELL:
                cell.set(x, y + step, style.moss[0] if step else style.moss[-1])
    return cell


def hole(cell, style, left, top, right, bottom):
    """A stone gone from the wall: a dark hollow with its far side in shade."""
    for y in range(top, bottom):
        for x in range(left, right):
            cell.set(x, y, INK if y > top else style.tones[0])
    return cell


def worn(cell, sides, style):
    """Wears the cell away along its open sides: a ragged margin of air, and a dark rim inside it."""
    worn = cell.copy()
    depth = {side: ragged(style) for side in sides}
    for i in range(CELL):
        for side in sides:
            for d in range(depth[side][i]):
                x, y = {"N": (i, d), "S": (i, CELL - 1 - d), "W": (d, i), "E": (CELL - 1 - d, i)}[side]
                worn.set(x, y, CLEAR)
    rimmed = worn.copy()
    for y in range(CELL):
        for x in range(CELL):
            if worn.get(x, y) is CLEAR:
                continue
            near = [(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))]
            if any(0 <= a < CELL and 0 <= b < CELL and worn.get(a, b) is CLEAR for a, b in near):
                rimmed.set(x, y, INK)
    return rimmed


def ragged(style):
    """How deep the wear goes at each pixel along a side: broken, in steps of whole chunks."""
    depths, depth = [], style.random.randint(1, 3)
    while len(depths) < CELL:
        depths += [depth] * style.random.randint(2, 4)
        depth = min(max(depth + style.random.choice((-2, -1, 1, 2)), 1), 4)
    return depths[:CELL]


def write_xpm(name, cells, rows=ROWS):
    width, height = COLUMNS * CELL, rows * CELL
    sheet = [[CLEAR] * width for _ in range(height)]
    for index, cell in cells.items():
        left, top = index % COLUMNS * CELL, index // COLUMNS * CELL
        for y in range(CELL):
            sheet[top + y][left:left + CELL] = cell.pixels[y]
    colours = sorted({pixel for row in sheet for pixel in row if pixel is not CLEAR})
    keys = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
    key = {colour: keys[i] for i, colour in enumerate(colours)}
    lines = [f"{width} {height} {len(colours) + 1} 1", ". c None"]
    lines += [f"{key[colour]} c #{''.join(f'{part:02x}' for part in colour)}" for colour in colours]
    lines += ["".join("." if pixel is CLEAR else key[pixel] for pixel in row) for row in sheet]
    body = ",\n".join(f'"{line}"' for line in lines)
    (TILES / f"{name}.xpm").write_text(f"/* XPM */\nstatic const char *{name}[] = {{\n{body}\n}};\n")


def sheet(name, style, plain, extras):
    cells = {index: plain(style) for index in PLAIN}
    for index, sides in enumerate(EDGES, start=4):
        cells[index] = worn(cells[index % len(PLAIN)], sides, style)
    for index, extra in zip(EXTRA, extras):
        cells[index] = extra(style)
    write_xpm(name, cells)


# The meadow's caves and hollow trunks: stones in dark earth, roots and moss.
def meadow_plain(style):
    return moss(rubble(style), style, 3)


def meadow_roots(style):
    cell = rubble(style)
    x = style.random.randint(3, 12)
    for y in range(CELL):
        for dx in (0, 1):
            cell.set(x + dx, y, EARTH[1] if dx else EARTH[0])
        x = min(max(x + style.random.choice((-1, 0, 0, 1)), 1), CELL - 3)
    return cell


def meadow_mossy(style):
    return moss(rubble(style), style, 14)


def meadow_burrow(style):
    """A small burrow dug into the earth between the stones, a root hanging over its mouth."""
    cell = rubble(style)
    for y in range(5, 12):
        for x in range(3, 13):
            inside = ((x - 7.5) / 4.6) ** 2 + ((y - 8.5) / 3.2) ** 2
            if inside < 1:
                cell.set(x, y, INK if inside < 0.55 else EARTH[0])
    for x in range(5, 11):
        cell.set(x, 12, style.tones[2])
    for y, x in ((5, 9), (6, 9), (7, 10), (8, 10)):
        cell.set(x, y, EARTH[1])
    return cell


# The ramparts: coursed ashlar, dark with rain, a few stones blue.
def ramparts_plain(style):
    return moss(coursed(style), style, 1)


def ramparts_streaked(style):
    """Rain has run down the face and left it dark."""
    cell = coursed(style)
    for x in (style.random.randint(2, 6), style.random.randint(9, 14)):
        for y in range(CELL):
            if cell.get(x, y) != style.mortar and style.chance(0.85):
                cell.set(x, y, style.tones[0])
    return cell


def ramparts_slit(style):
    """An arrow slit, dark, with its sill lit."""
    cell = coursed(style)
    for y in range(2, 14):
        for x in (7, 8):
            cell.set(x, y, INK)
        cell.set(6, y, style.tones[0])
        cell.set(9, y, style.tones[-1] if y < 13 else style.tones[0])
    for x in range(5, 11):
        cell.set(x, 14, style.tones[-1])
    return cell


def ramparts_ring(style):
    """An iron ring for a torch or a tether."""
    cell = coursed(style)
    for x, y in ((7, 5), (8, 5), (6, 6), (9, 6), (6, 7), (9, 7), (7, 8), (8, 8)):
        cell.set(x, y, STONE[4] if y < 7 and x < 8 else INK)
    cell.set(7, 4, STONE[3])
    return cell


def ramparts_gone(style):
    return hole(coursed(style), style, 2, 5, 9, 8)


# The crypt: great teal blocks, old and cracked, with bones and runes in them.
def crypt_plain(style):
    return moss(coursed(style), style, 2)


def crypt_bones(style):
    """A burial niche with a skull."""
    cell = coursed(style)
    hole(cell, style, 3, 5, 13, 13)
    skull = ["  ###  ", " ##### ", " #.#.# ", " ##### ", "  # #  "]
    for dy, row in enumerate(skull):
        for dx, mark in enumerate(row):
            if mark == "#":
                cell.set(5 + dx, 7 + dy, STONE[3] if dy < 2 else STONE[2])
            elif mark == ".":
                cell.set(5 + dx, 7 + dy, INK)
    return cell


def crypt_rune(style):
    """A ring of old script cut into a block, its grooves faintly violet."""
    cell = coursed(style)
    ring = ((6, 4), (7, 4), (8, 4), (9, 4), (5, 5), (10, 5), (5, 6), (10, 6), (5, 7), (10, 7), (6, 8), (7, 8), (8, 8),
            (9, 8), (7, 6), (8, 6))
    for x, y in ring:
        cell.set(x, y, MAGIC[0])
    for x, y in ((6, 5), (7, 5), (8, 5), (9, 5)):
        cell.set(x, y, style.tones[0])
    return cell


def crypt_roots(style):
    """Pale roots that have broken through from above."""
    cell = coursed(style)
    for start in (style.random.randint(2, 6), style.random.randint(9, 13)):
        x = start
        for y in range(style.random.randint(8, CELL)):
            cell.set(x, y, STONE[3] if y % 3 else STONE[2])
            x = min(max(x + style.random.choice((-1, 0, 0, 0, 1)), 1), CELL - 2)
    return cell


def crypt_cracked(style):
    cell = coursed(style)
    x = style.random.randint(5, 10)
    for y in range(CELL):
        cell.set(x, y, INK)
        cell.set(x + 1, y, style.tones[0])
        x = min(max(x + style.random.choice((-1, 0, 1)), 2), CELL - 3)
    return cell


# The citadel: dark red brick baked by the lava, some of it glowing in the cracks.
def citadel_plain(style):
    return coursed(style, accent_share=0.05)


def citadel_glowing(style):
    cell = coursed(style)
    x = style.random.randint(4, 11)
    for y in range(3, CELL - 2):
        cell.set(x, y, FIRE[1] if y % 4 else FIRE[2])
        x = min(max(x + style.random.choice((-1, 0, 1)), 2), CELL - 3)
    return cell


def citadel_scorched(style):
    cell = coursed(style)
    for y in range(CELL):
        for x in range(CELL):
            if cell.get(x, y) != style.mortar and style.chance(0.5 - y / 40):
                cell.set(x, y, mix(cell.get(x, y), INK, 0.5))
    return cell


def citadel_grate(style):
    """A vent onto the furnaces below."""
    cell = coursed(style)
    for y in range(4, 12):
        for x in range(3, 13):
            cell.set(x, y, INK if x % 3 else STONE[2])
    for x in range(3, 13):
        cell.set(x, 11, FIRE[0])
    return cell


WORLDS = {
    "MeadowWall": (Style(1, [mix(INK, STONE[1], 0.4), mix(STONE[1], EARTH[0], 0.35), mix(STONE[1], STONE[2], 0.55), mix(STONE[2], STONE[3], 0.3)], mix(INK, STONE[1], 0.7), (), 0, 0,
                         moss=(LEAF[0], LEAF[1])),
                   meadow_plain, (meadow_burrow, meadow_mossy, meadow_roots, meadow_plain, meadow_roots)),
    "RampartsWall": (Style(2, [INK, STONE[1], mix(STONE[1], STONE[2], 0.5), STONE[2]], INK, (5, 5, 6), 6, 10,
                           accents=(SKY[0], mix(SKY[0], SKY[1], 0.5)), moss=(LEAF[0], LEAF[1])),
                     ramparts_plain,
                     (ramparts_streaked, ramparts_slit, ramparts_ring, ramparts_gone, ramparts_streaked)),
    "CryptWall": (Style(3, [INK, mix(INK, LEAF[0], 0.45), mix(INK, LEAF[0], 0.8), mix(LEAF[0], LEAF[1], 0.3)], INK, (8, 8), 8, 16,
                        accents=(MAGIC[0], mix(MAGIC[0], MAGIC[1], 0.4)), moss=(LEAF[1], LEAF[2])),
                  crypt_plain, (crypt_bones, crypt_rune, crypt_roots, crypt_cracked, crypt_plain)),
    "CitadelWall": (Style(4, [INK, EARTH[0], mix(EARTH[0], FIRE[0], 0.5), FIRE[0]], INK, (4, 4, 4, 4), 5, 8,
                          accents=(mix(EARTH[0], INK, 0.4), EARTH[0])),
                    citadel_plain, (citadel_glowing, citadel_scorched, citadel_grate, citadel_plain, citadel_glowing)),
}


def main():
    for name, (style, plain, extras) in WORLDS.items():
        sheet(name, style, plain, extras)


if __name__ == "__main__":
    main()
