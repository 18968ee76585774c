"""A picture that wraps round sideways, so that whatever is drawn on it repeats without a seam."""

import math
import random

from PIL import Image, ImageDraw

from palette import mix

WIDTH = 640
HEIGHT = 300
DITHER = [[0.125, 0.625], [0.875, 0.375]]
DITHERED_SHARE = 0.4  # of a band; the rest of it is flat


def band(value, x, y):
    """`value` as a whole number, dithered where one band meets the next."""
    return math.floor(value + 0.5 + (DITHER[y % 2][x % 2] - 0.5) * DITHERED_SHARE)


class Layer:
    """Hard-edged shapes on a clear ground, with y pointing down and a random source of its own."""

    def __init__(self, seed=0):
        self.image = Image.new("RGBA", (WIDTH, HEIGHT))
        self.random = random.Random(seed)
        self._draw = ImageDraw.Draw(self.image)

    def between(self, low, high):
        return self.random.uniform(low, high)

    def spread(self, count, jitter=0.4):
        """`count` places along the layer, roughly evenly apart."""
        return [(i + self.between(-jitter, jitter)) * WIDTH / count for i in range(count)]

    def wave(self, level, height, cycles):
        """A rolling line round `level`, as a function of x, that meets itself at the seam."""
        parts = [(cycles * k + k // 2, height / k, self.between(0, math.tau)) for k in (1, 2, 5)]
        return lambda x: level + sum(size * math.sin(x * n * math.tau / WIDTH + at) for n, size, at in parts)

    def polygon(self, points, colour):
        for copy in self._copies(points):
            self._draw.polygon(copy, colour)

    def line(self, points, colour, width=1):
        for copy in self._copies(points):
            self._draw.line(copy, colour, width)

    def rect(self, x, y, width, height, colour):
        x, y, width, height = round(x), round(y), round(width), round(height)
        if width > 0 and height > 0:
            for copy in self._copies([(x, y), (x + width - 1, y + height - 1)]):
                self._draw.rectangle(copy, colour)

    def oval(self, x, y, radius_x, radius_y, colour, floor=HEIGHT):
        """An ellipse, cut off below `floor`."""
        for row in range(math.ceil(y - radius_y), min(math.ceil(y + radius_y), floor)):
            half = round(radius_x * math.sqrt(max(0, 1 - ((row + 0.5 - y) / radius_y) ** 2)))
            self.rect(round(x) - half, row, 2 * half, 1, colour)

    def disc(self, x, y, radius, colour):
        self.oval(x, y, radius, radius, colour)

    def fill_below(self, line, colour, drop=0):
        for x in range(WIDTH):
            self.rect(x, line(x) + drop, 1, HEIGHT, colour)

    def gradient(self, stops, steps=3):
        """Fills the layer with flat bands through `stops`, a list of (y, colour)."""
        self.rect(0, 0, WIDTH, HEIGHT, stops[0][1])
        for (top, upper), (bottom, lower) in zip(stops, stops[1:]):
            self.rect(0, top, WIDTH, HEIGHT, upper)
            self.mist(top, bottom, lower, steps=steps)

    def mist(self, start, end, colour, most=1.0, steps=4):
        """Tints what is drawn: not at all at row `start`, by `most` from row `end` on."""
        self._tint(lambda x, y: (y - start) / (end - start), colour, most, steps)

    def glow(self, x, y, radius, colour, most, steps=4):
        """Tints what is drawn in rings round a light."""
        def strength(column, row):
            across = abs(column - x) % WIDTH
            return 1 - math.hypot(min(across, WIDTH - across), row - y) / radius

        self._tint(strength, colour, most, steps)

    def _tint(self, strength, colour, most, steps):
        pixels = self.image.load()
        for y in range(HEIGHT):
            for x in range(WIDTH):
                level = min(steps, band(strength(x, y) * steps, x, y))
                if level > 0 and pixels[x, y][3]:
                    pixels[x, y] = mix(pixels[x, y], colour, most * level / steps)

    @staticmethod
    def _copies(points):
        return [[(round(x) + shift, round(y)) for x, y in points] for shift in (-WIDTH, 0, WIDTH)]
