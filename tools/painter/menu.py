"""The main menu: the meadow at sunrise with the citadel far off, composed for a view half as high as a layer."""

from buildings import castle
from layer import Layer
from nature import cloud, foliage, mountain, pine, tree, wisps
from palette import EARTH, FIRE, LEAF, MAGIC, SKY, STONE, WHITE, hazed, mix

DAWN = mix(EARTH[5], FIRE[3], 0.3)
AIR = mix(mix(MAGIC[3], SKY[2], 0.45), DAWN, 0.2)


def sky():
    layer = Layer(1)
    layer.gradient([(55, SKY[0]), (100, SKY[1]), (135, AIR), (160, DAWN), (175, FIRE[4])], 4)
    for x in layer.spread(50):
        layer.rect(x, layer.between(20, 100), 1, 1, layer.random.choice((SKY[2], SKY[3])))
    layer.glow(250, 158, 66, FIRE[5], 0.7)
    layer.disc(250, 158, 15, FIRE[5])
    return layer


def clouds():
    layer = Layer(3)
    wisps(layer, 10, 125, 155, EARTH[5])
    for x in layer.spread(5):
        tones = [mix(AIR, MAGIC[1], 0.15), mix(MAGIC[3], DAWN, 0.5), EARTH[5]]
        cloud(layer, x, layer.random.randint(108, 142), layer.random.randint(44, 90), 17, tones)
    return layer


def mountains():
    layer = Layer(6)
    rock = hazed([SKY[0], mix(MAGIC[1], SKY[2], 0.5)], AIR, 0.5)
    for x, y in ((20, 142), (110, 152), (185, 158), (330, 160), (470, 138), (560, 150)):
        mountain(layer, x, y, 1.4, rock, [mix(AIR, SKY[1], 0.2), WHITE] if y < 145 else None)
    stone = hazed([SKY[0], MAGIC[0], MAGIC[1]], AIR, 0.42)
    castle(layer, 405, 132, 0.6, stone, FIRE[4], hazed(MAGIC[:2], AIR, 0.3), 2.2)
    layer.mist(160, 195, mix(AIR, DAWN, 0.5))
    return layer


def hills():
    layer = Layer(8)
    for level, distance, tallest in ((182, 0.5, 14), (194, 0.32, 26)):
        tones, line = hazed([LEAF[0], mix(LEAF[1], SKY[1], 0.3)], AIR, distance), layer.wave(level, 4, 2)
        for x in layer.spread(1300 // tallest, 1.5):
            pine(layer, x, line(x) + 4, tallest * layer.between(0.55, 1), tones)
        layer.fill_below(line, tones[0])
    return layer


def trees():
    layer = Layer(2)
    leaves = hazed(LEAF[:4], mix(AIR, SKY[0], 0.5), 0.2)
    for x, height in ((120, 92), (165, 60), (490, 78)):
        tree(layer, x, 212, height, hazed(EARTH[:2], STONE[2], 0.3), leaves)
    layer.fill_below(lambda x: 208, leaves[0])
    for x in layer.spread(24):
        foliage(layer, x, layer.between(203, 210), 15, 7, leaves[:3], 3)
    return layer


LAYERS = {"Sky": sky, "Clouds": clouds, "Mountains": mountains, "Hills": hills, "Trees": trees}
