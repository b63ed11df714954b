"""Loads SVG sources, with their placeholders filled and their links inlined, and renders them."""

import os
import re
import subprocess
from copy import deepcopy
from functools import cache
from pathlib import Path
from typing import Mapping
from xml.etree import ElementTree
from xml.etree.ElementTree import Element

from job import BakeError

SVG = "{http://www.w3.org/2000/svg}"
HREFS = ("href", "{http://www.w3.org/1999/xlink}href")
TABLES = (f"{SVG}variants", f"{SVG}sheet", f"{SVG}soft")
PALETTE = "parts/palette.svg"

PLACEHOLDER = re.compile(r"\$\{([\w-]+)\}")
URL = re.compile(r"""url\(\s*['"]?([^'")\s]+)['"]?\s*\)""")
FILE_NAME = re.compile(r"""["'(]([\w./-]+\.svg)[#"']""")

Values = Mapping[str, str]


@cache
def read(source: Path) -> str:
    try:
        return source.read_text(encoding="utf-8")
    except (OSError, UnicodeError) as error:
        raise BakeError(f"{source}: {error}") from error


def parse(source: Path) -> Element:
    """The source as it is written."""
    try:
        root = ElementTree.fromstring(read(source))
    except ElementTree.ParseError as error:
        raise BakeError(f"{source}: {error}") from error
    if root.tag != f"{SVG}svg":
        raise BakeError(f'{source}: the root must be <svg xmlns="{SVG[1:-1]}">')
    return root


@cache
def inputs(assets: Path, source: Path) -> tuple[Path, ...]:
    """The source, then all files it may borrow from. Found without parsing, which is too slow."""
    found = [source]
    for file in found:
        found += [link for link in _linked_files(assets, file) if link not in found]
    return tuple(found)


def load(assets: Path, source: Path, values: Values | None = None) -> Element:
    """The source as a document that stands alone."""
    return _Linker(assets, source, values or {}).document()


def size(drawing: Element) -> tuple[int, int]:
    """In content units: the width and height, or else those of the view box."""
    box = drawing.get("viewBox", "").replace(",", " ").split()
    width, height = box[2:] if len(box) == 4 else (None, None)
    return (whole(drawing.get("width", width), "the width", least=1),
            whole(drawing.get("height", height), "the height", least=1))


def render(drawing: Element, scale: int) -> bytes:
    """A PNG file with `scale` pixels to the unit."""
    width, height = size(drawing)
    command = ["rsvg-convert", f"--width={width * scale}", f"--height={height * scale}"]
    result = subprocess.run(command, input=ElementTree.tostring(drawing), capture_output=True)
    if result.returncode != 0:
        raise BakeError(result.stderr.decode(errors="replace") or "rsvg-convert failed")
    return result.stdout


def whole(text: str | None, what: str, least: int = 0) -> int:
    if text is None or not text.isdecimal() or int(text) < least:
        raise BakeError(f'{what} must be a whole number from {least} up, not "{text or ""}"')
    return int(text)


def fill(text: str, values: Values, within: tuple[str, ...] = ()) -> str:
    """Replaces the placeholders. A value may hold placeholders itself."""
    def value(match: re.Match) -> str:
        name = match[1]
        if name not in values or name in within:
            raise BakeError(f"{match[0]} has no value")
        return fill(values[name], values, (*within, name))

    return PLACEHOLDER.sub(value, text)


def _locate(assets: Path, origin: Path, name: str) -> Path:
    return Path(os.path.normpath(assets / name[1:] if name[0] == "/" else origin.parent / name))


@cache
def _linked_files(assets: Path, source: Path) -> list[Path]:
    text = read(source)
    names = {f"/{PALETTE}", *(FILE_NAME.findall(text) if ".svg" in text else ())}
    return [file for name in sorted(names) if (file := _locate(assets, source, name)).is_file()]


class _Linker:
    """Copies what a source borrows into the source's own <defs>, under ids that cannot clash."""

    def __init__(self, assets: Path, source: Path, values: Values):
        self.assets = assets
        self.source = source
        self.values = values
        self.defs = Element(f"{SVG}defs")
        self.borrowed: dict[tuple[Path, str], str] = {}
        self.files: dict[Path, tuple[dict[str, Element], Values]] = {}

    def document(self) -> Element:
        root = self._copy(self.source, "")
        root.append(self.defs)
        return root

    def _open(self, file: Path) -> tuple[dict[str, Element], Values]:
        """A file's elements by id, the root under "", and the values for its placeholders."""
        if file not in self.files:
            root = parse(file)
            values = {}
            for table in [child for child in root if child.tag in TABLES]:
                root.remove(table)
                values.update(table.attrib)
            elements = {element.get("id"): element for element in root.iter()}
            self.files[file] = {**elements, "": root}, {**values, **self.values}
        return self.files[file]

    def _copy(self, file: Path, name: str) -> Element:
        elements, values = self._open(file)
        top = deepcopy(elements[name])
        for element in top.iter():
            if element.tag == f"{SVG}feDropShadow":
                raise BakeError(f"{file}: librsvg draws nothing for feDropShadow; use url(#lifted)")
            if file != self.source:
                element.attrib.pop("id", None)  # Whatever is linked to gets a copy of its own.
            element.text = element.text and self._relink(file, fill(element.text, values))
            element.tail = element.tail and fill(element.tail, values)
            for key, written in element.items():
                # A link that the source hands to a part is meant as the source sees it.
                handed = (match := PLACEHOLDER.fullmatch(written)) and match[1] in self.values
                resolve = self._link if key in HREFS else self._relink
                element.set(key, resolve(self.source if handed else file, fill(written, values)))
        if not name:
            top.attrib.setdefault("viewBox", "0 0 {} {}".format(*size(top)))
        return top

    def _relink(self, origin: Path, text: str) -> str:
        return URL.sub(lambda match: f"url({self._link(origin, match[1])})", text)

    def _link(self, origin: Path, link: str) -> str:
        """What a link written in `origin` becomes in the finished document."""
        path, _, name = link.partition("#")
        file = _locate(self.assets, origin, path) if path else origin
        if not path and name not in self._open(file)[0]:
            file = self.assets / PALETTE
        if file not in inputs(self.assets, self.source) or name not in self._open(file)[0]:
            raise BakeError(f"{origin}: the link {link} leads nowhere")
        if file == self.source:
            return f"#{name}"
        if (file, name) not in self.borrowed:
            self.borrowed[file, name] = new_id = f"borrowed.{len(self.borrowed)}"
            element = self._copy(file, name)
            element.set("id", new_id)
            self.defs.append(element)
        return f"#{self.borrowed[file, name]}"
