"""World 3: a sunken crypt, lit from its water."""

import math

from buildings import arcade, chain, column, opening, spire
from layer import HEIGHT, WIDTH, Layer
from nature import cave_roof, crystals, rock_teeth, wisps
from palette import INK, LEAF, MAGIC, SKY, STONE, hazed, mix

TEAL = mix(LEAF[2], SKY[2], 0.55)
AIR = mix(TEAL, LEAF[0], 0.5)
GLOOM = mix(MAGIC[0], INK, 0.45)
ROCK = [mix(STONE[1], MAGIC[0], share) for share in (0.2, 0.7)] + [mix(MAGIC[0], STONE[3], 0.35)]


def sky():
    layer = Layer(1)
    layer.gradient([(30, GLOOM), (95, mix(MAGIC[0], SKY[0], 0.6)), (160, AIR), (205, mix(TEAL, AIR, 0.3))], 4)
    layer.glow(330, 175, 110, TEAL, 0.5)
    for x in layer.spread(50):
        layer.rect(x, layer.between(70, 190), 1, 1, TEAL)
    return layer


def vaults():
    layer = Layer(2)
    stone = hazed(ROCK, AIR, 0.66)
    lit = mix(mix(TEAL, SKY[3], 0.3), AIR, 0.3)
    arcade(layer, 84, 10, 12, stone, pointed=True)
    layer.rect(0, 0, WIDTH, 84, stone[1])
    layer.rect(0, 78, WIDTH, 1, stone[2])
    span = WIDTH // 10
    windows = []
    for bay, x in enumerate(range(0, WIDTH, span)):
        if bay % 3 == 0:
            layer.disc(x, 58, 14, stone[2])
            layer.disc(x, 58, 12, stone[0])
            windows.append(("rose", x))
        else:
            tall = bay % 2 * 6
            for side in (-1, 1):
                opening(layer, x + side * 7, 44 - tall, 9, 32 + tall, stone[0], pointed=True)
                windows.append(("lancet", x + side * 7, 47 - tall, 29 + tall))
        if bay in (2, 7):
            chain(layer, (x, 92), (x, 160), 0, stone[0])
            layer.rect(x - 6, 160, 13, 2, stone[0])
    layer.mist(150, 215, mix(TEAL, AIR, 0.5), 0.8)
    layer.mist(125, 30, GLOOM)
    for window in windows:
        glass(layer, window, lit, stone)
    return layer


def glass(layer, window, lit, stone):
    """The water's light through a window, left bright by the gloom round it."""
    if window[0] == "rose":
        x = window[1]
        layer.disc(x, 58, 9, lit)
        for angle in range(0, 180, 45):
            dx, dy = math.cos(math.radians(angle)) * 9, math.sin(math.radians(angle)) * 9
            layer.line([(x - dx, 58 - dy), (x + dx, 58 + dy)], stone[0])
        layer.disc(x, 58, 2, stone[0])
    else:
        _, x, top, height = window
        opening(layer, x, top, 5, height, lit, pointed=True)


def tombs():
    layer = Layer(3)
    stone, shore = hazed(ROCK, AIR, 0.45), 212
    rock_teeth(layer, 22, shore, -46, stone)
    for x, half in ((120, 15), (345, 22), (560, 12)):
        eaves = shore - half * 2
        layer.rect(x - half, eaves, half * 2, half * 2, stone[0])
        spire(layer, x, eaves, half + 4, half * 1.3, stone[1:])
        opening(layer, x, eaves + half * 0.6, half * 0.8, half * 2, mix(MAGIC[2], AIR, 0.45), pointed=True)
        for side in (-1, 1):
            column(layer, x + side * (half - 2), eaves, 4, stone)
    for x in (40, 205, 262, 450):
        column(layer, x, layer.between(140, 180), 11, stone, broken=True)
    layer.rect(0, shore, WIDTH, HEIGHT, mix(TEAL, AIR, 0.45))
    wisps(layer, 50, shore + 1, shore + 22, stone[1], 24)
    wisps(layer, 30, shore, shore + 34, mix(TEAL, SKY[3], 0.25), 18)
    layer.mist(shore, 265, mix(AIR, LEAF[0], 0.6))
    cave_roof(layer, 44, 58, hazed([GLOOM, MAGIC[0]], AIR, 0.12))
    return layer


def pillars():
    layer = Layer(7)
    stone = hazed(ROCK, GLOOM, 0.2)
    chain(layer, (70, 70), (250, 30), 34, stone[1])
    chain(layer, (430, 30), (430, 118), 0, stone[1])
    column(layer, 60, 52, 28, stone)
    column(layer, 500, 52, 28, stone)
    column(layer, 290, 196, 24, stone, broken=True)
    rock_teeth(layer, 20, 262, -40, stone)
    for x in (118, 225, 400, 575):
        crystals(layer, x, 256, layer.between(24, 40), hazed(MAGIC[1:], GLOOM, 0.4))
    line = layer.wave(252, 3, 5)
    layer.fill_below(line, stone[1])
    layer.fill_below(line, stone[0], 2)
    layer.mist(240, 290, mix(GLOOM, INK, 0.4))
    cave_roof(layer, 38, 40, [mix(GLOOM, INK, 0.5), GLOOM])
    for x in (60, 500):
        layer.polygon([(x - 40, 36), (x + 40, 36), (x + 20, 52), (x - 21, 52)], mix(GLOOM, INK, 0.5))
    return layer


LAYERS = {"Sky": sky, "Vaults": vaults, "Tombs": tombs, "Pillars": pillars}
