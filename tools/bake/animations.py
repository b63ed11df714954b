"""The patient's animations."""

from pathlib import Path


def inputs(_assets: Path) -> tuple[Path, ...]:
    return ()


def bake(_assets: Path, _body: str, _bones: list[dict]) -> dict:
    return {}
