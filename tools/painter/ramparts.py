"""World 2: a walled town under a storm."""

from buildings import arcade, castle, curtain_wall, house, tower
from layer import WIDTH, Layer
from nature import cloud, mountain, pine, wisps
from palette import EARTH, FIRE, SKY, STONE, hazed, mix

AIR = mix(STONE[4], SKY[2], 0.2)
DUSK = mix(STONE[2], SKY[0], 0.35)
LAMP = mix(FIRE[4], AIR, 0.25)


def sky():
    layer = Layer(1)
    layer.gradient([(30, DUSK), (105, mix(STONE[3], SKY[1], 0.2)), (150, AIR), (185, mix(STONE[5], EARTH[5], 0.3))], 4)
    layer.glow(240, 128, 80, mix(STONE[5], EARTH[5], 0.5), 0.6)
    wisps(layer, 14, 115, 165, AIR, 70)
    return layer


def clouds():
    layer = Layer(2)
    for floor, distance in ((112, 0.5), (88, 0.3), (62, 0.1)):
        tones = [mix(DUSK, AIR, distance + light) for light in (0, 0.09, 0.2)]
        for x in layer.spread(5):
            cloud(layer, x, floor + layer.random.randint(-8, 8), layer.random.randint(90, 150), 34, tones)
    return layer


def keep():
    layer = Layer(3)
    stone = hazed(STONE[1:4], AIR, 0.6)
    for x in layer.spread(6):
        mountain(layer, x, layer.between(138, 162), 1.2, hazed(STONE[2:4], AIR, 0.7))
    castle(layer, 365, 108, 1.05, stone, LAMP, hazed(SKY[:2], AIR, 0.6))
    castle(layer, 70, 146, 0.6, stone, LAMP, hazed(SKY[:2], AIR, 0.6))
    line = layer.wave(190, 6, 2)
    layer.fill_below(line, stone[0])
    for x in layer.spread(80, 1.5):
        pine(layer, x, line(x) + 3, layer.between(9, 17), stone)
    layer.mist(165, 225, AIR)
    return layer


def town():
    layer = Layer(4)
    stone, tiles = hazed(STONE[1:4], AIR, 0.36), hazed([EARTH[0], FIRE[1]], AIR, 0.52)
    arcade(layer, 192, 20, 10, hazed(STONE[1:4], AIR, 0.48))
    for x, top in ((130, 160), (275, 172), (500, 150)):
        tower(layer, x, top, 16, stone, LAMP, tiles, 1.5, tiles[1])
    for x in layer.spread(24, 0.8):
        house(layer, x, layer.between(204, 226), layer.between(16, 26), stone, tiles, LAMP)
    layer.mist(215, 260, stone[2])
    return layer


def walls():
    layer = Layer(6)
    stone = hazed([STONE[1], DUSK, mix(DUSK, STONE[3], 0.4)], AIR, 0.16)
    pennant = mix(FIRE[1], DUSK, 0.4)
    curtain_wall(layer, 238, 5, stone)
    tower(layer, 40, 156, 44, stone, LAMP, flag=pennant)
    tower(layer, 215, 206, 30, stone, LAMP)
    tower(layer, 470, 178, 36, stone, LAMP, hazed([SKY[0], SKY[1]], DUSK, 0.45), flag=pennant)
    for x in range(110, WIDTH, 160):
        layer.polygon([(x, 246), (x + 9, 246), (x + 9, 268), (x + 4, 264), (x, 268)], pennant)
    layer.mist(245, 290, stone[0])
    return layer


LAYERS = {"Sky": sky, "Clouds": clouds, "Keep": keep, "Town": town, "Walls": walls}
