"""Runs the two programs as their users do. DOVRANA_BUILD names the folder that holds them."""

import json
import os
import subprocess
import time
import unittest
from pathlib import Path
from tempfile import TemporaryDirectory

from PIL import Image

BUILD = Path(os.environ["DOVRANA_BUILD"])
HEADLESS = {name: value for name, value in os.environ.items()
            if name not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}


class ProgramTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(TemporaryDirectory()))

    def run_program(self, name, *options, text=""):
        return subprocess.run([BUILD / name, *options], input=text, env=HEADLESS, text=True,
                              capture_output=True, timeout=120, check=False)


class DriverTest(ProgramTest):
    def drive(self, commands, *options):
        result = self.run_program("dovrana-drive", *options, text="\n".join(commands) + "\n")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("Xxxxxxxxxxxxx Dovrana 1.13.", result.stderr)
        answers = [json.loads(line) for line in result.stdout.splitlines()]
        self.assertEqual(len(answers), len(commands))
        return answers

    def test_looks_and_touches(self):
        answers = self.drive(["wait 500", "look", "down 270 380", "up 270 380", "look", "alert 2",
                              "suspend", "resume 60", "net", "back", "down 250 324", "move 0 0",
                              "cancel", "wait 500", "look"])
        menu, asked, last = answers[1], answers[4], answers[-1]
        self.assertEqual((menu["scene"], menu["visible"]), ("menu", [0, -44, 320, 524]))
        self.assertIn({"image": "images/ui/logo.png", "x": 100, "y": 31, "alpha": 1,
                       "bounds": [6, -26.2, 194, 88.2]}, menu["nodes"])
        self.assertIn("hair_2", [node.get("skin") for node in menu["nodes"]])
        self.assertIn("sfx/bg_music.ogg", menu["playing"])
        self.assertIsNone(menu["alert"])
        self.assertEqual(asked["alert"]["buttons"], ["No", "Yes"])
        self.assertEqual(last["opened"], ["https://www.tovaro.example/privacy-policy.shtml"])
        self.assertEqual((last["scene"], last["errors"]), ("menu", []))

    def test_a_seed_gives_one_game(self):
        def play(seed):
            return self.drive(["wait 4000", "look"], "--scene", "scene_reception", "--seed", seed,
                              "--epoch", "1800000000")
        self.assertEqual(play("5"), play("5"))
        self.assertNotEqual(play("5"), play("6"))

    def test_draws_and_refuses_what_it_cannot_read(self):
        shot = self.folder / "a shot.png"
        bad = ["", "dance", "wait", "wait -1", "down 1 nan", "look again", "alert 1", "shot /"]
        answers = self.drive(["wait 200", "draw on", "wait 50", "draw off", f"shot {shot}", *bad],
                             "--screen", "300x400", "--target", "itunes")
        self.assertEqual([len(frame) for frame in answers[2]["frames"]], [2, 2, 2])
        self.assertNotIn("frames", answers[4])
        self.assertEqual([list(answer) for answer in answers[5:]], [["error"]] * len(bad))
        with Image.open(shot) as picture:
            self.assertEqual(picture.size, (300, 400))
            self.assertIsNone(picture.getcolors(1000), "a real picture has many colours")


class GameTest(ProgramTest):
    def test_bad_start_is_one_line_and_a_failure(self):
        broken = self.folder / "broken.json"
        broken.write_text('{"hosts": 1}')
        for options, word in [([], "display"), (["--colour"], "--colour"),
                              (["--screen", "640"], "--screen"),
                              (["--deployment", broken], "deployment"),
                              (["--deployment", self.folder / "none"], "none")]:
            with self.subTest(options):
                result = self.run_program("dovrana", "--documents", self.folder, *options)
                self.assertNotEqual(result.returncode, 0)
                self.assertRegex(result.stderr, rf"\Adovrana: .*{word}.*\n\Z")

    def start(self, command, **options):
        process = self.enterContext(subprocess.Popen(command, stdout=subprocess.PIPE, text=True,
                                                     **options))
        self.addCleanup(process.terminate)
        return process

    def play_to_the_reception(self, program, **options):
        """Presses play in a real window, and gives the game, which is still running."""
        server = self.start(["Xvfb", "-displayfd", "1", "-screen", "0", "800x800x24"])
        environment = {**HEADLESS, "DISPLAY": ":" + server.stdout.readline().strip()}
        game = self.start([program, "--screen", "320x480", "--documents", self.folder],
                          env={**environment, "SDL_AUDIODRIVER": "dummy"}, **options)

        def xdotool(*words):
            return subprocess.run(["xdotool", *words], env=environment, text=True, check=True,
                                  capture_output=True, timeout=60).stdout.strip()

        window = xdotool("search", "--sync", "--onlyvisible", "--name", "Dovrana")
        # The reception writes the wallet when it first opens.
        for _ in range(60):
            xdotool("mousemove", "--window", window, "250", "280", "click", "1")
            time.sleep(0.5)
            if (self.folder / "coins.dat").exists():
                break
        self.assertEqual(json.loads((self.folder / "coins.dat").read_text()), {"coins": 10})
        return game

    def test_real_window_answers_a_real_click(self):
        game = self.play_to_the_reception(BUILD / "dovrana")
        self.assertTrue(json.loads((self.folder / "session.dat").read_text())["music"])

        game.terminate()
        self.assertEqual(game.wait(timeout=60), 0)
        self.assertIn("Xxxxxxxxxxxxx Dovrana", game.stdout.read())

    def test_installed_tree_runs_from_anywhere(self):
        prefix = self.folder / "prefix"
        subprocess.run(["cmake", "--install", BUILD, "--prefix", prefix], check=True,
                       stdout=subprocess.DEVNULL, timeout=120)
        tree = prefix.rename(self.folder / "some other place")

        files = list(tree.rglob("*"))
        self.assertEqual([file for file in files if file.is_symlink() or file.name[0] == "."], [])
        self.assertEqual(len({file.suffix for file in files} & {".ogg", ".caf"}), 1)
        entry = (tree / "share/applications/dovrana.desktop").read_text().splitlines()
        self.assertLessEqual({"Exec=dovrana", "Icon=dovrana"}, set(entry))
        for size in (128, 256):
            with Image.open(tree / f"share/icons/hicolor/{size}x{size}/apps/dovrana.png") as icon:
                self.assertEqual(icon.size, (size, size))

        game = self.play_to_the_reception(tree / "bin/dovrana", cwd="/", stderr=subprocess.PIPE)
        game.terminate()
        _, errors = game.communicate(timeout=60)
        self.assertEqual((game.returncode, errors), (0, ""))
