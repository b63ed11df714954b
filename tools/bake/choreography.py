"""Reads the patient's poses, gestures and animations. See docs/patient.md for the language."""

import math
from dataclasses import dataclass, field, replace
from pathlib import Path

from job import BakeError

# A channel is "bone.property" with a number, or a slot's name with an attachment's.
Pose = dict[str, float | str]

PROPERTIES = ("x", "y", "turn", "wide", "tall")
SETTLING = 0.4  # seconds in which every animation comes to its last pose
SWITCH = 0.4  # how far into a move its pictures change; a shut eye's must be ready at once
LONG_LID_MOVE = 18  # a longer one is done early: eyes do not open slowly


def _smooth(t: float) -> float:
    return t * t * (3 - 2 * t)


# How far a move has taken its channels to their values, by the part of its time that has passed.
EASES = {"ease": _smooth, "spring": lambda t: _smooth(t) + 5 * t * t * (1 - t) ** 2}

# How much of its values a move adds to its channels, by that part and the number of beats.
BEATS = {
    "pulse": lambda t, beats: math.sin(math.pi * beats * t) ** 2,
    "hop": lambda t, beats: 4 * (t * beats % 1) * (1 - t * beats % 1),
    "wave": lambda t, beats: (math.sin(2 * math.pi * beats * t)
                              * _smooth(min(1, 4 * beats * min(t, 1 - t)))),
}


@dataclass(frozen=True)
class Move:
    start: float
    end: float
    values: Pose
    kind: str = "ease"
    beats: float = 1
    whole: bool = False  # channels that it does not name go to rest


@dataclass
class Animation:
    duration: float = 1
    first: Pose = field(default_factory=dict)
    last: Pose = field(default_factory=dict)
    moves: list[Move] = field(default_factory=list)
    sounds: list[tuple[float, str, bool]] = field(default_factory=list)  # true: on a free channel

    def pose(self, time: float) -> Pose:
        """Moves ease from wherever the earlier ones have come; the beats are added on top."""
        settling = max(0, self.duration - SETTLING) if self.moves else 0
        pose = dict(self.first)
        for move in [*self.moves, Move(settling, self.duration, self.last, whole=True)]:
            if move.kind in EASES and time >= move.start:
                _ease(pose, move, time)
        for move in self.moves:
            if move.kind in BEATS and move.start < time < move.end:
                part = (time - move.start) / (move.end - move.start)
                amount = BEATS[move.kind](part, move.beats)
                for channel, value in move.values.items():
                    if "." in channel:
                        pose[channel] = pose.get(channel, 0) + value * amount
                    elif amount > 0.5:
                        pose[channel] = value
        return pose

    def mirrored(self) -> "Animation":
        moves = [replace(move, values=_mirrored(move.values)) for move in self.moves]
        return Animation(self.duration, _mirrored(self.first), _mirrored(self.last), moves,
                         self.sounds)


def _ease(pose: Pose, move: Move, time: float) -> None:
    part = 1 if time >= move.end else (time - move.start) / (move.end - move.start)
    amount = EASES[move.kind](part)
    for channel in {*move.values, *(pose if move.whole else ())}:
        if "." in channel:
            value = pose.get(channel, 0)
            way = move.values.get(channel, 0) - value
            opens_or_shuts = channel.startswith("lid_") and abs(way) > LONG_LID_MOVE
            pose[channel] = value + way * (_smooth(min(1, 2.5 * part)) if opens_or_shuts else amount)
        elif channel in move.values and (amount >= SWITCH or channel.startswith("eye_")):
            pose[channel] = move.values[channel]
        elif amount >= SWITCH:
            del pose[channel]


def _mirrored(pose: Pose) -> Pose:
    result = {}
    for channel, value in pose.items():
        name, dot, what = channel.partition(".")
        name = name[:-2] + {"_l": "_r", "_r": "_l"}.get(name[-2:], name[-2:])
        result[name + dot + what] = -value if what in ("x", "turn") else value
    return result


class Script:
    def __init__(self, source: Path, bones: set[str]):
        self.animations: dict[str, Animation] = {}
        self._bones = bones
        self._poses: dict[str, Pose] = {}
        self._gestures: dict[str, Animation] = {}
        self._open = Animation()
        for number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
            try:
                if words := line.partition("#")[0].split():
                    self._read(*words)
            except KeyError as error:
                raise BakeError(f"{source}: line {number}: {error} is not defined") from error
            except (TypeError, ValueError, IndexError) as error:
                raise BakeError(f"{source}: line {number}: {error}") from error

    def _read(self, head: str, name: str, *words: str) -> None:
        if head == "pose":
            self._poses[name] = self._values(words)
        elif head == "gesture":
            self._open = self._gestures[name] = Animation()
        elif head == "mirror":
            self.animations[name] = self.animations[words[0]].mirrored()
        elif head == "animation":
            self._open = self.animations[name] = Animation(
                float(words[0]), self._values(words[1:2]), self._values(words[-1:]))
        else:
            times = [float(time) for time in head.split("-")]
            if not times[0] <= times[-1] <= self._open.duration:
                raise ValueError(f"{head} does not lie within the animation")
            self._add(times[0], times[-1], name, words)

    def _add(self, start: float, end: float, verb: str, words: tuple[str, ...]) -> None:
        moves = self._open.moves
        if verb == "sound":
            self._open.sounds.append((start, words[0], "free" in words[1:]))
        elif verb in self._gestures:
            span = end - start
            moves += [replace(move, start=start + move.start * span, end=start + move.end * span)
                      for move in self._gestures[verb].moves]
        elif verb in BEATS:
            moves.append(Move(start, end, self._values(words[1:]), verb, float(words[0])))
        elif verb == "to":
            moves.append(Move(start, end, self._values(words), whole=True))
        elif verb in EASES:
            moves.append(Move(start, end, self._values(words), verb))
        else:
            moves.append(Move(start, end, self._values((verb, *words))))

    def _values(self, words: tuple[str, ...]) -> Pose:
        pose: Pose = {}
        for word in words:
            channel, is_value, value = word.replace("*", "l").partition("=")
            bone, is_bone, what = channel.partition(".")
            if not is_value:
                named = self._poses[word.strip("~*")]
                one = _mirrored(named) if word.startswith("~") else named
            elif not is_bone:
                one = {channel: value}
            elif bone in self._bones and what in PROPERTIES:
                one = {channel: float(value)}
            else:
                raise ValueError(f"the rig has no {channel}")
            pose |= (_mirrored(one) if "*" in word else {}) | one
        return pose
