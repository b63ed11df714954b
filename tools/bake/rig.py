"""The patient's bones and slots, and the way a drawing is fastened to them."""

import cmath
import math
from dataclasses import dataclass
from pathlib import Path

from job import BakeError

BODIES = ("boy", "girl")
SIDES = {"l": 1, "r": -1}
FILE_UNITS = 1 / (0.25 * 0.95)  # to a content unit, for a patient in a treatment room
JOINT_BLEND = 20  # the length over which a mesh passes from one bone to the next
FORK_BLEND = 12  # the same across, between a left and a right bone
MESH_CELL = 12

Box = tuple[float, float, float, float]  # left, top, right, bottom


@dataclass(frozen=True)
class Bone:
    parent: str | None
    x: float
    y: float
    turn: float = 0

    def local(self, x: float, y: float) -> tuple[float, float]:
        """A point of the drawings as this bone sees it, in file units with y up."""
        point = complex(x - self.x, self.y - y) * cmath.rect(FILE_UNITS, -math.radians(self.turn))
        return round(point.real, 2), round(point.imag, 2)


@dataclass(frozen=True)
class Slot:
    bones: list[str]
    shows: str | None


class Rig:
    def __init__(self, source: Path, body: str):
        self.body = body
        self.bones: dict[str, Bone] = {}
        self.slots: dict[str, Slot] = {}
        self.tones: list[list[float]] = []
        for number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
            line = f" {line} ".partition(" # ")[0]
            try:
                for side in SIDES if "*" in line else "l":
                    if line.strip():
                        self._read(SIDES[side], *line.replace("*", side).split())
            except (TypeError, ValueError, IndexError) as error:
                raise BakeError(f"{source}: line {number}: {error}") from error

    def bone_table(self) -> list[dict]:
        table = []
        for name, bone in self.bones.items():
            parent = self.bones.get(bone.parent, Bone(None, 0, 0))
            x, y = parent.local(bone.x, bone.y)
            row = {"name": name, "x": x, "y": y, "rotation": bone.turn - parent.turn}
            table.append(row | ({"parent": bone.parent} if bone.parent else {}))
        return table

    def slot_table(self) -> list[dict]:
        return [{"name": name, "bone": slot.bones[0]}
                | ({"attachment": slot.shows} if slot.shows else {})
                for name, slot in self.slots.items()]

    def fasten(self, slot: str, box: Box) -> dict:
        """The geometry of an attachment that covers `box` at rest."""
        bones = self.slots[slot].bones
        return self._mesh(bones, box) if len(bones) > 1 else self._region(self.bones[bones[0]], box)

    def _read(self, mirror: int, kind: str, name: str, *words: str) -> None:
        if kind == "bone":
            parent = None if words[0] == "-" else self._known(words[0])
            self.bones[name] = Bone(parent, mirror * float(words[1]), *map(float, words[2:]))
        elif kind == "slot":
            choices = (words[1] if len(words) > 1 else name).split("|")
            shows = choices[BODIES.index(self.body) % len(choices)]
            bones = [self._known(bone) for bone in words[0].split("+")]
            self.slots[name] = Slot(bones, None if shows == "-" else shows)
        elif kind != "tones":
            raise ValueError(f"{kind} is neither bone, slot nor tones")
        elif name == self.body:
            self.tones = [[round(part / 255, 3) for part in bytes.fromhex(word[1:])]
                          for word in words]

    def _known(self, bone: str) -> str:
        if bone not in self.bones:
            raise ValueError(f"no bone {bone} above this line")
        return bone

    @staticmethod
    def _region(bone: Bone, box: Box) -> dict:
        left, top, right, bottom = box
        x, y = bone.local((left + right) / 2, (top + bottom) / 2)
        return {"x": x, "y": y, "rotation": -bone.turn,
                "width": round((right - left) * FILE_UNITS, 2),
                "height": round((bottom - top) * FILE_UNITS, 2)}

    def _mesh(self, bones: list[str], box: Box) -> dict:
        left, top, right, bottom = box
        columns, rows = (math.ceil(length / MESH_CELL) for length in (right - left, bottom - top))
        uvs, vertices, triangles = [], [], []
        for row in range(rows + 1):
            for column in range(columns + 1):
                u, v = column / columns, row / rows
                if row and column:
                    here = len(vertices)
                    above = here - columns - 1
                    triangles += [above - 1, above, here, above - 1, here, here - 1]
                uvs += [round(u, 4), round(v, 4)]
                vertices.append(self._vertex(bones, left + u * (right - left),
                                             top + v * (bottom - top)))
        return {"uvs": uvs, "triangles": triangles, "vertices": vertices}

    def _vertex(self, bones: list[str], x: float, y: float) -> list[list[float]]:
        """Each bone takes over from its parent past its joint; two siblings take a side each."""
        weights = {bones[0]: 1.0}
        for parent in bones:
            children = [name for name in bones if self.bones[name].parent == parent]
            whole = weights[parent]
            for name in children:
                bone = self.bones[name]
                share = _ramp((y - bone.y) * math.copysign(1, bone.y - self.bones[parent].y),
                              JOINT_BLEND)
                if len(children) > 1:
                    share *= _ramp(x * math.copysign(1, bone.x), FORK_BLEND)
                weights[name] = whole * share
                weights[parent] -= weights[name]
        order = list(self.bones)
        return [[order.index(name), *self.bones[name].local(x, y), round(weight, 4)]
                for name, weight in weights.items() if weight > 1e-4]


def _ramp(distance: float, length: float) -> float:
    return min(1, max(0, 0.5 + distance / length))
