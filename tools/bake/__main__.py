"""Bakes the sources under assets/ into the resources that the game loads."""

import argparse
import sys
from fnmatch import fnmatchcase
from pathlib import Path

import copies
import fonts
import patient
import pictures
import sounds
from job import BakeError
from runner import bake

# One module for each kind of source, each with a function jobs(assets).
KINDS = (copies, fonts, patient, pictures, sounds)


def parse_options() -> argparse.Namespace:
    parser = argparse.ArgumentParser(prog="bake", description=__doc__)
    parser.add_argument("--assets", type=Path, required=True, metavar="DIR", help="the sources")
    parser.add_argument("--out", type=Path, required=True, metavar="DIR", help="the resources")
    parser.add_argument("--only", action="append", metavar="GLOB",
                        help="bake only matching resources, as in 'images/navigation/*'; repeatable")
    parser.add_argument("--contact-sheet", type=Path, metavar="PNG",
                        help="also lay the matching pictures out in one labelled picture")
    return parser.parse_args()


def main() -> int:
    options = parse_options()

    def wanted(output: str) -> bool:
        return any(fnmatchcase(output, pattern) for pattern in options.only or ["*"])

    try:
        if not options.assets.is_dir():
            raise BakeError(f"{options.assets}: no such folder")
        report = bake(KINDS, options.assets.resolve(), options.out.resolve(), wanted)
        errors = report.errors
        if options.only and not report.outputs:
            errors.append(f"nothing matches {' or '.join(options.only)}")
        if options.contact_sheet and not errors:
            import contact_sheet  # Late, so that an ordinary run does not wait for PIL.

            contact_sheet.write(options.out, report.outputs, options.contact_sheet)
        if report.baked:
            print(f"Baked {report.baked} of {len(report.outputs)} resources")
    except (BakeError, OSError) as error:
        errors = [str(error)]

    for error in errors:
        print("bake:", *error.split(), file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
