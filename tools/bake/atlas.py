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
    """The tallest pictures first, each as near the top as those before it allow."""
    places = {}
    filled = [GAP] * WIDTH  # how far down each column of pixels is taken
    for region, (width, height) in sorted(sizes.items(), key=lambda item: -item[1][1]):
        span = width + GAP
        steps = [x for x in range(GAP, WIDTH - span, 2) if x == GAP or filled[x] != filled[x - 1]]
        y, x = min((max(filled[x:x + span]), x) for x in steps)
        places[region] = x, y, width, height
        filled[x:x + span] = [y + height + GAP] * span
    return places
