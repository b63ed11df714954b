"""Data files, which the game reads as they are."""

import json
import shutil
from pathlib import Path
from typing import Iterable

from job import BakeError, Job

PATTERNS = ("*.json", "*.data")


def jobs(assets: Path) -> Iterable[Job]:
    for pattern in PATTERNS:
        for source in sorted(assets.rglob(pattern)):
            yield copy(source, source.relative_to(assets).as_posix())


def copy(source: Path, output: str) -> Job:
    def run(out: Path) -> None:
        if source.suffix == ".json":
            try:
                json.loads(source.read_bytes())
            except ValueError as error:
                raise BakeError(f"not JSON: {error}") from error
        shutil.copyfile(source, out / output)

    return Job((output,), (source,), run)
