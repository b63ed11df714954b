"""The patient's animations, as the curves of a skeleton file. See docs/patient.md."""

import cmath
import math
from pathlib import Path

from choreography import Animation, Pose, Script
from rig import FILE_UNITS

SAMPLES = 60  # a second
SHUT = 32  # how far a lid slides
DROOPING = 18  # past this it drops shut, since an eye that is nearly shut looks blank
LEG = 90  # from hip to ankle
HAIR_LAG = 0.1  # seconds
SHARED_SOUNDS = {"tissue"}  # the others have a group for each body

# What these slots show unless a pose says otherwise.
RESTING = {"mouth": "neutral", "cheek_l": "blush", "cheek_r": "blush"}

# Each property of the file: its value at rest, and how far a curve may stray from the movement.
PROPERTIES = {"x": (0, 0.6), "y": (0, 0.6), "rotation": (0, 0.25),
              "scale_x": (1, 0.003), "scale_y": (1, 0.003)}


def inputs(assets: Path) -> tuple[Path]:
    return (assets / "patient/animations.txt",)


def bake(assets: Path, body: str, bones: list[dict]) -> dict:
    turns = {None: 0}
    for bone in bones:
        turns[bone["name"]] = turns[bone.get("parent")] + bone["rotation"]
    axes = {bone["name"]: cmath.rect(FILE_UNITS, -math.radians(turns[bone.get("parent")]))
            for bone in bones}

    script = Script(*inputs(assets), {*axes, "look"})
    sampled = {name: {time: _in_file_terms(_performed(animation, time), axes)
                      for time in _times(animation.duration)}
               for name, animation in script.animations.items()}

    # A bone keeps its pose until something keys it, so each animation keys all that any one moves.
    moved = {channel for frames in sampled.values() for frame in frames.values()
             for channel in frame}
    channels = sorted(moved | {f"pupil_{side}.{axis}" for side in "lr" for axis in "xy"})
    return {name: _keyed(animation, sampled[name], channels, body)
            for name, animation in script.animations.items()}


def _times(duration: float) -> list[float]:
    count = round(duration * SAMPLES)
    return [duration * step / count for step in range(count)] + [duration]


def _performed(animation: Animation, time: float) -> Pose:
    """The pose with what follows from it: shut eyes, planted feet and trailing hair."""
    pose = animation.pose(time)
    earlier = animation.pose(max(0, time - HAIR_LAG))
    look = {axis: pose.pop(f"look.{axis}", 0) for axis in "xy"}

    def add(channel: str, value: float) -> None:
        pose[channel] = pose.get(channel, 0) + value

    def trail(*channels: str) -> float:
        fading = min(1, (animation.duration - time) / HAIR_LAG)
        return fading * sum(earlier.get(channel, 0) - pose.get(channel, 0) for channel in channels)

    swing = 1.2 * trail("head.turn", "torso.turn", "face.x")
    lift = -0.6 * trail("root.y", "hips.y", "head.y")
    for side, outward in (("l", 1), ("r", -1)):
        for axis, value in look.items():
            add(f"pupil_{side}.{axis}", value)
        add(f"hair_{side}.turn", swing + lift * outward)

        if pose.get(f"lid_{side}.y", 0) > DROOPING:
            pose[f"lid_{side}.y"] = SHUT
            pose.setdefault(f"eye_{side}", "closed")
        else:
            pose[f"eye_{side}"] = "open"

        leg = complex(LEG - pose.get("hips.y", 0), pose.get("hips.x", 0))
        lean = math.degrees(cmath.phase(leg))
        add(f"thigh_{side}.turn", lean)
        add(f"thigh_{side}.tall", 100 * (abs(leg) / LEG - 1))
        add(f"foot_{side}.turn", -lean)
    return pose


def _in_file_terms(pose: Pose, axes: dict[str, complex]) -> Pose:
    """Only what is not at rest, with y up and moves along the axes of each bone's parent."""
    result = {channel: value for channel, value in pose.items() if "." not in channel}
    for bone in {channel.partition(".")[0] for channel in pose if "." in channel}:
        x, y, turn, wide, tall = (pose.get(f"{bone}.{what}", 0)
                                  for what in ("x", "y", "turn", "wide", "tall"))
        place = complex(x, -y) * axes[bone]
        changes = zip(PROPERTIES, (place.real, place.imag, -turn, wide / 100, tall / 100))
        result |= {f"{bone}.{what}": PROPERTIES[what][0] + change
                   for what, change in changes if abs(change) > 1e-6}
    return result


def _keyed(animation: Animation, frames: dict[float, Pose], channels: list[str], body: str) -> dict:
    bones: dict[str, dict] = {}
    slots = {}
    for channel in channels:
        name, is_bone, what = channel.partition(".")
        rest, tolerance = PROPERTIES[what] if is_bone else (RESTING.get(name), 0)
        values = [frame.get(channel, rest) for frame in frames.values()]
        if is_bone:
            bones.setdefault(name, {})[what] = _curve(list(frames), values, tolerance)
        else:
            if name.startswith("eye_"):
                # The lid drops between two samples, and the eye must be shut before it does.
                values = [after if value == "open" else value
                          for value, after in zip(values, values[1:] + values[-1:])]
            slots[name] = [[_short(time), None if value == "-" else value]
                           for i, (time, value) in enumerate(zip(frames, values))
                           if i == 0 or value != values[i - 1]]
    events = [[time, group if group in SHARED_SOUNDS else f"{body[0]}_{group}"]
              + ["free_channel"] * free for time, group, free in sorted(animation.sounds)]
    return {"duration": animation.duration, "bones": bones, "slots": slots, "events": events}


def _curve(times: list[float], values: list[float], tolerance: float) -> list[float]:
    """Time, value and slope of as few samples as a cubic needs to pass near all of them."""
    if min(values) == max(values):
        return [0, _short(values[0]), 0]
    last = len(times) - 1
    slopes = [0, *((values[i + 1] - values[i - 1]) / (times[i + 1] - times[i - 1])
                   for i in range(1, last)), 0]

    def keys_after(a: int, b: int) -> list[int]:
        span, rise = times[b] - times[a], values[b] - values[a]

        def error(i: int) -> float:
            t = (times[i] - times[a]) / span
            bulge = (1 - t) * (slopes[a] * span - rise) - t * (slopes[b] * span - rise)
            return abs(values[a] + t * rise + t * (1 - t) * bulge - values[i])

        worst = max(range(a, b), key=error)
        return [b] if error(worst) <= tolerance else keys_after(a, worst) + keys_after(worst, b)

    return [_short(number) for i in [0, *keys_after(0, last)]
            for number in (times[i], values[i], slopes[i])]


def _short(number: float) -> float:
    rounded = round(number, 3 if abs(number) < 10 else 1)
    return int(rounded) if rounded == int(rounded) else rounded
