"""Sprite sheets: frames from any number of folders, packed into one texture with a JSON index, or kept loose, each
frame a picture of its own beside the index, for a sheet of which a screen shows only a frame or two."""

import json
from pathlib import PurePosixPath
from typing import NamedTuple

from .jobs import Job, ResourceError
from .png import encode_png

BORDER = 2  # pixels of repeated edge around each frame, so that filtering never reaches a neighbour
WIDTHS = (64, 128, 256, 512, 1024, 2048, 4096)


class Frame(NamedTuple):
    width: int
    height: int
    job: Job


class Sheet:
    def __init__(self, path, origin):
        self.path, self.origin = path, origin
        self.texture = PurePosixPath(path).with_suffix(".png")
        self.frames = {}
        self.loose = False

    def add(self, name, frame):
        if name in self.frames:
            raise ResourceError(f'the frame "{name}" of "{self.path}" is also made by {self.frames[name].job.origin}')
        self.frames[name] = frame

    def outputs(self):
        if self.loose:
            yield from self._loose_outputs()
            return
        size, boxes = self._layout()
        origins = " ".join(sorted({frame.job.origin.rpartition(":")[0] for frame in self.frames.values()}))
        placed = [(self.frames[name].job, x, y) for name, (x, y, _, _) in boxes.items()]
        yield self.path, Job(write_index, self.texture.name, boxes, origin=origins or self.origin)
        yield str(self.texture), Job(compose, size, placed, origin=origins or self.origin)

    def _loose_outputs(self):
        """Each frame in the folder named after the texture, which the index names by its path from the index."""
        folder = self.texture.with_suffix("")
        files = {name: f"{folder.name}/{name}" for name in self.frames}
        origins = " ".join(sorted({frame.job.origin.rpartition(":")[0] for frame in self.frames.values()}))
        yield self.path, Job(write_loose_index, files, origin=origins or self.origin)
        for name, frame in self.frames.items():
            yield str(folder / name), frame.job

    def _layout(self):
        layouts = [self._shelves(width) for width in WIDTHS]
        fitting = [(size, boxes) for size, boxes in layouts if max(size) <= WIDTHS[-1]]
        if not fitting:
            raise ResourceError(f'{self.origin}: the frames of "{self.path}" do not fit {WIDTHS[-1]} pixels square')
        return min(fitting, key=lambda layout: layout[0][0] * layout[0][1])

    def _shelves(self, limit):
        """Fills rows of at most `limit` pixels, tallest frames first."""
        boxes, x, y, right, bottom = {}, 0, 0, 1, 1
        for name, frame in sorted(self.frames.items(), key=lambda item: (-item[1].height, item[0])):
            width, height = frame.width + 2 * BORDER, frame.height + 2 * BORDER
            if x and x + width > limit:
                x, y = 0, bottom
            boxes[name] = [x + BORDER, y + BORDER, frame.width, frame.height]
            x += width
            right, bottom = max(right, x), max(bottom, y + height)
        return (right, bottom), boxes


def write_index(texture, boxes):
    return json.dumps({"texture": texture, "frames": boxes}, sort_keys=True)


def write_loose_index(files):
    return json.dumps({"frames": files}, sort_keys=True)


def compose(size, placed):
    import numpy
    from PIL import Image

    texture = Image.new("RGBA", size)
    for file, x, y in placed:
        pixels = numpy.asarray(Image.open(file).convert("RGBA"))
        bordered = numpy.pad(pixels, ((BORDER, BORDER), (BORDER, BORDER), (0, 0)), mode="edge")
        texture.paste(Image.fromarray(bordered), (x - BORDER, y - BORDER))
    return encode_png(texture)
