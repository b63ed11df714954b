"""Runs the jobs that are out of date, and keeps the resource folder free of leftovers."""

import fcntl
import hashlib
import json
import os
import re
import shutil
from concurrent.futures import ThreadPoolExecutor
from contextlib import contextmanager, suppress
from dataclasses import dataclass
from functools import cache
from pathlib import Path
from subprocess import SubprocessError
from tempfile import TemporaryDirectory
from types import ModuleType
from typing import Callable, Iterable, Iterator

from job import BakeError, Job

# Maps each output to the fingerprint of the job that made it. It holds neither paths of this
# machine nor times, so a copy of the resource folder is as good as the original.
STATE_FILE = ".baked.json"
SCRATCH_FOLDER = ".baking"
UNFINISHED = ""

IMPORT = re.compile(r"^\s*(?:from|import) (\w+)", re.MULTILINE)


@dataclass
class Report:
    outputs: list[str]  # all that were asked for
    baked: int  # how many of them were made anew
    errors: list[str]


def bake(kinds: Iterable[ModuleType], assets: Path, out: Path,
         wanted: Callable[[str], bool]) -> Report:
    """Brings up to date every job with a wanted output. A failing job does not stop the others."""
    plan = [(job, kind) for kind in kinds for job in kind.jobs(assets)]
    claimed = _claims(job for job, _ in plan)
    digest = cache(lambda path: hashlib.sha256(path.read_bytes()).hexdigest())
    code = cache(lambda kind: sorted(_code_files(Path(kind.__file__), set())))
    chosen = [(job, _fingerprint(job.recipe, *map(digest, (*job.inputs, *code(kind)))))
              for job, kind in plan if any(map(wanted, job.outputs))]
    report = Report([output for job, _ in chosen for output in job.outputs], 0, [])

    with _exclusive(out):
        state = _read_state(out)
        stale = state.keys() - claimed.keys()
        for output in stale:
            _remove(out, output)
            del state[output]
        due = [(job, fingerprint) for job, fingerprint in chosen
               if not all(state.get(output) == fingerprint and (out / output).is_file()
                          for output in job.outputs)]
        if stale or due:
            _run_all(due, out, state, report)
    return report


def _run_all(due: list[tuple[Job, str]], out: Path, state: dict[str, str], report: Report) -> None:
    # Written first, so that a killed run leaves no output under another version's fingerprint.
    state.update((output, UNFINISHED) for job, _ in due for output in job.outputs)
    _write_state(out, state)
    scratch = out / SCRATCH_FOLDER
    scratch.mkdir(exist_ok=True)
    pool = ThreadPoolExecutor(len(os.sched_getaffinity(0)))
    try:
        running = [pool.submit(_run, job, scratch, out) for job, _ in due]
        for (job, fingerprint), future in zip(due, running):
            try:
                future.result()
            except (BakeError, OSError, SubprocessError) as error:
                report.errors.append(_blame(job, str(error)))
            else:
                state.update(dict.fromkeys(job.outputs, fingerprint))
                report.baked += len(job.outputs)
    finally:
        pool.shutdown(cancel_futures=True)
        shutil.rmtree(scratch)
        _write_state(out, state)
    report.errors = list(dict.fromkeys(report.errors))  # A whole family fails for one reason.


def _run(job: Job, scratch: Path, out: Path) -> None:
    """Lets the job write into a folder of its own, then moves the finished files into place."""
    with TemporaryDirectory(dir=scratch) as name:
        folder = Path(name)
        for output in job.outputs:
            (folder / output).parent.mkdir(parents=True, exist_ok=True)
        job.run(folder)
        for output in job.outputs:
            if not (folder / output).is_file():
                raise BakeError(f"{output} was not written")
        for output in job.outputs:
            (out / output).parent.mkdir(parents=True, exist_ok=True)
            (folder / output).replace(out / output)


def _source(job: Job) -> str:
    return str(job.inputs[0]) if job.inputs else job.outputs[0]


def _blame(job: Job, message: str) -> str:
    return message if message.startswith(_source(job)) else f"{_source(job)}: {message}"


def _claims(jobs: Iterable[Job]) -> dict[str, Job]:
    claimed: dict[str, Job] = {}
    for job in jobs:
        for output in job.outputs:
            if not _is_inside(output):
                raise BakeError(_blame(job, f"{output} lies outside the resource folder"))
            if output in claimed:
                raise BakeError(_blame(job, f"{output} is also made by {_source(claimed[output])}"))
            claimed[output] = job
    return claimed


def _is_inside(output: str) -> bool:
    return not {"", ".", ".."} & set(output.split("/"))


def _fingerprint(*parts: str) -> str:
    return hashlib.sha256("\0".join(parts).encode()).hexdigest()[:24]


def _code_files(module: Path, found: set[Path]) -> set[Path]:
    """The module, and those beside it that it imports, directly or not."""
    if module not in found and module.is_file():
        found.add(module)
        for name in IMPORT.findall(module.read_text(encoding="utf-8")):
            _code_files(module.with_name(f"{name}.py"), found)
    return found


@contextmanager
def _exclusive(out: Path) -> Iterator[None]:
    """Makes a second baker wait: two builds may share one resource folder."""
    out.mkdir(parents=True, exist_ok=True)
    folder = os.open(out, os.O_RDONLY)
    try:
        fcntl.flock(folder, fcntl.LOCK_EX)
        yield
    finally:
        os.close(folder)


def _read_state(out: Path) -> dict[str, str]:
    try:
        state = json.loads((out / STATE_FILE).read_bytes())
        return {output: fingerprint for output, fingerprint in state.items() if _is_inside(output)}
    except (OSError, ValueError, AttributeError):
        return {}  # Everything is baked again.


def _write_state(out: Path, state: dict[str, str]) -> None:
    draft = out / f"{STATE_FILE}.new"
    draft.write_text(json.dumps(state, indent=0, sort_keys=True))
    draft.replace(out / STATE_FILE)


def _remove(out: Path, output: str) -> None:
    (out / output).unlink(missing_ok=True)
    with suppress(OSError):  # Stops at the first folder that still holds something.
        for folder in Path(output).parents[:-1]:
            (out / folder).rmdir()
