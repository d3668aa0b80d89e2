"""Dialogs and drop-in popups. The game tints whatever is white here."""

from resources.kit import *

POPUP = "ui/WatchADV_RES"


def plate(width, height, r):
    return rect(0, 0, width, height, "#CFCFCF", r), rect(0, 0, width, height - 6, PAPER, r)


# The rounded top of a card; mirrored, its bottom.
picture(f"{POPUP}/basicBg_001.png", 606, 40, rect(0, 0, 606, 100, PAPER, 32))
picture(f"{POPUP}/title.png", 554, 40, rect(0, 0, 554, 100, PAPER, 32))

picture(f"{POPUP}/stack_videoShut.png", 64, 64, symbols.close(36, 28, 40))
picture(f"{POPUP}/basicButton_001.png", 500, 88, plate(500, 88, 24))
picture(f"{POPUP}/basicBg_002.png", 170, 88, plate(170, 88, 24))
picture(f"{POPUP}/button1.png", 300, 76, plate(300, 76, 22))
picture(f"{POPUP}/FreeButton_001.png", 80, 60, symbols.video(40, 27, 72))
picture(f"{POPUP}/diamondBg_001.png", 250, 60, rect(0, 0, 250, 60, INK, 30))
picture("ui/RateLayer/rateButton001.png", 272, 84, plate(272, 84, 24))

picture(
    "HolidayRes/Christmas/ui/XMS_xmasHat.png", 190, 190,
    path("M34,88C40,40 70,8 112,10C142,12 160,34 166,62L150,66C146,54 140,48 134,46C142,60 148,74 150,90Z", CORAL, r=2),
    path("M134,46C142,60 148,74 150,90H120C130,70 128,52 120,38Z", darker(CORAL)),
    stroke("M56,62C62,44 76,28 94,23", lighter(CORAL), 6),
    ball(162, 70, 17, "#F6F8FF"),
    rect(20, 80, 144, 34, "#D5DBEE", 17),
    rect(20, 78, 144, 30, PAPER, 15),
)  # fmt: skip

# The yes/no dialog shows both of its buttons; the second picture is only their touch area.
picture(
    "image/universal/dialogBg.png", 560, 320,
    rect(0, 0, 560, 320, "#D9DCE8", 32),
    rect(0, 0, 560, 313, PAPER, 32),
    rect(22, 220, 248, 78, "#D9DCE8", 22),
    rect(22, 218, 248, 74, "#EEF0F6", 22),
    rect(290, 220, 248, 78, lighter(SKY, 0.5), 22),
    rect(290, 218, 248, 74, lighter(SKY, 0.76), 22),
)  # fmt: skip
# Tall enough to take a touch on the caption below each button too.
picture("image/universal/dialogButtonBg.png", 280, 200, rect(0, 0, 280, 200, PAPER, 22))

# The exit dialog's buttons, and the frame around its advert.
picture("android_backbutton.png", 180, 84, plate(180, 84, 24))
picture(
    "android_kuang.png", 520, 520,
    rect(14, 14, 492, 492, "none", 28, stroke=PAPER, stroke_width=28),
    rect(26, 26, 468, 468, "none", 16, stroke="#BEBEBE", stroke_width=5),
)  # fmt: skip
