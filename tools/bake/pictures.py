"""Pictures: single ones, families and sheets, each in two densities. See docs/pictures.md."""

import posixpath
from io import BytesIO
from pathlib import Path
from typing import Iterable
from xml.etree.ElementTree import Element

import svg
from job import BakeError, Job
from svg import SVG, Values

# Top folders whose drawings are not pictures by themselves.
NOT_PICTURES = ("parts", "patient")
SCALES = {"": 1, "-hd": 2}


def jobs(assets: Path) -> Iterable[Job]:
    for source in sorted(assets.rglob("*.svg")):
        path = source.relative_to(assets)
        if path.parts[0] not in NOT_PICTURES:
            for name, values in _variants(source):
                stem = posixpath.normpath(posixpath.join("/", path.parent, name))[1:]
                yield _job(assets, source, stem, values)


def _variants(source: Path) -> Iterable[tuple[str, Values]]:
    # Most sources have no table, and parsing them all would slow every build down.
    table = svg.parse(source).find(f"{SVG}variants") if "<variants" in svg.read(source) else None
    if table is None:
        yield source.stem, {}
        return
    for row in [variant.attrib for variant in table] or [{"name": source.stem}]:
        values = {**table.attrib, **row}
        try:
            yield svg.fill("${name}", values), values
        except BakeError as error:
            raise BakeError(f"{source}: {error}") from error


def _job(assets: Path, source: Path, stem: str, values: Values) -> Job:
    # A soft drawing, such as a shadow, would look the same at twice the size, but cost four times
    # the memory: dense screens draw the plain one.
    soft = "<soft" in svg.read(source) and svg.parse(source).find(f"{SVG}soft") is not None
    suffixes = {"": 1} if soft else SCALES
    scales = {f"{stem}{suffix}.png": scale for suffix, scale in suffixes.items()}

    def run(out: Path) -> None:
        sheet = svg.parse(source).find(f"{SVG}sheet")
        for output, scale in scales.items():
            if sheet is None:
                png = svg.render(svg.load(assets, source, values), scale)
            else:
                png = _render_sheet(assets, source, sheet, values, scale)
            (out / output).write_bytes(png)

    return Job(tuple(scales), svg.inputs(assets, source), run)


def _render_sheet(assets: Path, source: Path, sheet: Element, values: Values, scale: int) -> bytes:
    from PIL import Image

    def pixels(element: Element, key: str, least: int = 0) -> int:
        text = svg.fill(element.get(key, ""), values)
        return scale * svg.whole(text, f"{key} of <{element.tag.removeprefix(SVG)}>", least)

    picture = Image.new("RGBA", (pixels(sheet, "width", 1), pixels(sheet, "height", 1)))
    for number, frame in enumerate(sheet, 1):
        drawing = svg.load(assets, source, {**sheet.attrib, **values, **frame.attrib})
        cell = Image.open(BytesIO(svg.render(drawing, scale))).convert("RGBA")
        x, y = pixels(frame, "x"), pixels(frame, "y")
        if x + cell.width > picture.width or y + cell.height > picture.height:
            raise BakeError(f"frame {number} reaches beyond the sheet")
        picture.alpha_composite(cell, (x, y))
    png = BytesIO()
    picture.save(png, "PNG")
    return png.getvalue()
