"""Bakes the recipes under assets/sfx with Csound, and the scores they name with FluidSynth."""

import re
import subprocess
import tempfile
import zlib
from functools import partial
from pathlib import Path
from typing import Iterable

import numpy as np

from job import BakeError, Job
from sound_mastering import RATE, master
from sound_recipes import Contour, Recipe, read_recipes

SOUND_FONT = Path("/usr/share/sounds/sf3/FluidR3Mono_GM.sf3")
ENCODINGS = {".ogg": ("-C", "5"), ".caf": ("-e", "signed", "-b", "16")}
ROOM_TAIL = 0.6  # seconds
KNOB = re.compile(r'\b(?:knob|fixed|contour)\("(\w+)"')


def jobs(assets: Path) -> Iterable[Job]:
    folder = assets.resolve() / "sfx"
    orchestra = tuple(sorted(folder.glob("instruments/*.orc")))
    for path in sorted(folder.rglob("*.sounds")):
        for recipe in read_recipes(path):
            stem = (path.parent / recipe.name).relative_to(folder.parent)
            outputs = tuple(f"{stem}{suffix}" for suffix in ENCODINGS)
            score = folder / "scores" / f"{recipe.score}.abc" if recipe.score else None
            inputs = (score, *orchestra) if score else orchestra
            run = partial(_bake, recipe, orchestra, score, outputs)
            yield Job(outputs, inputs, run, repr(recipe))


def _bake(recipe: Recipe, orchestra: tuple[Path, ...], score: Path | None,
          outputs: tuple[str, ...], out: Path) -> None:
    with tempfile.TemporaryDirectory() as name:
        work = Path(name)
        if score:
            _perform(score, work)
        finished = master(_synthesize(recipe, orchestra, work), recipe)
        finished.astype(np.float32).tofile(work / "finished.f32")
        for output in outputs:
            target = out.resolve() / output
            # -R fixes the serial number of the Ogg stream; -D keeps dither out of the silences.
            _run(work, "sox", "-R", "-D", "-r", RATE, "-c", 1, "finished.f32",
                 *ENCODINGS[target.suffix], target)


def _perform(score: Path, work: Path) -> None:
    """Leaves score.wav for the instrument `band` to play."""
    report = _run(work, "abc2midi", score, "-o", "score.mid")
    if re.search("Error|Warning", report):
        raise BakeError(f"{score}: {report}")
    if not SOUND_FONT.exists():  # FluidSynth would quietly take another
        raise BakeError(f"{SOUND_FONT} is missing: install fluidr3mono-gm-soundfont")
    options = f"-n -i -q -R 0 -C 0 -g 1 -r {RATE} -O float -o synth.dynamic-sample-loading=1"
    _run(work, "fluidsynth", *options.split(), "-F", "score.wav", SOUND_FONT, "score.mid")


def _synthesize(recipe: Recipe, orchestra: tuple[Path, ...], work: Path) -> np.ndarray:
    instruments = "\n".join(path.read_text() for path in orchestra)
    knobs = {knob for note in recipe.notes for knob in note.knobs}
    if unknown := knobs - set(KNOB.findall(instruments)):
        raise BakeError(f"{recipe.name}: no instrument has the knob {', '.join(sorted(unknown))}")

    end = max([recipe.length] + [note.start + note.length for note in recipe.notes]) + ROOM_TAIL
    lines = [f"sr = {RATE}", f"seed {zlib.crc32(recipe.name.encode()) // 2 + 1}", instruments]
    lines.append(f'schedule "room", 0, {end}, {recipe.room}')
    for number, note in enumerate(recipe.notes):
        for knob, contour in note.knobs.items():
            lines.append(f'chnset {_table(contour)}, "{number}.{knob}"')
        lines.append(f'schedule "{note.instrument}", {note.start}, {note.length}, {number}')
    (work / "sound.orc").write_text("\n".join(lines) + "\n")
    (work / "sound.sco").write_text(f"f 0 {end}\n")
    try:
        _run(work, *"csound -d -m0 --format=raw -f -o raw.f32 sound.orc sound.sco".split())
    except BakeError as error:
        raise BakeError(f"{recipe.name}: {error}") from error
    return np.fromfile(work / "raw.f32", np.float32).astype(float)


def _table(contour: Contour) -> str:
    points = (f"{place}, gi_{value}" if isinstance(value, str) else f"{place}, {value}"
              for place, value in contour)
    return f"ftgen(0, 0, -{2 * len(contour)}, -2, {', '.join(points)})"


def _run(work: Path, *command: object) -> str:
    try:
        done = subprocess.run([str(word) for word in command], cwd=work, stdin=subprocess.DEVNULL,
                              capture_output=True, text=True)
    except FileNotFoundError as error:
        raise BakeError(f"{command[0]} is not installed: see scripts/packages.txt") from error
    if done.returncode != 0:
        raise BakeError(f"{command[0]} failed:\n{done.stdout}{done.stderr}")
    return done.stdout
