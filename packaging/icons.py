"""Draws the desktop's icons, the game's emblem, in the sizes of the hicolor theme: icons.py FOLDER NAME."""

import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))

from resources.logo.art import emblem  # noqa: E402

# Pixels. There is no scalable icon: the emblem's masks and filters are beyond some desktops' SVG renderers.
SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)


def document(size):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">'
        f"{emblem(size)}</svg>"
    )


def main(folder, name):
    for size in SIZES:
        picture = folder / f"{size}x{size}" / "apps" / f"{name}.png"
        picture.parent.mkdir(parents=True, exist_ok=True)
        # Each size is drawn from the shapes at that size rather than shrunk from a large one, so edges stay crisp.
        subprocess.run(["rsvg-convert", "-o", picture], input=document(size).encode(), check=True)


if __name__ == "__main__":
    main(Path(sys.argv[1]), sys.argv[2])
