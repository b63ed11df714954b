"""Lays baked pictures out side by side, for the artist to judge."""

from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

from fonts import REGULAR
from job import BakeError

HD = "-hd.png"
WIDTH = 1540  # two backgrounds
GAP = 16
LABEL_SIZE = 13
LABEL_HEIGHT = 38
# Mid greys, on which white rims and dark outlines both show. The lighter marks a picture's bounds.
GROUND = "#6F7880"
BOUNDS = "#868F97"


def write(out: Path, outputs: list[str], target: Path) -> None:
    pictures = [(Path(output).name.removesuffix(HD), Image.open(out / output).convert("RGBA"))
                for output in outputs if output.endswith(HD)]
    if not pictures:
        raise BakeError(f"{target}: no pictures to show")
    font = ImageFont.truetype(str(REGULAR), LABEL_SIZE)

    places = []
    x = y = right = bottom = GAP
    for name, picture in pictures:
        width = max(picture.width, round(font.getlength(name))) + GAP
        if x > GAP and x + width > WIDTH:
            x, y = GAP, bottom
        places.append((x, y))
        x += width
        right, bottom = max(right, x), max(bottom, y + picture.height + LABEL_HEIGHT + GAP)

    sheet = Image.new("RGBA", (right, bottom), GROUND)
    pen = ImageDraw.Draw(sheet)
    for (name, picture), (x, y) in zip(pictures, places):
        sheet.paste(BOUNDS, (x, y, x + picture.width, y + picture.height))
        sheet.alpha_composite(picture, (x, y))
        label = f"{name}\n{picture.width // 2} × {picture.height // 2}"
        pen.text((x, y + picture.height + 2), label, fill="white", font=font, spacing=2)
    target.parent.mkdir(parents=True, exist_ok=True)
    sheet.convert("RGB").save(target, "PNG")
