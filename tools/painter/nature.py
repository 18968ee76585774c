"""Brushes for clouds, rock and plants. `tones` run from dark to light; light falls from the upper left."""

import math

from layer import HEIGHT, WIDTH


def cloud(layer, x, floor, width, height, tones):
    """A heap of puffs with a flat underside."""
    puffs = []
    for _ in range(width * height // 90 + width // 4):
        along = layer.between(-1, 1)
        rise = height * (1 - abs(along)) ** 1.1 * layer.between(0, 1) ** 0.7
        puffs.append((rise, x + along * width / 2, layer.between(2.5, 5) + height * 0.14 * (1 - abs(along))))
    layer.rect(x - width * 0.58, floor - 1, width * 1.16, 1, tones[0])
    for rise, px, radius in sorted(puffs, reverse=True):
        py = floor - rise
        light = rise / height + (x - px) / width * 0.6
        level = 2 if light > 0.3 else 1 if light > 0.02 else 0
        layer.oval(px, py, radius * 1.35, radius, tones[max(0, level - 1)], floor)
        layer.oval(px - 1, py - 1, radius * 1.25, radius * 0.9, tones[level], floor - 1)


def wisps(layer, count, top, bottom, colour, longest=50):
    """Thin level streaks: high cloud, or light on water and lava."""
    for x in layer.spread(count):
        y, length = layer.between(top, bottom), layer.between(longest / 4, longest)
        layer.rect(x, y, length, 1, colour)
        layer.rect(x + length * layer.between(0.2, 0.6), y + 1, length * 0.6, 1, colour)


def crooked(layer, x, y, slope, end=HEIGHT, wander=2):
    """The points of a jagged line going down from (x, y)."""
    points = [(x, y)]
    while y < end:
        step = layer.between(3, 8)
        x, y = x + slope * step + layer.between(-wander, wander), y + step
        points.append((x, y))
    return points


def mountain(layer, x, y, slope, tones, cap=None):
    """A peak with a lit and a shaded face; `cap` holds the two tones of its snow."""
    left, right = crooked(layer, x, y, -slope), crooked(layer, x, y, slope)
    spine = crooked(layer, x, y, 0.1, wander=3.5)
    layer.polygon(left + spine[::-1], tones[1])
    layer.polygon(right + spine[::-1], tones[0])
    if cap:
        for side, tone in ((right, cap[0]), (left, cap[1])):
            (ax, ay), (bx, by) = side[4], spine[5]
            hem = [(ax + (bx - ax) * i / 6, ay + (by - ay) * i / 6 + (-5 if i % 2 else 4)) for i in range(1, 6)]
            layer.polygon(side[:5] + hem + spine[5::-1], tone)
    for start in range(5, len(spine) - 4, 3):
        for side, tone, lean in ((left, tones[0], -0.6), (right, tones[1], 0.6)):
            px, py = side[min(start, len(side) - 1)]
            px += (spine[start][0] - px) * layer.between(0.25, 0.7)
            gully = crooked(layer, px, py, lean * slope, py + 16, 2)
            layer.polygon(gully + [(px + lean * 3, py + 10)], tone)


def foliage(layer, x, y, radius_x, radius_y, tones, leaf=4):
    """A mass of leaves, built of ragged clumps that get lighter towards the upper left."""
    layer.oval(x, y, radius_x, radius_y, tones[0])
    for level, tone in enumerate(tones):
        size = 1 - level * 0.75 / len(tones)
        centre_x, centre_y = x - radius_x * (1 - size) * 0.55, y - radius_y * (1 - size) * 0.95
        for _ in range(round(radius_x * radius_y * size * size * 3.2 / leaf**2) + 3):
            angle, reach = layer.between(0, math.tau), layer.between(0, 1) ** 0.45 * size
            px = centre_x + math.cos(angle) * radius_x * reach
            py = centre_y + math.sin(angle) * radius_y * reach
            radius = leaf * layer.between(0.6, 1)
            layer.oval(px, py, radius, radius * 0.7, tone)
            for tip in (-radius * 0.7, 0, radius * 0.5):
                layer.rect(px + tip, py, 1, radius * 0.7 + layer.between(0, 1.5), tone)


def pine(layer, x, ground, height, tones):
    x, top, tier = round(x), round(ground - height), max(3, round(height / 7))
    for row in range(round(height) + 4):
        flare = row % tier / tier
        half = round(row * 0.24 * (0.62 + 0.5 * flare))
        layer.rect(x - half, top + row, half * 2 + 1, 1, tones[0])
        layer.rect(x - half, top + row, half * (0.4 + 0.7 * flare), 1, tones[1])


def tree(layer, x, ground, height, bark, leaves):
    """A broad-leaved tree with flared roots, boughs and a crown in several masses."""
    girth, top, phase = height * 0.055, ground - height * 0.75, layer.between(0, math.tau)
    crowns = [(side * height * layer.between(0.2, 0.27), height * layer.between(0.06, 0.2)) for side in (-1, 1)]
    for across, down in crowns:
        fork = [(x, top + height * 0.42), (x + across * 0.7, top + down + height * 0.12), (x + across, top + down)]
        layer.line(fork, bark[0], max(2, round(girth * 0.7)))
    for y in range(round(top), round(ground) + 12):
        along = (y - top) / (ground - top)
        half, centre = girth * (0.7 + along * 0.25 + along**8), x + math.sin(along * 4 + phase) * girth * 0.4
        layer.rect(centre - half, y, half * 2, 1, bark[0])
        layer.rect(centre - half, y, half * (0.8 + 0.15 * math.sin(y * 0.3)), 1, bark[1])
        for groove, tone in ((-0.55, bark[0]), (0.3, bark[1])):
            if math.sin(y * 0.2 + groove * 5 + phase) > 0:
                layer.rect(centre + half * groove, y, 1, 1, tone)
    leaf = 3 + height / 70
    foliage(layer, x, top - height * 0.04, height * 0.25, height * 0.17, leaves, leaf)
    for across, down in crowns + [(0, height * 0.1)]:
        foliage(layer, x + across, top + down, height * 0.17, height * 0.1, leaves, leaf)


def rock_teeth(layer, count, base, longest, tones):
    """Stalactites hanging from the row `base`, or stalagmites when `longest` is negative."""
    for x in layer.spread(count, 0.6):
        length = longest * layer.between(0.5, 1) ** 2
        half = 5 + abs(length) * 0.13
        edge = [(half * (1 - i / 6) ** 1.5 + layer.between(0, 1.5) * (i < 6), base + length * i / 6) for i in range(7)]
        left = [(x - across, y) for across, y in edge]
        layer.polygon(left + [(x + across, y) for across, y in edge[::-1]], tones[0])
        layer.polygon(left + [(x - across * 0.3, y) for across, y in edge[-2::-1]], tones[1])


def cave_roof(layer, base, longest, tones):
    rock_teeth(layer, 30, base, longest, tones)
    layer.rect(0, 0, WIDTH, base + 1, tones[0])
    layer.mist(base + longest * 0.4, base, tones[0], steps=1)


def crystals(layer, x, ground, height, tones):
    for lean, size in ((-0.6, 0.6), (0.55, 0.7), (-0.08, 1)):
        foot, tall, half = x + lean * height * 0.3, height * size, height * size * 0.14
        shoulder, tip = (foot + lean * tall * 0.75, ground - tall * 0.75), (foot + lean * tall, ground - tall)
        for side, tone in ((1, tones[0]), (-1, tones[1])):
            flank = [(shoulder[0] + side * half, shoulder[1]), (foot + side * half * 0.7, ground)]
            layer.polygon([tip] + flank + [(foot, ground)], tone)
        layer.line([tip, shoulder], tones[2])
