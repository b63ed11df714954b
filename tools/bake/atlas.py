"""Packs pictures into one page, in two densities."""

import json
from pathlib import Path

WIDTH = 2048
GAP = 4  # Like every size here it is even, so that the plain page is an exact half.


def write(folder: Path, name: str, pictures: dict) -> None:
    """Writes name.atlas and its page from pictures of the double density, by region name."""
    from PIL import Image

    places = _pack({region: picture.size for region, picture in pictures.items()})
    page = Image.new("RGBA", (WIDTH, GAP + max(y + h for _, y, _, h in places.values())))
    for region, (x, y, _, _) in places.items():
        page.paste(pictures[region], (x, y))
    page.save(folder / f"{name}-hd.png")
    page.reduce(2).save(folder / f"{name}.png")
    regions = {region: [0, *(length // 2 for length in place)] for region, place in places.items()}
    (folder / f"{name}.atlas").write_text(json.dumps({"pages": [f"{name}.png"], "regions": regions}))


def _pack(sizes: dict[str, tuple[int, int]]) -> dict[str, tuple[int, int, int, int]]:
    """Rows, the tallest pictures first."""
    places = {}
    x = y = next_row = GAP
    for region, (width, height) in sorted(sizes.items(), key=lambda item: -item[1][1]):
        if x + width + GAP > WIDTH:
            x, y = GAP, next_row
        places[region] = x, y, width, height
        x += width + GAP
        next_row = max(next_row, y + height + GAP)
    return places
