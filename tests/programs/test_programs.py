"""Runs the two programs as their users do. DOVRANA_BUILD names the folder that holds them."""

import json
import os
import subprocess
import time
import unittest
from pathlib import Path
from tempfile import TemporaryDirectory

from PIL import Image, ImageChops, ImageGrab, ImageStat

BUILD = Path(os.environ["DOVRANA_BUILD"])
HEADLESS = {name: value for name, value in os.environ.items()
            if name not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
GAME_SETTINGS = {
    "SDL_AUDIODRIVER": "dummy",
    "LSAN_OPTIONS": f"suppressions='{Path(__file__).with_name('leaks.supp')}':print_suppressions=0",
}

SCREEN = (320, 480)
MINIGAMES = ["minigame_butterfly", "minigame_doughnuts", "minigame_seafood", "minigame_bee"]


def difference(one, other):
    """The mean difference of two pictures' colours, from 0 to 255, details aside."""
    small = [picture.convert("RGB").resize((16, 24), Image.BOX) for picture in (one, other)]
    return sum(ImageStat.Stat(ImageChops.difference(*small)).mean) / 3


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

    def picture_of(self, scene):
        shot = self.folder / f"{scene}.png"
        self.run_program("dovrana-drive", "--scene", scene, "--screen", "%dx%d" % SCREEN,
                         text=f"wait 1000\nshot {shot}\n")
        return self.enterContext(Image.open(shot))

    def play_into_a_minigame(self, program, **options):
        """Clicks its way there in a real window, and gives the game, which is still running."""
        pictures = {scene: self.picture_of(scene)
                    for scene in ["menu", "scene_reception", *MINIGAMES]}
        server = self.start(["Xvfb", "-displayfd", "1", "-screen", "0", "800x800x24"])
        display = ":" + server.stdout.readline().strip()
        environment = {**HEADLESS, "DISPLAY": display}
        game = self.start([program, "--screen", "%dx%d" % SCREEN, "--documents", self.folder],
                          env={**environment, **GAME_SETTINGS}, **options)

        def xdotool(*words):
            return subprocess.run(["xdotool", *map(str, words)], env=environment, text=True,
                                  check=True, capture_output=True, timeout=60).stdout.strip()

        window = xdotool("search", "--sync", "--onlyvisible", "--name", "Dovrana")

        def scene_shown():
            """The scene that the X server's own screen looks like, if any."""
            place = dict(line.split("=")
                         for line in xdotool("getwindowgeometry", "--shell", window).split())
            left, top = int(place["X"]), int(place["Y"])
            shown = ImageGrab.grab((left, top, left + SCREEN[0], top + SCREEN[1]), xdisplay=display)
            least, scene = min((difference(shown, picture), scene)
                               for scene, picture in pictures.items())
            # Chance and motion change a scene by up to 28; two scenes differ by 40 or more.
            return scene if least < 34 else None

        def click_until(scenes, *places):
            for _ in range(60):
                for x, y in places:
                    xdotool("mousemove", "--window", window, x, y, "click", 1)
                time.sleep(0.5)
                if scene_shown() in scenes:
                    return
            self.fail(f"the window shows {scene_shown()}, and none of {scenes}")

        click_until(["menu"])
        click_until(["scene_reception"], (250, 280))
        # Only the door that the patient needs will open.
        click_until(MINIGAMES, (57, 178), (129, 178), (201, 178), (273, 178))
        self.assertEqual(json.loads((self.folder / "coins.dat").read_text()), {"coins": 10})
        return game

    def test_real_clicks_lead_from_the_menu_into_a_minigame(self):
        game = self.play_into_a_minigame(BUILD / "dovrana")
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

        game = self.play_into_a_minigame(tree / "bin/dovrana", cwd="/", stderr=subprocess.PIPE)
        game.terminate()
        _, errors = game.communicate(timeout=60)
        self.assertEqual((game.returncode, errors), (0, ""))
