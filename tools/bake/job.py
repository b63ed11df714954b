"""The unit of baking."""

from dataclasses import dataclass
from pathlib import Path
from typing import Callable


class BakeError(Exception):
    """A source that cannot be baked. The message says what is wrong with it."""


@dataclass(frozen=True)
class Job:
    """Makes some resources from some sources, and runs again only when one of those changes."""

    outputs: tuple[str, ...]  # relative to the resource folder
    inputs: tuple[Path, ...]  # files whose content decides the outputs
    run: Callable[[Path], None]  # writes the outputs below the given folder; their folders exist
    recipe: str = ""  # anything else that decides the outputs
