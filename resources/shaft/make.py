"""The falling-ball shaft: the ball and its landing squash, the three bonus balls, the boost's tail, the spikes of
the bar that comes down, the ring in which a bonus is taken, and the fingers that show the two halves to hold.

The ball is 48 wide: the game picks coins up within 0.8 of its width of its top, and a bonus within half its width
plus the bonus's half. The spikes hang from the bar at 0.3 of their size, one 0.3 of their height apart, pointing
down once the game turns them: so the picture points along +x and is 125 high.
"""

from resources.kit import *

from ..mode_frame.art import pointing_hand

BALL = 48
picture("image/Mode100Res/falldown_ball.png", BALL, BALL, ball(BALL / 2, BALL / 2, BALL / 2 - 1, PAPER))

# The three kinds: a boost (a bolt), a freeze (a snowflake) and a blast (a burst).
BONUS = 56
flake = group(*(line(0, -15, 0, 15, PAPER, 4).rotated(degrees) for degrees in (0, 60, 120)))
for name, colour, mark in (
    ("falldown_ball01", ORANGE, path("M4,-16 -8,2H0L-4,16 8,-2H0Z", PAPER)),
    ("falldown_ball03", SKY, flake),
    ("falldown_ball02", VIOLET, burst(0, 0, 16, 7, 8, PAPER)),
):
    picture(f"image/Mode100Res/{name}.png", BONUS, BONUS, ball(BONUS / 2, BONUS / 2, BONUS / 2 - 1, colour),
            mark.at(BONUS / 2, BONUS / 2))

picture("image/Mode100Res/falldown_tail.png", 32, 32, rect(0, 0, 32, 32, linear(alpha(PAPER, 0), PAPER, angle=90)))

picture("image/universal/spike.png", 90, 125, polygon(((0, 0), (90, 62.5), (0, 125)), PAPER, r=4))

# The ring in which a bonus ball is taken, tinted with the bonus's colour; its one movement has no name.
ring_sheet = sheet("action/guangquan/guangquan0.plist", "guangquan0.png")
ring_sheet("guangquan_ring.png", 160, 160, ring(80, 80, 72, PAPER, 10))
ring_sheet("guangquan_glow.png", 160, 160, halo(80, 80, 80, PAPER))
keyframes(
    "action/guangquan/guangquan.ExportJson",
    [node("glow", "guangquan_glow.png", scale=0.2), node("ring", "guangquan_ring.png", scale=0.2)],
    animation("", 24, {
        "glow": {"scale": {0: 0.2, 12: (1.2, "out")}, "opacity": {0: 255, 24: 0}},
        "ring": {"scale": {0: 0.2, 18: (1.5, "out")}, "opacity": {6: 255, 24: 0}},
    }),
    sheet="guangquan0.plist",
)

# The ball's layout: its tag-8 joint, on which the game hangs the ball picture, squashes as it lands.
keyframes(
    "action/qiu/qiu.csb",
    node("shell", None, tag=8),
    animation("land", 14, {"shell": {
        "scaleY": {0: 1, 3: (0.72, "out"), 8: (1.12, "out"), 14: (1, "inOut")},
        "scaleX": {0: 1, 3: (1.2, "out"), 8: (0.92, "out"), 14: (1, "inOut")},
    }}),
)

# Hold either half: a finger on a left arrow, and one on a right arrow.
hint = sheet("image/spriteFrame/helpFingers.plist")
LEFT_ARROW = path("M-34,0 -8,-22V-10H30V10H-8V22Z", alpha(PAPER, 0.9))
for number, arrow in ((1, LEFT_ARROW), (2, LEFT_ARROW.mirrored())):
    hint(
        f"helpFinger_radical{number}_2.png", 160, 170,
        circle(80, 60, 52, alpha(INK, 0.35)), arrow.at(80, 60), pointing_hand(80, 70, 96),
    )
