"""The dune ride: the ball, its trail, the dust of a hard landing and the help card; the game draws its clouds,
lands and rows of hills itself. All but the card are white, for tinting."""

from resources.kit import *

picture("image/Mode150/ball30.png", 30, 30, ball(15, 15, 14.5, PAPER))
# The trail's picture, shared with the ball fusing, is drawn with the physics board's.

picture("image/Mode150/DuneHit_grain.png", 24, 24, halo(12, 12, 12, PAPER))
particles(
    "image/Mode150/DuneHit.plist", "DuneHit_grain.png",
    count=26, life=(0.3, 0.6), angle=(20, 160), speed=(120, 380), gravity=(0, -700), drag=2,
    size=(16, 34), endSize=4, fadeOut=0.5,
)  # fmt: skip


def help_card(lines, size):
    """The rule in two lines beside a hand that holds the screen down."""
    card = rect(0, 0, 560, 190, alpha(INK, 0.55), 28)
    hand = symbols.hand(92, 100, 120, PAPER)
    press = group(ring(81, 50, 22, alpha(PAPER, 0.8), 4), ring(81, 50, 36, alpha(PAPER, 0.35), 4))
    words = [text(330, 64 + 62 * row, line, size, PAPER) for row, line in enumerate(lines)]
    return card, press, hand, *words


picture("image/Mode150/dune_help_en.png", 560, 190, *help_card(["Hold to dive down the slopes", "Let go to fly over the line"], 27))
picture("image/Mode150/dune_help_cn.png", 560, 190, *help_card(["按住屏幕 顺坡俯冲", "松开飞过白线得分"], 34))
