#!/usr/bin/env python3
"""Paints the backgrounds, world cards, title and the hollow oak's crown into data/Art. Needs Pillow; the same code gives the same pictures."""

from pathlib import Path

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


def save(image, name):
    path = ART / f"{name}.png"
    path.parent.mkdir(parents=True, exist_ok=True)
    image.save(path, optimize=True)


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
