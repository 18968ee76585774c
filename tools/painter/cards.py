"""The small pictures of the worlds on the world selection: a view of the background over a strip of ground."""

import re

from PIL import Image, ImageColor

SIZE = (80, 100)
TILE = 16
GROUND_VARIANTS = (0, 2, 1, 3, 0)  # the first frames of a tile sheet are its open-topped tiles

# For each world, the top-left corner of the view in each layer that the card shows, back to front.
VIEWS = {
    "Meadow": {"Sky": (140, 64), "Mountains": (262, 66), "Hills": (338, 116), "Forest": (200, 152)},
    "Ramparts": {"Sky": (190, 92), "Keep": (316, 80), "Town": (330, 140), "Walls": (400, 146)},
    "Crypt": {"Sky": (290, 110), "Vaults": (280, 82), "Tombs": (305, 138), "Pillars": (340, 170)},
    "Citadel": {"Sky": (384, 56), "Volcanoes": (100, 96), "Spires": (306, 70)},
}
# The set piece that stands in front, and where its middle is.
PIECES = {"Meadow": ("YoungOak", 16), "Ramparts": ("KnightStatue", 17), "Crypt": ("GraveCross", 14),
          "Citadel": ("Gargoyle", 63)}


def _read_xpm(path):
    header, *lines = re.findall(r'"(.*)"', path.read_text())
    width, height, count, _ = map(int, header.split())
    colours = {line[0]: ImageColor.getcolor(line[4:].replace("None", "#00000000"), "RGBA") for line in lines[:count]}
    image = Image.new("RGBA", (width, height))
    image.putdata([colours[pixel] for row in lines[count:] for pixel in row])
    return image


def _read_sprite(sheet, name):
    rect = re.search(rf"\b{name}: {{rect: \[(.*?)\]", sheet.with_suffix(".yaml").read_text())[1]
    x, y, width, height = map(int, rect.split(","))
    return _read_xpm(sheet).crop((x, y, x + width, y + height))


def paint(world, layers, tiles_folder):
    card, ground = Image.new("RGBA", SIZE), SIZE[1] - TILE
    for name, corner in VIEWS[world].items():
        card.alpha_composite(layers[name], source=corner)
    name, middle = PIECES[world]
    piece = _read_sprite(tiles_folder / f"{world}Pieces.xpm", name)
    card.paste(piece, (middle - piece.width // 2, ground - piece.height), piece)
    tiles = _read_xpm(tiles_folder / f"{world}.xpm")
    for place, frame in enumerate(GROUND_VARIANTS):
        card.alpha_composite(tiles, (place * TILE, ground), (frame * TILE, 0, (frame + 1) * TILE, TILE))
    return card
