"""The game's palette, each ramp from dark to light, and blends towards the colour of the air."""


def _ramp(colours):
    return [tuple(bytes.fromhex(colour)) for colour in colours.split()]


STONE = _ramp("14101f 262440 3d4160 5b6683 8493a8 b7c4cf f2f3ea")
EARTH = _ramp("3a2230 5e3636 8a5440 b97c52 e0ac78 f7d9ad")
LEAF = _ramp("16363c 215a45 3a8548 6fb04e b8d96a")
SKY = _ramp("23346e 2f5ca6 4a93cf 86c8e6")
FIRE = _ramp("5c1636 a1263c dc4a3a f28a3a fbc84e fff3a0")
MAGIC = _ramp("3c1e5e 6d35a0 b05cd0 f0a0e0")
INK = STONE[0]
WHITE = STONE[-1]


def mix(colour, other, share):
    """`colour` with `share` (0 to 1) of `other` in it."""
    return tuple(round(a + (b - a) * share) for a, b in zip(colour, other))


def hazed(tones, air, distance):
    """A ramp as seen through `distance` (0 to 1) of air."""
    return [mix(tone, air, distance) for tone in tones]
