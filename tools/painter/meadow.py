"""World 1: meadow and old forest on a clear morning."""

from buildings import castle
from layer import Layer
from nature import cloud, foliage, mountain, pine, tree, wisps
from palette import EARTH, FIRE, LEAF, SKY, STONE, WHITE, hazed, mix

AIR = mix(SKY[3], WHITE, 0.35)
FOREST_AIR = mix(SKY[3], LEAF[2], 0.25)


def sky():
    layer = Layer(1)
    layer.gradient([(10, SKY[2]), (100, SKY[3]), (150, AIR), (185, mix(WHITE, FIRE[5], 0.5))], 4)
    layer.glow(205, 84, 62, mix(WHITE, FIRE[5], 0.6), 0.7)
    layer.disc(205, 84, 14, FIRE[5])
    layer.disc(205, 84, 12, WHITE)
    return layer


def clouds():
    layer = Layer(5)
    tones = [mix(SKY[3], WHITE, 0.45), mix(SKY[3], WHITE, 0.75), WHITE]
    wisps(layer, 9, 45, 110, tones[0])
    for x, floor, width, height in ((70, 150, 150, 52), (300, 82, 64, 17), (400, 146, 170, 62), (560, 92, 84, 24),
                                    (130, 60, 44, 11)):
        cloud(layer, x, floor, width, height, tones)
    return layer


def mountains():
    layer = Layer(3)
    for x in layer.spread(7):
        mountain(layer, x, layer.between(128, 146), 1.4, hazed(SKY[1:3], AIR, 0.7))
    for x, y in ((40, 116), (255, 122), (320, 102), (520, 118)):
        mountain(layer, x, y, 1.1, hazed(SKY[1:3], AIR, 0.5), [mix(STONE[5], SKY[3], 0.2), WHITE])
    layer.mist(140, 195, AIR)
    return layer


def hills():
    layer = Layer(8)
    far, near = hazed(LEAF[1:4], AIR, 0.62), hazed(LEAF[1:], AIR, 0.46)
    castle(layer, 400, 146, 0.55, hazed(STONE[3:6], AIR, 0.45), far[0], hazed(FIRE[1:3], AIR, 0.55))
    back = layer.wave(178, 5, 2)
    for x in layer.spread(110, 1.5):
        pine(layer, x, back(x) + 4, layer.between(8, 15), far)
    layer.fill_below(back, far[2])
    front = layer.wave(194, 7, 3)
    for drop, tone in ((0, near[3]), (3, near[2])):
        layer.fill_below(front, tone, drop)
    for x in layer.spread(22, 1):
        foliage(layer, x, front(x) + layer.between(-2, 14), 6, 4, near[:3], 2)
    layer.mist(200, 240, FOREST_AIR)
    return layer


def forest():
    layer = Layer(4)
    leaves = hazed(LEAF[1:4], FOREST_AIR, 0.56)
    line = layer.wave(222, 6, 2)
    for x in layer.spread(20, 1.2):
        pine(layer, x, line(x) + 4, layer.between(28, 52), leaves)
    for x in (90, 135, 350, 545):
        tree(layer, x, 232, layer.between(56, 74), hazed(EARTH[:2], FOREST_AIR, 0.55), leaves)
    layer.fill_below(line, leaves[0], 4)
    for x in layer.spread(26):
        foliage(layer, x, line(x) + layer.between(0, 8), 17, 10, leaves, 3)
    layer.mist(228, 262, leaves[0])
    return layer


def old_trees():
    layer = Layer(12)
    leaves = hazed(LEAF[:3] + [mix(LEAF[2], LEAF[3], 0.5)], FOREST_AIR, 0.36)
    for x, height in ((40, 185), (455, 140)):
        tree(layer, x, 262, height, hazed([STONE[1], EARTH[1]], FOREST_AIR, 0.42), leaves)
    line = layer.wave(258, 5, 3)
    layer.fill_below(line, leaves[0])
    for x in layer.spread(19):
        foliage(layer, x, line(x), 22, 11, leaves[:3])
    layer.mist(262, 290, leaves[0])
    return layer


LAYERS = {"Sky": sky, "Clouds": clouds, "Mountains": mountains, "Hills": hills, "Forest": forest, "OldTrees": old_trees}
