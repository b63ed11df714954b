"""Turns a raw rendering into a finished sound: its length, its ends and its level."""

import numpy as np

from job import BakeError
from sound_recipes import Recipe

RATE = 44100
LOUDNESS = -18  # dBFS over the loudest stretch
STRETCH = int(0.2 * RATE)  # about as long as the ear adds sound up
CEILING = -4  # dBFS; leaves room for the overshoot of the Vorbis encoder
INAUDIBLE = -46  # dB under the peak
LEAD_IN = int(0.004 * RATE)  # silence, where the encoder's echo ahead of a sharp attack dies away
FADE_OUT = int(0.03 * RATE)
SEAM_SEARCH = int(0.004 * RATE)


def master(samples: np.ndarray, recipe: Recipe) -> np.ndarray:
    if not np.isfinite(samples).all() or not samples.any():
        raise BakeError(f"{recipe.name} is silent or its filters have blown up")
    if recipe.loop:
        samples = _looped(samples, round(recipe.loop * RATE))
    else:
        samples = np.pad(samples, (LEAD_IN, 0))
        samples = _faded(samples[: round(recipe.length * RATE) or _audible_length(samples)])
    wanted = _ratio(LOUDNESS + recipe.level) / _loudness(samples)
    return samples * min(wanted, _ratio(CEILING) / np.abs(samples).max())


def _ratio(decibels: float) -> float:
    return 10 ** (decibels / 20)


def _audible_length(samples: np.ndarray) -> int:
    return np.flatnonzero(np.abs(samples) > np.abs(samples).max() * _ratio(INAUDIBLE))[-1]


def _faded(samples: np.ndarray) -> np.ndarray:
    ramp = (np.arange(len(samples))[::-1] / FADE_OUT).clip(max=1)
    return samples * np.sin(ramp * np.pi / 2) ** 2


def _looped(samples: np.ndarray, period: int) -> np.ndarray:
    """Winds the sound round a circle, and cuts that at a calm place so that it starts cleanly."""
    circle = np.pad(samples, (0, -len(samples) % period)).reshape(-1, period).sum(axis=0)
    ending = np.abs(circle[-SEAM_SEARCH:])
    calmest = np.argmin(ending[:-1] + ending[1:]) + 1
    return np.roll(circle, SEAM_SEARCH - calmest)


def _loudness(samples: np.ndarray) -> float:
    """RMS of the loudest stretch, weighted like the ear: less for rumble, more for treble."""
    size = 1 << (len(samples) + STRETCH).bit_length()
    squared = np.fft.rfftfreq(size, 1 / RATE) ** 2
    weights = squared / (squared + 40**2) * np.sqrt(1 + 0.6 * squared / (squared + 1700**2))
    energy = np.cumsum(np.fft.irfft(np.fft.rfft(samples, size) * weights) ** 2)
    energy = np.pad(energy, (STRETCH, 0))
    return np.sqrt((energy[STRETCH:] - energy[:-STRETCH]).max() / STRETCH)
