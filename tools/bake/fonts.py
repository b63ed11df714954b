"""The fonts from Debian's packages, their licences, and the bitmap font."""

import json
from pathlib import Path
from typing import Iterable

from copies import copy
from job import Job

SHARE = Path("/usr/share")
DISPLAY = SHARE / "fonts/opentype/cherrybomb/CherryBomb-Regular.otf"
REGULAR = SHARE / "fonts/truetype/open-sans/OpenSans-Regular.ttf"
BOLD = SHARE / "fonts/truetype/open-sans/OpenSans-Bold.ttf"

# By the names under which the game asks for them.
FONTS = {
    "system": REGULAR,
    "system-bold": BOLD,
    "RifficFree-Bold": DISPLAY,
    "FredokaOne-Regular": DISPLAY,
}
LICENCES = {
    "CherryBomb-copyright.txt": SHARE / "doc/fonts-cherrybomb/copyright",
    "OpenSans-copyright.txt": SHARE / "doc/fonts-open-sans/copyright",
    "OpenSans-licence.txt": SHARE / "common-licenses/Apache-2.0",
}
INDEX = "fonts/fonts.json"

BITMAP_SIZE = 64
BITMAP_PICTURE = f"fonts/open_sans_regular_{BITMAP_SIZE}.png"
BITMAP_TABLE = f"fonts/open_sans_regular_{BITMAP_SIZE}.json"
LATIN_1 = (*range(0x20, 0x7F), *range(0xA0, 0x100))
ATLAS_WIDTH = 1024
GLYPH_GAP = 4  # keeps neighbours out of a glyph that is drawn small


def jobs(_assets: Path) -> Iterable[Job]:
    for font in sorted(set(FONTS.values())):
        yield copy(font, f"fonts/{font.name}")
    for name, licence in LICENCES.items():
        yield copy(licence, f"fonts/{name}")
    yield Job((INDEX,), (), _write_index)
    yield Job((BITMAP_PICTURE, BITMAP_TABLE), (REGULAR,), _write_bitmap_font)


def _write_index(out: Path) -> None:
    files = {name: font.name for name, font in FONTS.items()}
    (out / INDEX).write_text(json.dumps(files, indent=2))


def _write_bitmap_font(out: Path) -> None:
    """A glyph's row is x, y, width, height, offset from the pen and the line's top, advance."""
    from PIL import Image, ImageDraw, ImageFont

    # The basic layout shapes nothing, so even the soft hyphen has a glyph.
    font = ImageFont.truetype(str(REGULAR), BITMAP_SIZE, layout_engine=ImageFont.Layout.BASIC)
    coverage = Image.new("L", (ATLAS_WIDTH, ATLAS_WIDTH))
    pen = ImageDraw.Draw(coverage)
    glyphs = {}
    x = y = next_row = GLYPH_GAP
    for code in LATIN_1:
        left, top, right, bottom = font.getbbox(chr(code))
        width, height = right - left, bottom - top
        if x + width + GLYPH_GAP > ATLAS_WIDTH:
            x, y = GLYPH_GAP, next_row
        pen.text((x - left, y - top), chr(code), fill=255, font=font)
        glyphs[code] = [x, y, width, height, left, top, round(font.getlength(chr(code)))]
        x += width + GLYPH_GAP
        next_row = max(next_row, y + height + GLYPH_GAP)

    atlas = Image.new("RGBA", (ATLAS_WIDTH, next_row), "white")
    atlas.putalpha(coverage.crop((0, 0, *atlas.size)))
    atlas.save(out / BITMAP_PICTURE)
    table = {"size": BITMAP_SIZE, "line_height": sum(font.getmetrics()), "glyphs": glyphs}
    (out / BITMAP_TABLE).write_text(json.dumps(table, separators=(",", ":")))
