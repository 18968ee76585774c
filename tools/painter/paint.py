#!/usr/bin/env python3
"""Paints the backgrounds, world cards, title and the hollow oak's crown into data/Art. Needs Pillow; the same code gives the same pictures."""

from pathlib import Path

from PIL import Image

import cards
import citadel
import crown
import meadow
import menu
import ramparts
import sunken_crypt
import title

ART = Path(__file__).resolve().parents[2] / "data" / "Art"
PLACES = {"Meadow": meadow, "Ramparts": ramparts, "Crypt": sunken_crypt, "Citadel": citadel, "Menu": menu}


def indexed(image):
    """The same pixels as bytes that index a palette, with one clear entry first: the game reads a layer that way
    at a quarter of the cost of four bytes a pixel. Every pixel is clear or opaque."""
    colours = image.getcolors(256)
    assert colours is not None, "more than 256 colours"
    assert all(rgba[3] in (0, 255) for _, rgba in colours), "a pixel is partly clear"
    palette = [(0, 0, 0)] + sorted({rgba[:3] for _, rgba in colours if rgba[3] == 255})
    assert len(palette) <= 256, "more than 255 colours besides the clear one"
    index = {colour: place for place, colour in enumerate(palette)}
    pixels = bytes(index[rgba[:3]] if rgba[3] == 255 else 0 for rgba in image.getdata())
    picture = Image.frombytes("P", image.size, pixels)
    picture.putpalette([channel for colour in palette for channel in colour])
    return picture


def save(image, name):
    path = ART / f"{name}.png"
    path.parent.mkdir(parents=True, exist_ok=True)
    indexed(image.convert("RGBA")).save(path, optimize=True, bits=8, transparency=0)


def main():
    for place, module in PLACES.items():
        layers = {name: paint().image for name, paint in module.LAYERS.items()}
        for name, image in layers.items():
            save(image, f"Backgrounds/{place}/{name}")
        if place in cards.VIEWS:
            save(cards.paint(place, layers, ART / "Tiles"), f"UI/Card{place}")
    save(title.paint(), "UI/Title")
    save(crown.paint(), "Tiles/MeadowOakCrown")


if __name__ == "__main__":
    main()
