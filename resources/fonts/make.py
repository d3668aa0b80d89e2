"""Debian's fonts under the names that the game asks for, and the licences of all that the package borrows."""

from resources.kit import *

TRUETYPE = "/usr/share/fonts/truetype"
TEX_GYRE = "/usr/share/texmf/fonts/opentype/public/tex-gyre"
REGULAR, BOLD = "LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"
ROUND, CHINESE = "ArialRounded.ttf", "wqy-microhei.ttc"

FILES = {
    REGULAR: f"{TRUETYPE}/liberation/{REGULAR}",
    BOLD: f"{TRUETYPE}/liberation/{BOLD}",
    CHINESE: f"{TRUETYPE}/wqy/{CHINESE}",
    ROUND: f"{TRUETYPE}/quicksand/Quicksand-Bold.ttf",
    "Oduda-Bold.otf": f"{TRUETYPE}/quicksand/Quicksand-Bold.ttf",
    "leelawad.ttf": f"{TRUETYPE}/quicksand/Quicksand-Bold.ttf",
    "texgyreadventor-regular.ttf": f"{TEX_GYRE}/texgyreadventor-regular.otf",
    "texgyreadventor-bold.ttf": f"{TEX_GYRE}/texgyreadventor-bold.otf",
}
SYSTEM_NAMES = {
    "arial": REGULAR,
    "arial-boldmt": BOLD,
    "verdana": REGULAR,
    "comixheavy": ROUND,
    "stheititc-medium": CHINESE,
}

for name, file in FILES.items():
    copy_file(f"fonts/{name}", file)
json_file("fonts/fonts.json", {"default": REGULAR, "fallback": CHINESE, "names": SYSTEM_NAMES})

# White digits that the games tint: numbers on blocks and a ball count, a score, and the values of tiles.
DIGITS = "0123456789"
bitmap_font("image/Mode113Korva/fonts/korva_fonts.fnt", FILES[ROUND], 64, DIGITS + "x")
bitmap_font("ui/WSJ/WSJ_shuzi.fnt", FILES["texgyreadventor-bold.ttf"], 80, DIGITS)
bitmap_font("ziti.fnt", FILES[BOLD], 64, DIGITS)

for package in ("fonts-liberation", "fonts-quicksand", "fonts-texgyre", "fonts-wqy-microhei", "fluid-soundfont-gm"):
    copy_file(f"licences/{package}.txt", f"/usr/share/doc/{package}/copyright")
copy_file("licences/Apache-2.0.txt", "/usr/share/common-licenses/Apache-2.0")
copy_file("licences/GPL-2.txt", "/usr/share/common-licenses/GPL-2")
