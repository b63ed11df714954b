#!/usr/bin/env python3
"""Makes the browser's site: the page, the game and its resources, as static files.

Only the sounds of the store target go in. The deployment file, if one is given, is laid over the
bundled one, and the page may connect to no hosts but its own and the deployment's. The page reads
the list of the resources from resources.json, and has written into it those that the menu reads
before its first frame (the boot list, recorded by the browser tests), which it fetches before the
game starts; the rest of its own density follow. A file that shrinks well, such as the game's
WebAssembly or a JSON resource, has a gzip copy beside it (FILE.gz), which the page fetches and
inflates where the browser can, since plain static servers send files as they are. The service
worker keeps every file that files.json lists (where the browser can inflate, of a file with a packed
copy only that copy) under a version that changes with any of them; each file's digest there lets it take over what the page
fetched.
"""

import argparse
import gzip
import hashlib
import json
import os
import re
import shutil
import sys

SOUNDS = {".ogg", ".caf"}
# A packed copy is kept where it saves at least this share of a file and this many bytes.
PACKING_GAIN = 0.1
PACKING_BYTES = 1024
HOST = re.compile(r"^(?:[A-Za-z0-9-]+(?:\.[A-Za-z0-9-]+)*|\[[0-9A-Fa-f:.]+\])(?::[0-9]{1,5})?$")


def overlay(base, over):
    for key, value in over.items():
        if isinstance(value, dict) and isinstance(base.get(key), dict):
            overlay(base[key], value)
        else:
            base[key] = value


def sound_of(target):
    return ".caf" if target == "itunes" else ".ogg"


def is_wanted(name, target):
    extension = os.path.splitext(name)[1]
    return not name.startswith(".baked") and (extension not in SOUNDS or extension == sound_of(target))


def game_scheme(target, deployment):
    """The game speaks plain HTTP only to an Android release that cannot agree on TLS."""
    system = deployment.get("system", {})
    android = target in ("play", "amazon")
    device = system.get("environment", "device") != "simulator"
    return "http" if android and device and system.get("android_api_level") == 19 else "https"


def connections(target, deployment):
    sources = ["'self'"]
    scheme = game_scheme(target, deployment)
    for name, host in sorted(deployment.get("hosts", {}).items()):
        if not isinstance(host, str) or not host:
            continue
        if not HOST.match(host):
            sys.exit(f"make_site: the deployment's host {name} ({host!r}) is no host name")
        sources.append(f"https://{host}")
        if scheme == "http" and host.startswith("127.0.0.1:"):
            sources.append(f"http://{host}")
    return " ".join(dict.fromkeys(sources))


def hd_name(path):
    """The name of a picture's high-density file, as the engine forms it."""
    dot = path.rfind(".")
    return path + "-hd" if dot < 0 else path[:dot] + "-hd" + path[dot:]


def file_digest_of(path):
    with open(path, "rb") as file:
        return hashlib.sha256(file.read()).hexdigest()[:16]


def copy_if_changed(source, destination):
    try:
        there = os.stat(destination)
        here = os.stat(source)
        if there.st_size == here.st_size and there.st_mtime >= here.st_mtime:
            return
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(destination), exist_ok=True)
    shutil.copy2(source, destination)


def write_if_changed(destination, text):
    try:
        with open(destination, encoding="utf-8") as file:
            if file.read() == text:
                return
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(destination), exist_ok=True)
    with open(destination, "w", encoding="utf-8") as file:
        file.write(text)


def pack_if_worthwhile(source, destination, always=False):
    """Writes the gzip copy of a file where it is worth inflating, or always, and tells whether it
    did. Its header holds no name and no time, so that the same file packs the same."""
    with open(source, "rb") as file:
        plain = file.read()
    packed = gzip.compress(plain, compresslevel=9, mtime=0)
    if not always and len(plain) - len(packed) < max(PACKING_BYTES, PACKING_GAIN * len(plain)):
        return False
    try:
        with open(destination, "rb") as file:
            if file.read() == packed:
                return True
    except FileNotFoundError:
        pass
    with open(destination, "wb") as file:
        file.write(packed)
    return True


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--page", required=True, help="the folder of the page's own files")
    parser.add_argument("--resources", required=True, help="the baked resources")
    parser.add_argument("--program", required=True, help="the game, without .js or .wasm")
    parser.add_argument(
        "--worker", help="the picture worker, without .js or .wasm; beside the game unless given"
    )
    parser.add_argument("--target", required=True, help="the store target")
    parser.add_argument("--deployment", default="", help="a file laid over deployment.json")
    parser.add_argument("--boot", required=True, help="the resources read before the menu's first frame")
    parser.add_argument("--out", required=True, help="the site's folder")
    options = parser.parse_args()

    with open(os.path.join(options.resources, "deployment.json"), encoding="utf-8") as file:
        deployment = json.load(file)
    if options.deployment:
        with open(options.deployment, encoding="utf-8") as file:
            overlay(deployment, json.load(file))

    kept = set()
    files = []
    for folder, folders, names in os.walk(options.resources):
        folders.sort()
        for name in sorted(names):
            path = os.path.relpath(os.path.join(folder, name), options.resources)
            if not is_wanted(name, options.target) or path == "deployment.json":
                continue
            destination = os.path.join(options.out, "resources", path)
            copy_if_changed(os.path.join(folder, name), destination)
            kept.add(destination)
            files.append(path)
    merged = os.path.join(options.out, "resources", "deployment.json")
    write_if_changed(merged, json.dumps(deployment, indent=2) + "\n")
    kept.add(merged)
    files.append("deployment.json")
    total = sum(os.path.getsize(os.path.join(options.out, "resources", path)) for path in files)

    def pack(path, always=False):
        """Packs a file of the site, by its path there; tells whether it did."""
        destination = os.path.join(options.out, path + ".gz")
        if not pack_if_worthwhile(os.path.join(options.out, path), destination, always):
            return False
        kept.add(destination)
        return True

    packed = [path for path in files if pack("resources/" + path)]
    with open(options.boot, encoding="utf-8") as file:
        boot = [path for path in json.load(file)["files"] if path in files or hd_name(path) in files]

    def size(path):
        names = (name for name in (path, hd_name(path)) if name in files)
        return max(os.path.getsize(os.path.join(options.resources, name)) for name in names)

    # The largest first, so that the last to arrive is a small one.
    boot.sort(key=lambda path: (-size(path), path))
    # The page starts on them before it has any list: each as its plain and its "-hd" file.
    pairs = [[name if name in files else None for name in (path, hd_name(path))] for path in boot]
    boot_files = json.dumps(pairs, separators=(",", ":"))
    packed_set = set(packed)
    # Packed copies of what the page fetches before it has the list, which names the others. The
    # list itself, written last, is always packed.
    early = ["resources.json"] + ["resources/" + name for pair in pairs for name in pair if name in packed_set]

    worker = options.worker or os.path.join(os.path.dirname(options.program), "picture_worker")
    for program in (options.program, worker):
        for extension in (".js", ".wasm"):
            destination = os.path.join(options.out, os.path.basename(program) + extension)
            copy_if_changed(program + extension, destination)
            kept.add(destination)
    if pack("dovrana.wasm"):
        early.append("dovrana.wasm")
    policy = connections(options.target, deployment)
    for name in sorted(os.listdir(options.page)):
        destination = os.path.join(options.out, name)
        with open(os.path.join(options.page, name), encoding="utf-8") as file:
            text = file.read().replace("@CONNECTIONS@", policy).replace('"@BOOT@"', boot_files)
            text = text.replace('"@PACKED@"', json.dumps(early, separators=(",", ":")))
            write_if_changed(destination, text)
        kept.add(destination)

    # What the service worker keeps, named by what the files hold. The page's list of resources
    # names the same version, so that what it fetched is known to belong to that build.
    everything = sorted(os.path.relpath(path, options.out) for path in kept)
    digests = {path: file_digest_of(os.path.join(options.out, path)) for path in everything}
    digest = hashlib.sha256()
    for path, file_digest in digests.items():
        digest.update(path.encode() + b"\0" + file_digest.encode())
    version = digest.hexdigest()[:16]
    listing = os.path.join(options.out, "resources.json")
    listed = {"version": version, "bytes": total, "files": files, "packed": packed}
    write_if_changed(listing, json.dumps(listed) + "\n")
    kept.add(listing)
    pack("resources.json", always=True)
    for path in ("resources.json", "resources.json.gz"):
        digests[path] = file_digest_of(os.path.join(options.out, path))
    listing = os.path.join(options.out, "files.json")
    write_if_changed(listing, json.dumps({"version": version, "files": digests}, separators=(",", ":")) + "\n")
    kept.add(listing)

    for folder, _, names in os.walk(options.out, topdown=False):
        for name in names:
            if os.path.join(folder, name) not in kept:
                os.remove(os.path.join(folder, name))
        if folder != options.out and not os.listdir(folder):
            os.rmdir(folder)


if __name__ == "__main__":
    main()
