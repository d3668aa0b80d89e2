"""What takes the score's place when a level is reached: three stars, and then three crowns."""

from resources.kit import *

FOLDER = "Duskpad2Res/Animation/"
SLOTS = ((-128, 0), (0, 22), (128, 0))
FRAMES = 84
LANDING = 20  # the frame on which the new award hits its slot


def award(level):
    """The earlier awards of this kind are in their slots already; the new one drops in with a flash."""
    kind, newest = ("star", "crown")[level // 3], level % 3
    tracks = {"all": {"opacity": {0: 0, 6: 255, FRAMES - 10: 255, FRAMES: 0}, "scale": {0: 0.7, 10: (1, "backOut")}}}
    for slot in range(3):
        tracks[f"slot{slot}"] = {"picture": {0: f"level_{kind}_slot.png"}}
        tracks[f"award{slot}"] = {"picture": {0: f"level_{kind}.png"}, "opacity": {0: 255 if slot < newest else 0}}
    tracks[f"award{newest}"].update(
        opacity={6: 0, 12: 255},
        scale={6: 2.4, LANDING: (0.85, "in"), LANDING + 12: (1, "backOut")},
        rotation={6: -50, LANDING: (0, "in")},
    )
    tracks["flash"] = {
        "at": {0: SLOTS[newest]},
        "opacity": {LANDING - 1: 0, LANDING: 255, LANDING + 30: (0, "in")},
        "scale": {LANDING: 0.5, LANDING + 30: (1.25, "out")},
        "rotation": {LANDING: 0, LANDING + 30: 30},
    }
    return animation(f"{kind}{newest + 1}", FRAMES, tracks)


def declare():
    for kind, symbol in ("star", symbols.star), ("crown", symbols.crown):
        shape = symbol(64, 64, 100)
        picture(f"{FOLDER}level_{kind}.png", 128, 128, shape.outlined(5))
        picture(f"{FOLDER}level_{kind}_slot.png", 128, 128, shape.tinted(SLATE).outlined(5).faded(0.55))
    rays = around(10, line(120, 10, 120, 42, SUN, 8), 120, 120)
    picture(f"{FOLDER}level_flash.png", 240, 240, halo(120, 120, 110, lighter(SUN, 0.6)), rays)

    slots = [node(f"slot{i}", "level_star_slot.png", at=at) for i, at in enumerate(SLOTS)]
    awards = [node(f"award{i}", "level_star.png", at=at) for i, at in enumerate(SLOTS)]
    everything = node("all", None, node("flash", "level_flash.png", opacity=0), *slots, *awards)
    keyframes(f"{FOLDER}Songpad_dh_dengji.ExportJson", everything, *map(award, range(6)))
