"""Prints what the pipeline's checks make of particle and keyframe files, for FormatRulesTest to compare with the engine.

With a package folder: of its files. Without: of two small files in which each value in turn is replaced by odd ones.
"""

import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))

from resources.pipeline import formats
from resources.pipeline.jobs import ResourceError

ODD_VALUES = [
    *(-2e6, -2, -1, -0.5, 0, 1e-60, 0.5, 1, 31, 241, 256, 1001, 2001, 3601, 2e6, float("nan")),
    *(None, True, "", "a", "add", "out", "#123456", "#12345", {}, {"a": {}}),
    *([], [0, 0], [-1, 5], [1, 2e6], [1, 2, 3], [1, 2, 256], ["a"], ["#123456"], [[0, 1]], [[0, "a"]]),
]
KEYFRAMES = {
    "nodes": [{"name": "a"}, {"name": "b", "parent": "a"}],
    "animations": [{"frames": 9, "tracks": {"a": {"x": [[0, 1], [5, 2, "in"]]}}}],
}


def verdict(name, kind, text):
    check = formats.check_particles if kind == "particles" else formats.check_keyframes
    try:
        return {"name": name, "kind": kind, "text": text, "pictures": sorted(set(check(json.loads(text))))}
    except ResourceError:
        return {"name": name, "kind": kind, "text": text}


def package_files(package):
    for ending, kind in ((".plist", "particles"), (".ExportJson", "keyframes"), (".csb", "keyframes")):
        for file in sorted(package.rglob("*" + ending)):
            # A sprite sheet's index, packed (with its texture) or loose (frames only), is no particle file.
            if not {"texture", "frames"} & json.loads(file.read_text()).keys():
                yield str(file.relative_to(package)), kind, file.read_text()


def altered_files():
    animation = ("animations", 0)
    places = [("particles", {}, (key,)) for key in formats.PARTICLES]
    for path, keys in (
        ((), formats.KEYFRAMES),
        (("nodes", 0), formats.NODE),
        (("nodes", 1), formats.NODE),
        (animation, formats.ANIMATION),
        ((*animation, "tracks", "a"), formats.POSE),
        ((*animation, "tracks", "a", "x", 1), range(3)),
    ):
        places += [("keyframes", KEYFRAMES, (*path, key)) for key in keys]
    for kind, original, path in places:
        for value in ODD_VALUES:
            file = holder = json.loads(json.dumps(original))
            for step in path[:-1]:
                holder = holder[step]
            holder[path[-1]] = value
            yield f"{path} = {value!r}", kind, json.dumps(file)


if __name__ == "__main__":
    files = package_files(Path(sys.argv[1])) if len(sys.argv) > 1 else altered_files()
    json.dump([verdict(*file) for file in files], sys.stdout)
