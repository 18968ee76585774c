"""The crown of the hollow oak: boughs from the top of its trunk, under masses of leaves lit from the upper left."""

from layer import HEIGHT, WIDTH, Layer
from nature import foliage
from palette import EARTH, LEAF, STONE, mix

BARK = [mix(EARTH[0], STONE[1], 0.3), mix(EARTH[1], STONE[3], 0.25)]
LEAVES = [LEAF[0], LEAF[1], LEAF[2], LEAF[3]]
# Where the boughs end, from the middle of the trunk's top, and how big the mass of leaves on each is.
BOUGHS = [(0, -96, 90, 40), (-150, -60, 62, 32), (-95, -112, 70, 38), (-20, -136, 80, 40), (70, -116, 74, 38),
          (145, -64, 60, 32)]


def paint():
    layer = Layer(21)
    x, ground = WIDTH / 2, HEIGHT - 4
    for end_x, end_y, _, _ in BOUGHS:
        bend = (x + end_x * 0.45, ground + end_y * 0.35)
        for width, tone, shift in ((12, BARK[0], 0), (8, BARK[0], 0), (3, BARK[1], -2)):
            start = (x + end_x * 0.1 + shift, ground)
            layer.line([start, bend, (x + end_x, ground + end_y)], tone, width if tone is BARK[1] else width // 2)
        layer.line([(x + end_x * 0.1 - 6, ground), (x + end_x * 0.1 + 6, ground)], BARK[0], 10)
    for end_x, end_y, radius_x, radius_y in BOUGHS:
        foliage(layer, x + end_x, ground + end_y - radius_y * 0.4, radius_x, radius_y, LEAVES, leaf=5)
    return layer.image.crop(layer.image.getbbox())
