"""World 4: the citadel over its lava, at night."""

from buildings import arcade, castle, chain, tower
from layer import HEIGHT, WIDTH, Layer
from nature import cloud, crooked, mountain, rock_teeth, wisps
from palette import EARTH, FIRE, INK, MAGIC, STONE, hazed, mix

AIR = mix(FIRE[0], FIRE[1], 0.6)
NIGHT = mix(INK, MAGIC[0], 0.4)
BASALT = [mix(INK, STONE[1], 0.5), STONE[1], mix(STONE[1], MAGIC[1], 0.25)]


def sky():
    layer = Layer(1)
    layer.gradient([(30, NIGHT), (95, MAGIC[0]), (145, mix(FIRE[0], FIRE[1], 0.35)), (190, FIRE[1])], 4)
    for x in layer.spread(90):
        layer.rect(x, layer.between(0, 120), 1, 1, layer.random.choice((MAGIC[1], MAGIC[1], MAGIC[2], EARTH[5])))
    moon = mix(EARTH[5], MAGIC[3], 0.3)
    shade = mix(moon, MAGIC[1], 0.22)
    layer.glow(410, 92, 70, MAGIC[2], 0.4)
    layer.disc(410, 92, 27, shade)
    layer.disc(408, 90, 24, moon)
    for x, y, radius in ((400, 82, 5), (417, 98, 7), (398, 101, 3), (418, 77, 3), (408, 108, 2), (390, 91, 2)):
        layer.disc(x, y, radius, shade)
    return layer


def smoke():
    layer = Layer(2)
    tones = [mix(FIRE[0], MAGIC[0], 0.3), mix(MAGIC[0], NIGHT, 0.3), mix(MAGIC[0], MAGIC[1], 0.25)]
    for x in layer.spread(5):
        cloud(layer, x, layer.random.randint(70, 128), layer.random.randint(70, 130), 15, tones)
    return layer


def volcanoes():
    layer = Layer(5)
    rock = hazed(BASALT[::2], AIR, 0.5)
    for x in layer.spread(8):
        mountain(layer, x, layer.between(150, 168), 1.2, hazed(BASALT[::2], AIR, 0.68))
    for x, y in ((200, 126), (545, 140)):
        for side in (-7, 7):
            mountain(layer, x + side, y, 1.05, rock)
        layer.oval(x, y + 3, 8, 3, FIRE[3])
        layer.glow(x, y + 2, 30, FIRE[2], 0.5, 3)
        for slope in (-0.5, 0.1, 0.6):
            layer.line(crooked(layer, x + slope * 8, y + 4, slope, y + layer.between(35, 70)), FIRE[2])
    layer.mist(170, 225, FIRE[1])
    return layer


def spires():
    layer = Layer(4)
    stone, shore = hazed(BASALT, AIR, 0.28), 232
    roof = hazed([INK, MAGIC[0]], AIR, 0.26)
    arcade(layer, 196, 16, 12, stone, pointed=True)
    castle(layer, 345, 118, 1.25, stone, FIRE[3], roof, 2.3)
    for x, top in ((60, 150), (86, 172), (500, 178)):
        tower(layer, x, top, 14, stone, FIRE[3], roof, 2.4)
    layer.mist(195, 245, AIR, 0.9)
    layer.rect(0, shore, WIDTH, HEIGHT, mix(FIRE[2], FIRE[1], 0.75))
    wisps(layer, 40, shore, shore + 16, FIRE[2], 26)
    wisps(layer, 36, shore + 5, shore + 34, AIR, 30)
    layer.mist(shore + 4, 275, FIRE[0])
    return layer


def crags():
    layer = Layer(9)
    stone = hazed(BASALT, FIRE[0], 0.18)
    chain(layer, (30, 150), (190, 222), 26, stone[1])
    chain(layer, (30, 150), (-70, 196), 22, stone[1])
    tower(layer, 30, 138, 34, stone, FIRE[2], [stone[0], stone[2]], 2)
    tower(layer, 190, 216, 22, stone, FIRE[2])
    tower(layer, 570, 190, 26, stone, FIRE[2])
    rock_teeth(layer, 26, 266, -50, stone[::2])
    layer.fill_below(layer.wave(260, 3, 6), stone[0])
    layer.mist(235, 290, mix(FIRE[0], INK, 0.35))
    return layer


LAYERS = {"Sky": sky, "Smoke": smoke, "Volcanoes": volcanoes, "Spires": spires, "Crags": crags}
