"""Measures the baked sounds as the game will hear them: decoded from their files."""

import itertools
import os
import re
import subprocess
import unittest
from pathlib import Path

import numpy as np

RATE = 44100
BACKGROUNDS = ("bg_music", "pollen_amb", "sea_conveyor_loop", "bee_fly")
LOOPS = BACKGROUNDS + ("spray_loop", "bee_respirator_loop")


def decode(path: Path) -> np.ndarray:
    """A file of another rate or with more channels comes out at the wrong length."""
    raw = subprocess.run(["sox", path, "-t", "f32", "-"], capture_output=True, check=True).stdout
    return np.frombuffer(raw, np.float32).astype(float)


def decibels(amplitude: float) -> float:
    return 20 * np.log10(amplitude + 1e-12)


def loudness(samples: np.ndarray) -> float:
    """Plain RMS of the loudest fifth of a second, in dBFS."""
    stretch = RATE // 5
    energy = np.cumsum(np.pad(samples, (stretch, 0)) ** 2)
    return decibels(np.sqrt((energy[stretch:] - energy[:-stretch]).max() / stretch))


def pitch(samples: np.ndarray) -> float:
    """The median pitch of the loud parts of a voice, by autocorrelation."""
    frames = samples[: len(samples) // 1024 * 1024].reshape(-1, 1024)
    frames = frames[frames.std(axis=1) > frames.std(axis=1).max() / 2]
    likeness = np.fft.irfft(np.abs(np.fft.rfft(frames, 2048)) ** 2)
    shortest, longest = RATE // 700, RATE // 200
    return RATE / np.median(likeness[:, shortest:longest].argmax(axis=1) + shortest)


class OggSounds(unittest.TestCase):
    suffix = ".ogg"

    @classmethod
    def setUpClass(cls):
        folder = Path(os.environ["DOVRANA_RESOURCES"]) / "sfx"
        cls.sounds = {path.stem: decode(path) for path in sorted(folder.rglob(f"*{cls.suffix}"))}
        cls.effects = {name: loudness(sound) for name, sound in cls.sounds.items()
                       if name not in BACKGROUNDS}

    def each(self, check, names=None):
        names = list(self.sounds if names is None else names)
        self.assertTrue(names)
        for name in names:
            with self.subTest(name):
                check(name, self.sounds[name])

    def test_none_is_silent_or_near_clipping(self):
        def check(_, sound):
            self.assertGreater(loudness(sound), -35)
            self.assertLess(decibels(np.abs(sound).max()), -3)
            self.assertLess(abs(sound.mean()), 0.002)

        self.each(check)

    def test_effects_are_about_equally_loud(self):
        loudest = max(self.effects.values())
        self.each(lambda name, _: self.assertGreater(self.effects[name], loudest - 6),
                  self.effects)

    def test_backgrounds_lie_under_the_effects(self):
        usual = np.median(list(self.effects.values()))
        self.each(lambda _, sound: self.assertAlmostEqual(usual - loudness(sound), 10, delta=2),
                  BACKGROUNDS)

    def test_no_two_are_alike(self):
        openings = {name: np.pad(sound[:RATE], (0, RATE))[:RATE]
                    for name, sound in self.sounds.items()}
        openings = {name: sound / np.linalg.norm(sound) for name, sound in openings.items()}
        pairs = itertools.combinations(openings, 2)
        self.assertEqual([(a, b) for a, b in pairs if abs(openings[a] @ openings[b]) > 0.9], [])

    def test_no_click_at_either_end(self):
        self.each(lambda _, sound: self.assertLess(np.abs(sound[[0, -1]]).max(), 0.02))

    def test_loops_have_no_jump_or_hole_at_the_seam(self):
        def check(_, sound):
            near = RATE // 20
            joined = np.concatenate([sound[-near:], sound[:near]])
            kinks = np.abs(np.diff(joined, 3))  # a jump stands out more here than among plain steps
            self.assertLess(kinks[near - 3 : near].max(), 2 * np.percentile(kinks, 99))
            self.assertGreater(min(joined[:near].std(), joined[near:].std()), sound.std() / 8)

        self.each(check, LOOPS)

    def test_the_music_is_long_enough(self):
        self.assertGreater(len(self.sounds["bg_music"]), 45 * RATE)

    def test_a_number_in_a_name_is_the_length_in_thirtieths(self):
        frames = {name: int(found[1]) for name in self.sounds
                  if (found := re.search(r"_([1-9]\d)", name))}

        def check(name, sound):
            self.assertAlmostEqual(len(sound) * 30 / RATE, frames[name], delta=0.1)

        self.each(check, frames)

    def test_the_girl_speaks_higher_than_the_boy(self):
        def check(name, girl):
            self.assertGreater(pitch(girl), pitch(self.sounds[f"b{name[1:]}"]))

        self.each(check, (name for name in self.sounds
                          if name.startswith("g_") and f"b{name[1:]}" in self.sounds))


class CafSounds(OggSounds):
    suffix = ".caf"
