"""The patient: a skeleton file and an atlas for each body. See docs/patient.md."""

import json
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from functools import partial
from io import BytesIO
from pathlib import Path
from typing import Iterable, Iterator
from xml.etree.ElementTree import Element, SubElement

import animations
import atlas
import svg
from job import BakeError, Job
from rig import BODIES, SIDES, Box, Rig
from svg import SVG

FOLDER = "images/reception/characters_mesh"
SUFFIXES = (".json", ".atlas", ".png", "-hd.png")
TONED = "tones"  # stands for all the hair skins, each tinting the drawing with its own tone

# The part of the drawings that is rendered, and its pixels to the unit on the double page.
LEFT, TOP, WIDTH, HEIGHT = -100, -370, 200, 380
DENSITY = 2.5
RENDERERS = 4


@dataclass(frozen=True)
class Drawing:
    source: Path
    skin: str
    slot: str
    name: str
    document: Element


def jobs(assets: Path) -> Iterable[Job]:
    rig = assets / "patient/rig.txt"
    if not rig.is_file():
        return
    for body in BODIES:
        sources = sorted([*rig.parent.glob("*.svg"), *rig.parent.glob(f"{body}/*.svg")])
        linked = sorted({file for source in sources for file in svg.inputs(assets, source)})
        yield Job(tuple(f"{FOLDER}/{body}{suffix}" for suffix in SUFFIXES),
                  (rig, *linked, *animations.inputs(assets)),
                  partial(_bake, assets, rig, sources, body))


def _bake(assets: Path, rig_source: Path, sources: list[Path], body: str, out: Path) -> None:
    rig = Rig(rig_source, body)
    drawings = [drawing for source in sources for drawing in _drawings(assets, source, rig)]
    with ThreadPoolExecutor(RENDERERS) as pool:
        rendered = list(pool.map(_render, drawings))

    skins: dict[str, dict] = {"default": {}}
    pictures = {}
    for drawing, (picture, box) in zip(drawings, rendered):
        region = f"{drawing.skin}/{drawing.slot}/{drawing.name}"
        if region in pictures:
            raise BakeError(f"{drawing.source}: {region} is drawn twice")
        pictures[region] = picture
        attachment = {"region": region, **rig.fasten(drawing.slot, box)}
        for skin, tint in _wearers(drawing.skin, rig).items():
            skins.setdefault(skin, {}).setdefault(drawing.slot, {})[drawing.name] = attachment | tint

    bones = rig.bone_table()
    skeleton = {"bones": bones, "slots": rig.slot_table(), "skins": skins,
                "animations": animations.bake(assets, body, bones)}
    (out / FOLDER / f"{body}.json").write_text(json.dumps(skeleton, separators=(",", ":")))
    atlas.write(out / FOLDER, body, pictures)


def _wearers(skin: str, rig: Rig) -> dict[str, dict]:
    if skin != TONED:
        return {skin: {}}
    return {f"hair_{number}": {"color": tone} for number, tone in enumerate(rig.tones, 1)}


def _drawings(assets: Path, source: Path, rig: Rig) -> Iterator[Drawing]:
    root = svg.load(assets, source, {"body": rig.body})
    for element, inherited in _slotted(root, {}):
        if inherited.get("body", rig.body) != rig.body:
            continue
        written = element.get("slot")
        for side in SIDES if "*" in written else "l":
            slot = written.replace("*", side)
            if slot not in rig.slots:
                raise BakeError(f"{source}: the rig has no slot {slot}")
            document = Element(root.tag, width=str(round(WIDTH * DENSITY)),
                               height=str(round(HEIGHT * DENSITY)),
                               viewBox=f"{LEFT} {TOP} {WIDTH} {HEIGHT}")
            document.extend(root.findall(f"{SVG}defs"))
            SubElement(document, f"{SVG}g", inherited,
                       transform=f"scale({SIDES[side]} 1)").append(element)
            yield Drawing(source, inherited.get("skin", "default"), slot,
                          element.get("name", rig.slots[slot].shows or slot), document)


def _slotted(element: Element, inherited: dict[str, str]) -> Iterator[tuple[Element, dict]]:
    """The elements that name a slot, each with the attributes of the groups around it."""
    if "slot" in element.attrib:
        yield element, inherited | {key: element.get(key) for key in ("skin", "body")
                                    if key in element.attrib}
    else:
        for child in element:
            yield from _slotted(child, inherited | element.attrib)


def _render(drawing: Drawing) -> tuple[object, Box]:
    """The picture, trimmed to even pixels with a clear edge, and what it covers."""
    from PIL import Image

    picture = Image.open(BytesIO(svg.render(drawing.document, 1))).convert("RGBA")
    painted = picture.getchannel("A").getbbox()
    if painted is None:
        raise BakeError(f"{drawing.source}: {drawing.slot} of {drawing.skin} is empty")
    left, top = ((edge - 1) // 2 * 2 for edge in painted[:2])
    right, bottom = ((edge + 2) // 2 * 2 for edge in painted[2:])
    box = (LEFT + left / DENSITY, TOP + top / DENSITY, LEFT + right / DENSITY, TOP + bottom / DENSITY)
    return picture.crop((left, top, right, bottom)), box
