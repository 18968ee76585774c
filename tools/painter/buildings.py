"""Brushes for masonry. `tones` are shade, body and light; everything runs down to the foot of the layer."""

import math

from layer import HEIGHT, WIDTH

CLEAR = (0, 0, 0, 0)


def masonry(layer, x, top, width, tones, bottom=HEIGHT):
    """Picks out a few of the stones in a flat wall."""
    for row, y in enumerate(range(round(top), bottom, 4)):
        for left in range(row % 2 * 3, round(width) - 6, 7):
            if layer.random.random() < 0.2:
                layer.rect(x + left, y, 6, layer.random.choice((1, 3)), layer.random.choice((tones[0], tones[2])))


def block(layer, x, top, width, height, tones):
    layer.rect(x, top, width, height, tones[1])
    layer.rect(x, top, max(1, width * 0.14), height, tones[2])
    layer.rect(round(x) + width - round(width * 0.3), top, round(width * 0.3), height, tones[0])


def opening(layer, x, top, width, height, colour, pointed=False):
    """A window or archway centred on x."""
    head = width * (0.9 if pointed else 0.5)
    for row in range(round(height)):
        rise = max(0, 1 - (row + 0.5) / head)
        half = round(width / 2 * (1 - rise**2 if pointed else math.sqrt(1 - rise**2)))
        layer.rect(round(x) - half, round(top) + row, half * 2, 1, colour)


def merlons(layer, x, top, width, size, tones):
    for left in range(0, round(width) - size + 1, size * 2):
        layer.rect(x + left, top - size, size + 1, size, tones[1])
        layer.rect(x + left, top - size, size + 1, 1, tones[2])


def curtain_wall(layer, top, size, tones):
    """A battlemented wall across the whole layer; twice `size` must divide the layer's width."""
    layer.rect(0, top, WIDTH, HEIGHT, tones[1])
    merlons(layer, 0, top, WIDTH, size, tones)
    layer.rect(0, top + size, WIDTH, 1, tones[2])
    layer.rect(0, top + size + 1, WIDTH, 2, tones[0])
    masonry(layer, 0, top + size + 5, WIDTH, tones)


def spire(layer, x, eaves, half, height, tones):
    """A roof with hollow sides."""
    for row in range(round(height)):
        reach = max(1, round(half * ((row + 1) / height) ** 1.35))
        layer.rect(x - reach, eaves - round(height) + row, reach * 2, 1, tones[0])
        layer.rect(x - reach, eaves - round(height) + row, reach * (0.9 if row % 4 else 0.5), 1, tones[1])


def tower(layer, x, top, width, tones, lamp, roof=None, pitch=1.1, flag=None):
    """A round tower with lit windows; battlemented unless it is given the tones of a `roof`."""
    x, top, width = round(x), round(top), round(width / 2) * 2
    left, crown = x - width // 2, max(3, width // 4)
    block(layer, left, top, width, HEIGHT, tones)
    if width > 18:
        masonry(layer, left + 2, top + crown + 6, width - 3, tones)
    block(layer, left - 2, top, width + 4, crown, tones)
    layer.rect(left, top + crown, width, 2, tones[0])
    for corbel in range(0, width, 4):
        layer.rect(left + corbel, top + crown, 2, 3, tones[1])
    pane = 2 if width < 24 else 4
    for y in range(top + crown + 8, top + 110, 14 + width // 2):
        colour = lamp if layer.random.random() < 0.6 else tones[0]
        opening(layer, x + layer.between(-0.2, 0.15) * width, y, pane, pane * 2 + 1, colour)
    peak = top - round(width * pitch) if roof else top
    if roof:
        spire(layer, x, top, width / 2 + 4, top - peak, roof)
    else:
        merlons(layer, left - 2, top, width + 4, max(2, width // 8), tones)
    if flag:
        layer.rect(x, peak - 11, 1, 12, tones[0])
        layer.polygon([(x + 1, peak - 11), (x + 6, peak - 10), (x + 12, peak - 7), (x + 1, peak - 7)], flag)


def castle(layer, x, top, scale, tones, lamp, roof, pitch=1.2):
    """A keep among towers that step down on both sides."""
    block(layer, x - 34 * scale, top + 44 * scale, round(68 * scale), HEIGHT, [tones[0]] * 3)
    merlons(layer, x - 34 * scale, top + 44 * scale, 68 * scale, 2, [tones[0]] * 3)
    for across, down, width in ((11, 14, 9), (0, 0, 15), (-17, 22, 12), (23, 31, 12), (-36, 40, 11), (39, 46, 10)):
        tower(layer, x + across * scale, top + down * scale, width * scale, tones, lamp, roof, pitch,
              flag=None if across else roof[1])


def house(layer, x, eaves, width, tones, roof, lamp):
    layer.rect(x + width * 0.2, eaves - width * 0.65, 3, width, tones[0])
    block(layer, x - width / 2, eaves, round(width), HEIGHT, tones)
    ridge = (x, eaves - width * 0.65)
    layer.polygon([ridge, (x - width / 2 - 2, eaves), (x + width / 2 + 2, eaves)], roof[0])
    layer.polygon([ridge, (x - width / 2 - 2, eaves), (x - 2, eaves)], roof[1])
    for across in (-0.3, 0.1):
        layer.rect(x + width * across, eaves + 4, 2, 3, layer.random.choice((lamp, tones[0])))


def arcade(layer, top, bays, pier, tones, pointed=False):
    """A row of open arches across the layer. It cuts holes, so it is drawn first."""
    span = WIDTH // bays
    layer.rect(0, top, WIDTH, HEIGHT, tones[1])
    masonry(layer, 0, top + 4, WIDTH, tones)
    layer.rect(0, top, WIDTH, 1, tones[2])
    layer.rect(0, top + 3, WIDTH, 1, tones[0])
    for x in range(0, WIDTH, span):
        gap = span - pier
        for grow, shift, colour in ((6, 0, tones[2]), (0, 0, tones[0]), (-4, 2, CLEAR)):
            opening(layer, x + shift, top + 11 - grow / 2, gap + grow, HEIGHT, colour, pointed)
        block(layer, x + gap / 2 - 2, top + 11 + gap * (0.9 if pointed else 0.5), pier + 6, 4, tones)


def column(layer, x, top, width, tones, broken=False):
    """A fluted column, with a capital or snapped off."""
    left = round(x - width / 2)
    for across in range(width):
        share = across / width
        tone = tones[2] if share < 0.25 else tones[1] if share < 0.7 else tones[0]
        snap = share * 10 + layer.between(0, 3) if broken else 0
        layer.rect(left + across, top + snap, 1, HEIGHT, tones[0] if across % 4 == 3 else tone)
    for y in range(round(top) + 34, HEIGHT, 38):
        layer.rect(left, y, width, 1, tones[0])
    if not broken:
        for step, grow in enumerate((5, 3, 1)):
            block(layer, left - grow, top + step * 4, width + grow * 2, 3, tones)
            layer.rect(left - grow + 1, top + step * 4 + 3, width + grow * 2 - 2, 1, tones[0])


def chain(layer, start, end, sag, colour):
    """Links hanging between two points."""
    links = round(math.dist(start, end) / 3)
    for link in range(links + 1):
        along = link / links
        x = start[0] + (end[0] - start[0]) * along
        y = start[1] + (end[1] - start[1]) * along + sag * 4 * along * (1 - along)
        size = 2 + link % 2 * 2
        layer.rect(round(x) - size // 2, round(y) - 1, size, 3 if sag == 0 else size - link % 2, colour)
