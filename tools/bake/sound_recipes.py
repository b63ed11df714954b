"""Reads sound recipes into notes. The format is described in docs/sounds.md."""

import random
import re
from dataclasses import dataclass, field
from fractions import Fraction
from pathlib import Path

import numpy as np

from job import BakeError

HEADING = re.compile(r"\[(\w+)\](.*)")
NOTE_NAME = re.compile(r"([A-G])([#b]?)(\d)")
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11, "": 0, "#": 1, "b": -1}

# Pairs of a place in the note, from 0 to 1, and a number or the name of a table in the orchestra.
Contour = list[tuple[float, float | str]]


@dataclass(frozen=True)
class Note:
    start: float
    instrument: str
    length: float
    knobs: dict[str, Contour]


@dataclass
class Recipe:
    name: str
    length: float = 0  # seconds; without it the sound lasts until it has died away
    loop: float = 0  # seconds; what rings on past it comes in again at the start
    level: float = 0  # dB from the common loudness
    room: float = -20  # dB of reverberation
    score: str = ""
    notes: list[Note] = field(default_factory=list)


def read_recipes(path: Path) -> list[Recipe]:
    recipes = []
    for line_number, line in enumerate(path.read_text().splitlines(), 1):
        line = line.partition(";")[0].strip()
        try:
            if heading := HEADING.fullmatch(line):
                recipes.append(_recipe(heading[1], _pairs(heading[2].split())))
                dice = random.Random(heading[1])
            elif line and not recipes:
                raise ValueError("a note before the first [name]")
            elif line:
                recipes[-1].notes += _notes(line, dice)
        except (ValueError, TypeError) as error:
            raise BakeError(f"{path}:{line_number}: {error}") from error
    return recipes


def _pairs(words: list[str]) -> dict[str, str]:
    return dict(word.split("=") for word in words)


def _recipe(name: str, settings: dict[str, str]) -> Recipe:
    score = settings.pop("score", "")
    numbers = {key: float(Fraction(text)) for key, text in settings.items()}
    return Recipe(name, score=score, **numbers)


def _notes(line: str, dice: random.Random) -> list[Note]:
    start, instrument, length, *words = line.split()
    knobs = _pairs(words)
    count = int(knobs.pop("times", start.count("/") + 1))

    def pick(text: str, index: int) -> Contour:
        choices = text.split("/")
        return _contour(choices[index % len(choices)], index / max(count - 1, 1), dice)

    starts = sorted(float(pick(start, index)[0][1]) for index in range(count))
    return [
        Note(at, instrument, float(pick(length, index)[0][1]),
             {key: pick(text, index) for key, text in knobs.items()})
        for index, at in enumerate(starts)
    ]


def _contour(text: str, progress: float, dice: random.Random) -> Contour:
    points = [point.partition("@") for point in text.split(",")]
    values = [_value(value, progress, dice) for value, _, _ in points]
    if len(values) == 1:
        return [(0, values[0]), (1, values[0])]
    pinned = {index: float(place) for index, (_, _, place) in enumerate(points) if place}
    indices, places = zip(*sorted(({0: 0, len(points) - 1: 1} | pinned).items()))
    if any(np.diff(places) <= 0):
        raise ValueError(f"the places of {text} do not rise")
    return list(zip(np.interp(range(len(points)), indices, places).tolist(), values))


def _value(text: str, progress: float, dice: random.Random) -> float | str:
    if text.isalpha():
        return text
    for sign, share in (("~", dice.random), ("..", lambda: progress)):
        if sign in text:
            first, last = map(_number, text.split(sign))
            return first + (last - first) * share()
    return _number(text)


def _number(text: str) -> float:
    if note := NOTE_NAME.fullmatch(text):
        from_a4 = SEMITONES[note[1]] + SEMITONES[note[2]] + 12 * (int(note[3]) - 4) - SEMITONES["A"]
        return 440 * 2 ** (from_a4 / 12)
    return float(text)
