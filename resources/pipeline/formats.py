"""The rules of docs/formats.md for particles and keyframes. Each check returns the pictures that the file names."""

import re

from .jobs import ResourceError

LARGEST_NUMBER = 1e6


def _is_number(value):
    return isinstance(value, (int, float)) and not isinstance(value, bool) and abs(value) <= LARGEST_NUMBER


def _is_list(value, is_item, lengths=range(1, 1 << 20)):
    return isinstance(value, (list, tuple)) and len(value) in lengths and all(map(is_item, value))


def _is_colour(value):
    if isinstance(value, str):
        return bool(re.fullmatch(r"#([0-9a-fA-F]{2}){3,4}", value))
    return _is_list(value, lambda channel: _is_number(channel) and 0 <= channel <= 255, (3, 4))


def _is_life(value):
    ends = [value] if _is_number(value) else value
    return RANGE[1](value) and min(ends) >= 0 and max(ends) >= 0.001


def _between(low, high):
    return f"a number from {low} to {high}", lambda value: _is_number(value) and low <= value <= high


def _one_of(*words):
    return "one of " + ", ".join(words), lambda value: value in words


# A rule is what to tell the author, and its test.
NUMBER = "a number within a million either way", _is_number
POSITIVE = "a number above 0", lambda value: _is_number(value) and value > 0
PAIR = "two numbers", lambda value: _is_list(value, _is_number, (2,))
RANGE = "a number or two", lambda value: _is_number(value) or PAIR[1](value)
TEXT = "a text", lambda value: isinstance(value, str)
FLAG = "true or false", lambda value: isinstance(value, bool)
LIST = "a list", lambda value: isinstance(value, (list, tuple))
TABLE = "a table of names", lambda value: isinstance(value, dict)
COLOUR = '"#rrggbb", "#rrggbbaa" or a list of channels', _is_colour
BLEND = _one_of("normal", "add", "multiply", "screen")
EASING = _one_of("linear", "in", "out", "inOut", "backIn", "backOut", "bounce", "elastic", "step")

PARTICLES = {
    "picture": ("a name or a list of names", lambda value: TEXT[1](value) or _is_list(value, TEXT[1])),
    "sheet": TEXT,
    "count": ("a whole number from 1 to 2000", lambda value: type(value) is int and 1 <= value <= 2000),
    "duration": ("-1 or up to 3600 seconds", lambda value: _is_number(value) and (value == -1 or 0 <= value <= 3600)),
    "warmUp": _between(0, 30),
    "life": ("seconds above 0, or a range of them", _is_life),
    **dict.fromkeys("radius angle speed radial tangential size endSize rotation spin".split(), RANGE),
    **dict.fromkeys(("area", "gravity"), PAIR),
    "drag": _between(0, 1000),
    "aligned": FLAG,
    "colors": ("a list of colours", lambda value: _is_list(value, _is_colour)),
    "endColor": COLOUR,
    **dict.fromkeys(("fadeIn", "fadeOut"), _between(0, 1)),
    "blend": BLEND,
}
KEYFRAMES = {"nodes": LIST, "animations": LIST, "sheet": TEXT, "size": PAIR, "fps": _between(1, 240)}
POSE = {
    "picture": TEXT,
    "at": PAIR,
    **dict.fromkeys(("x", "y", "scaleX", "scaleY", "rotation"), NUMBER),
    "scale": RANGE,
    "opacity": _between(0, 255),
    "color": COLOUR,
    "visible": FLAG,
}
NODE = {
    **POSE,
    **dict.fromkeys(("name", "parent", "text", "font"), TEXT),
    "tag": _between(0, LARGEST_NUMBER),
    "fontSize": _between(1, 1000),
    **dict.fromkeys(("size", "anchor"), PAIR),
    "blend": BLEND,
}
ANIMATION = {"name": TEXT, "frames": POSITIVE, "loop": FLAG, "tracks": TABLE}
MOST_NODES = 1000


def check_particles(system):
    _check_record("the particles", system, PARTICLES)
    pictures = system.get("picture", [])
    return [pictures] if isinstance(pictures, str) else list(pictures)


def check_keyframes(file):
    _check_record("the keyframes", file, KEYFRAMES, required="nodes")
    _require(len(file["nodes"]) <= MOST_NODES, f"there are more than {MOST_NODES} nodes")
    names, pictures = set(), []
    for node in file["nodes"]:
        _check_record("a node", node, NODE)
        _require(node.get("name") not in names, f"two nodes are named {node.get('name')!r}")
        _require("parent" not in node or node["parent"] in names, f"no earlier node is named {node.get('parent')!r}")
        names |= {node.get("name")} - {None, ""}
        pictures += [node["picture"]] if "picture" in node else []
    for animation in file.get("animations", []):
        _check_record("an animation", animation, ANIMATION, required="frames")
        for name, tracks in animation.get("tracks", {}).items():
            _require(name in names, f"a track moves {name!r}, which is no node")
            _check_record(f"the tracks of {name!r}", tracks, dict.fromkeys(POSE, LIST))
            for property_name, keys in tracks.items():
                _check_keys(f"{property_name} of {name!r}", keys, POSE[property_name])
            pictures += [key[1] for key in tracks.get("picture", [])]
    return pictures


def _check_keys(subject, keys, rule):
    _require(keys, f"{subject} has no keys")
    for key in keys:
        _require(LIST[1](key) and len(key) in (2, 3), f"a key of {subject} is not [frame, value, easing]: {key!r}")
        for value, its_rule in zip(key, (NUMBER, rule, EASING)):
            _check_value(f"a key of {subject}", value, its_rule)
    _require(all(a[0] < b[0] for a, b in zip(keys, keys[1:])), f"the keys of {subject} are not in rising order")


def _check_record(subject, record, rules, required=None):
    _check_value(subject, record, TABLE)
    _require(not required or required in record, f"{subject} must have {required}")
    for key, value in record.items():
        _require(key in rules, f"{subject} cannot have {key!r}, only {', '.join(rules)}")
        _check_value(f"{key} of {subject}", value, rules[key])


def _check_value(subject, value, rule):
    wanted, test = rule
    if not test(value):
        raise ResourceError(f"{subject} must be {wanted}, not {value!r}")


def _require(condition, complaint):
    if not condition:
        raise ResourceError(complaint)
