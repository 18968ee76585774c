"""The game's name in bevelled gold over a sword."""

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from palette import EARTH, FIRE, INK, SKY, STONE, WHITE

SIZE = (280, 78)
DEPTH = 4
BLADE_Y = 61

# A letter is its outline and then its holes, as "x,y" corners on a grid 34 high.
LETTERS = {
    "T": ["-2,-7 2,-5 32,-5 36,-7 35,8 31,8 28,3 22,3 22,29 26,32 26,34 8,34 8,32 12,29 12,3 6,3 3,8 -1,8"],
    "A": ["9,0 20,0 28,30 31,32 31,34 17,34 17,32 19,30 18,26 10,26 9,30 11,32 11,34 -1,34 -1,32 2,30 11,3",
          "14,10 17,20 11,20"],
    "R": ["0,0 19,0 24,2 27,7 27,13 25,17 21,19 27,30 31,32 31,34 20,34 14,21 11,21 11,30 14,32 14,34 0,34 0,32 3,30 "
          "3,4 0,2", "11,5 16,5 19,8 19,12 16,15 11,15"],
    "V": ["-1,0 13,0 13,2 11,4 16,21 21,4 19,2 19,0 31,0 31,2 28,4 18,34 13,34 2,4 -1,2"],
    "O": ["10,0 19,0 25,3 28,8 29,13 29,21 28,26 25,31 19,34 10,34 4,31 1,26 0,21 0,13 1,8 4,3",
          "13,6 16,6 19,9 20,14 20,20 19,25 16,28 13,28 10,25 9,20 9,14 10,9"],
    "C": ["10,0 18,0 22,2 26,0 26,12 23,12 20,7 17,6 13,6 10,9 9,14 9,20 10,25 14,28 19,28 24,23 27,26 24,31 19,34 "
          "10,34 4,31 1,26 0,21 0,13 1,8 4,3"],
    "K": ["0,-5 15,-5 15,-3 12,-1 12,11 22,-1 20,-3 20,-5 35,-5 35,-3 31,-1 20,12 32,30 38,32 38,34 24,34 14,19 12,21 "
          "12,30 15,32 15,34 0,34 0,32 3,30 3,-1 0,-3"],
}
LETTER_LEFTS = (21, 52, 86, 119, 152, 186, 218)
LETTER_TOP = 12
GOLD = [(0, FIRE[5]), (19, FIRE[4]), (31, FIRE[3]), (42, FIRE[2])]


def _mask(shapes, left=0, top=0):
    """The first of `shapes` with the others cut out of it."""
    mask = Image.new("L", SIZE)
    for index, shape in enumerate(shapes):
        corners = [[int(number) for number in corner.split(",")] for corner in shape.split()]
        ImageDraw.Draw(mask).polygon([(left + x, top + y) for x, y in corners], 0 if index else 255)
    return mask


def _edge(mask, across, down):
    """The rim of `mask` that faces away from the given direction."""
    return ImageChops.subtract(mask, ImageChops.offset(mask, across, down))


def _outline(image):
    framed = Image.new("RGBA", SIZE)
    framed.paste(INK, mask=image.getchannel("A").filter(ImageFilter.MaxFilter(3)))
    return Image.alpha_composite(framed, image)


def _sword():
    image = Image.new("RGBA", SIZE)
    grip = "14,-3 44,-3 44,3 14,3"
    guard = "41,-11 47,-10 51,-7 51,-4 56,0 51,4 51,7 47,10 41,11 45,6 43,0 45,-6"
    for shape, tones in (("48,-5 250,-5 274,0 48,0", (STONE[5], STONE[5], WHITE)),
                         ("48,1 272,1 250,5 48,5", (STONE[3], STONE[4], STONE[4])),
                         ("56,-1 205,-1 212,0 205,1 56,1", (WHITE, STONE[3], STONE[2])),
                         (grip, EARTH[1:4]), (guard, FIRE[3:]), ("5,0 9,-5 14,-5 18,0 14,5 9,5", FIRE[3:]),
                         ("9,0 11,-2 12,-2 14,0 12,2 11,2", SKY[1:]), ("46,0 49,-3 52,0 49,3", SKY[1:])):
        mask = _mask([shape], 0, BLADE_Y)
        for tone, part in ((tones[1], mask), (tones[0], _edge(mask, 0, -1)), (tones[2], _edge(mask, 0, 1))):
            image.paste(tone, mask=part)
    for x in range(21, 42, 4):
        ImageDraw.Draw(image).line([(x + 2, BLADE_Y - 3), (x - 1, BLADE_Y + 3)], EARTH[0])
    return _outline(image)


def _letter(mask):
    image, face = Image.new("RGBA", SIZE), Image.new("RGBA", SIZE)
    for down in range(DEPTH, 0, -1):
        image.paste(FIRE[0] if down > 2 else FIRE[1], mask=ImageChops.offset(mask, 0, down))
    for top, tone in GOLD:
        face.paste(tone, (0, top + 1, *SIZE))
        ImageDraw.Draw(face).point([(x, top) for x in range(0, SIZE[0], 2)], tone)
    image.paste(face, mask=mask)
    for tone, across, down in ((FIRE[2], -1, 0), (FIRE[3], 0, -1), (FIRE[5], 1, 0), (WHITE, 0, 1)):
        image.paste(tone, mask=_edge(mask, across, down))
    return _outline(image)


def paint():
    image = Image.new("RGBA", SIZE)
    for shapes, left in zip(LETTERS.values(), LETTER_LEFTS):
        image.alpha_composite(_letter(_mask(shapes, left, LETTER_TOP)))
    image.alpha_composite(_sword())
    return _outline(image)
