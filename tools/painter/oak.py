#!/usr/bin/env python3
"""Draws the hollow oak into data/Art/Tiles/MeadowOak.xpm (its wood, laid out as the ground's sheets are) and
MeadowOakWall.xpm (the heartwood inside it, laid out as the back walls are). Needs no libraries; the same code gives
the same sheets.

The trunk is seen cut open: grey bark round its open sides, under it a dark line and the pale sapwood, then the grain
of the heartwood running up it. The grain keeps to the same columns at every cell's top and bottom edge and never
reaches the sides, so that any cell meets any other without a seam.
"""

import random

from palette import EARTH, INK, LEAF, STONE, mix
from walls import CELL, CLEAR, EDGES, Cell, Style, worn, write_xpm

# Frames of the wood's sheet: the open sides of frames 0 to 22 as its tileset lists them, then the deep cells and the
# corners.
SIDES = ["N"] * 4 + ["E"] * 2 + ["S"] * 2 + ["W"] * 2 + ["NE", "NW", "ES", "SW", "NS", "NS", "EW", "EW", "NES", "NEW",
                                                         "NSW", "ESW", "NESW"]
DEEP = range(23, 29)
CORNERS = {29: "NE", 30: "SE", 31: "SW", 32: "NW"}
# The columns that the grain runs up.
GRAIN = (2, 5, 9, 12)

BARK = [mix(INK, EARTH[0], 0.6), EARTH[0], mix(EARTH[1], STONE[3], 0.25), mix(EARTH[2], STONE[4], 0.3)]
WOOD = [mix(EARTH[0], EARTH[1], 0.45), EARTH[1], mix(EARTH[1], EARTH[2], 0.45), mix(EARTH[2], EARTH[3], 0.3)]
SAPWOOD = mix(EARTH[2], EARTH[3], 0.6)
HEART = [mix(INK, EARTH[0], 0.45), mix(INK, EARTH[0], 0.85), mix(EARTH[0], EARTH[1], 0.5), EARTH[1]]
MOSS = [LEAF[0], LEAF[1], LEAF[2], LEAF[3]]


def grain(rng, tones, knots=0):
    """Wood whose grain runs up the cell, bending round its knots."""
    cell = Cell(tones[1])
    for y in range(CELL):
        for x in range(1, CELL - 1):
            if rng.random() < 0.03:
                cell.set(x, y, tones[2])
    spots = [(rng.randint(4, 11), rng.randint(4, 11)) for _ in range(knots)]
    for column in GRAIN:
        wander = 0
        for y in range(CELL):
            if 2 <= y <= CELL - 3 and rng.random() < 0.25:
                wander = min(max(wander + rng.choice((-1, 1)), -1), 1)
            elif y > CELL - 3:
                wander = 0
            x = column + wander
            for kx, ky in spots:
                if abs(y - ky) <= 3 and abs(x - kx) <= 2:
                    x += -2 if x <= kx else 2
            cell.set(x, y, tones[0])
            cell.set(x - 1, y, tones[2] if rng.random() < 0.75 else tones[3])
    for kx, ky in spots:
        knot(cell, tones, kx, ky)
    return cell


def knot(cell, tones, x, y):
    """Where a branch once grew: a dark eye drawn out along the grain, in a ring lit on its upper left."""
    for dy in range(-3, 4):
        half = (3 - abs(dy)) // 2 + (1 if abs(dy) < 2 else 0)
        for dx in range(-half, half + 1):
            rim = abs(dx) == half or abs(dy) == 3
            colour = tones[0] if rim else tones[3] if dx < 0 and dy < 0 else tones[2]
            cell.set(x + dx, y + dy, colour)
    cell.set(x, y, tones[0])
    cell.set(x, y + 1, tones[0])


def profile(rng):
    """How thick the bark is along a side: plates of a few pixels, each a little thicker or thinner."""
    depths = []
    while len(depths) < CELL:
        depths += [rng.choice((3, 4, 4, 5))] * rng.randint(3, 6)
    return depths[:CELL]


def band(side, depth, along, thickness):
    """The colour at `depth` pixels in from an open side, or None deeper than the bark and the sapwood."""
    lit = side in ("N", "W")
    here = thickness[along]
    seam = along > 0 and thickness[along - 1] != here
    if depth == 0:
        return MOSS[0] if side == "N" else INK
    if depth < here:
        if side == "N":
            return MOSS[3] if depth == 1 else MOSS[2] if depth == 2 else MOSS[1]
        if seam or (depth == 2 and along % 7 == 3):
            return BARK[0]
        return (BARK[3] if lit else BARK[2]) if depth == 1 else BARK[2] if depth == 2 else BARK[1]
    if depth == here:
        return BARK[0]
    return SAPWOOD if depth == here + 1 else None


def distances(x, y):
    return {"N": y, "S": CELL - 1 - y, "W": x, "E": CELL - 1 - x}


def along(side, x, y):
    return x if side in ("N", "S") else y


def edged(cell, sides, rng):
    """Bark round the open sides, rounded where two of them meet."""
    thickness = {side: profile(rng) for side in sides}
    for y in range(CELL):
        for x in range(CELL):
            near = distances(x, y)
            open_sides = sorted((near[side], side) for side in sides)
            if not open_sides:
                continue
            depth, side = open_sides[0]
            if len(open_sides) > 1 and {open_sides[0][1], open_sides[1][1]} not in ({"N", "S"}, {"E", "W"}):
                if depth + open_sides[1][0] < 2:
                    cell.set(x, y, CLEAR)
                    continue
            colour = band(side, depth, along(side, x, y), thickness[side])
            if colour is not None:
                cell.set(x, y, colour)
    return cell


def corner(diagonal):
    """The bark of two neighbours meeting round a corner of air, drawn over the wood."""
    cell = Cell(CLEAR)
    vertical, horizontal = diagonal
    even = [3] * CELL
    for y in range(CELL):
        for x in range(CELL):
            near = distances(x, y)
            down, across = near[vertical], near[horizontal]
            side = vertical if down <= across else horizontal
            colour = band(side, max(down, across), along(side, x, y), even)
            if colour is not None:
                cell.set(x, y, colour)
    return cell


def wood_sheet():
    rng = random.Random(12)
    cells = {index: edged(grain(rng, WOOD), sides, rng) for index, sides in enumerate(SIDES)}
    for index in DEEP:
        cells[index] = grain(rng, WOOD, knots=1 if index % 3 == 0 else 0)
    for index, diagonal in CORNERS.items():
        cells[index] = corner(diagonal)
    write_xpm("MeadowOak", cells, rows=5)


# The heartwood: the dark inside of the hollow, and cells that stand out: a knothole, beetles' tunnels, moss.
def heart_plain(rng):
    return grain(rng, HEART)


def heart_knothole(rng):
    """A hole where a branch rotted away, dark right through."""
    cell = grain(rng, HEART)
    for y in range(4, 12):
        for x in range(4, 12):
            inside = ((x - 7.5) / 3.6) ** 2 + ((y - 7.5) / 3.6) ** 2
            if inside < 1.45:
                cell.set(x, y, INK if inside < 0.8 else HEART[3] if y < 8 else HEART[0])
    return cell


def heart_galleries(rng):
    """The winding tunnels that beetles ate under the bark."""
    cell = grain(rng, HEART)
    x, y = rng.randint(3, 6), 2
    while y < CELL - 2:
        cell.set(x, y, HEART[0])
        x = min(max(x + rng.choice((-1, 0, 1, 1)), 2), CELL - 3)
        y += rng.choice((0, 1, 1))
        if rng.random() < 0.12:
            cell.set(x + 1, y, HEART[0])
    return cell


def heart_mossy(rng):
    cell = heart_plain(rng)
    for _ in range(10):
        x, y = rng.randint(1, CELL - 2), rng.randint(1, CELL - 3)
        cell.set(x, y, MOSS[1])
        cell.set(x, y + 1, MOSS[0])
    return cell


def heart_sheet():
    style = Style(13, HEART, HEART[0], (), 0, 0)
    rng = style.random
    plain = [heart_plain(rng) for _ in range(4)]
    cells = dict(enumerate(plain))
    for index, sides in enumerate(EDGES, start=4):
        cells[index] = worn(plain[index % len(plain)], sides, style)
    for index, extra in enumerate((heart_knothole, heart_galleries, heart_mossy, heart_galleries, heart_mossy),
                                  start=19):
        cells[index] = extra(rng)
    write_xpm("MeadowOakWall", cells)


def main():
    wood_sheet()
    heart_sheet()


if __name__ == "__main__":
    main()
