"""What the hill drives share: a gift box, and the pickups with the exhaust and the bursts."""

from resources.kit import *

RED = "#E0393E"


def gift(w, h, body, ribbon):
    return [rect(0, h * 0.25, w, h * 0.75, body, 6), rect(-4, h * 0.12, w + 8, h * 0.2, darker(body, 0.1), 5),
            rect(w / 2 - 7, h * 0.12, 14, h * 0.88, ribbon), ellipse(w / 2 - 12, h * 0.1, 12, 8, ribbon),
            ellipse(w / 2 + 12, h * 0.1, 12, 8, ribbon)]


def pickups(drive, colours):
    """The bobbing gift boxes in `colours` (body and ribbon each), the fuel can in a ring of rays, the star, the
    exhaust's puff and the pickups' bursts, in the folder `drive`."""
    effect = drive + "effect/"
    for k, (body, ribbon) in enumerate(colours, 1):
        name = f"xuejian4_lihe{k}"
        folder = f"{effect}{name}/"
        frame = sheet(f"{folder}{name}0.plist")
        frame(f"{name}_box.png", 96, 96, group(gift(76, 70, body, ribbon)).at(10, 18))
        keyframes(f"{folder}{name}.ExportJson", node("box", f"{name}_box.png"),
                  animation("wobble", 40, {"box": {"rotation": {0: 0, 10: (8, "inOut"), 30: (-8, "inOut"), 40: (0, "inOut")},
                                                   "scale": {0: 1, 20: (1.08, "inOut"), 40: (1, "inOut")}}}, loop=True),
                  sheet=f"{folder}{name}0.plist")
    picture(f"{drive}Car_Gas_bg.png", 100, 100, [wedge(50, 50, 50, a, a + 22, alpha(SUN, 0.45)) for a in range(0, 360, 45)])
    picture(f"{drive}Car_Gas.png", 70, 80, rect(8, 14, 54, 62, RED, 10), rect(16, 4, 22, 14, darker(RED, 0.2), 4),
            rect(42, 6, 14, 10, SLATE, 3), symbols.flame(35, 46, 30, PAPER))
    picture(f"{drive}Car_Star.png", 70, 70, symbols.star(35, 35, 64, SUN))

    # The exhaust and the pickups' bursts.
    picture(f"{drive}puff.png", 32, 32, circle(16, 16, 15, alpha(PAPER, 0.8)))
    picture(f"{effect}spark.png", 24, 24, symbols.sparkle(12, 12, 24, PAPER))
    particles(f"{drive}car_yan.plist", f"{drive}puff.png", count=14, duration=-1, life=(0.5, 0.9), speed=(40, 90),
              angle=(160, 200), size=(10, 18), endSize=(30, 44), colors=["#FFFFFFCC", "#DDE6F200"])
    for name, count in (("car_youtong.plist", 22), ("car_lihe.plist", 18), ("car_lihe2.plist", 12)):
        particles(f"{effect}{name}", f"{effect}spark.png", count=count, life=(0.4, 0.7), speed=(150, 320), size=(14, 26),
                  endSize=4, colors=["#FFFFFF", "#FFFFFF00"], blend="add")


def controls(drive, forward, back, fuel):
    """The tyre, the two pedals (each a name, a slab colour and an arrow colour) and the fuel gauge filled in `fuel`."""
    picture(
        f"{drive}Car_Tyre.png", 54, 54,
        circle(27, 27, 27, INK), circle(27, 27, 15, "#B0B8C4"), circle(27, 27, 6, SLATE),
        [line(*polar(27, 27, 7, a), *polar(27, 27, 14, a), SLATE, 3) for a in range(0, 360, 60)],
    )
    for (name, slab_colour, arrow), symbol in ((forward, symbols.forward), (back, symbols.back)):
        picture(f"{drive}{name}", 170, 170, slab(5, 5, 160, 155, slab_colour, 40, 8), symbol(85, 78, 90, arrow))
    picture(
        f"{drive}Car_Oiltable.png", 250, 40,
        rect(0, 0, 250, 40, alpha(INK, 0.55), 20), rect(60, 8, 174, 25, alpha(PAPER, 0.25), 12),
        symbols.flame(32, 20, 28, fuel),
    )
    picture(f"{drive}Car_Oiltable_2.png", 168, 21, rect(0, 0, 168, 21, fuel, 10),
            rect(4, 3, 160, 6, alpha(PAPER, 0.5), 3))
