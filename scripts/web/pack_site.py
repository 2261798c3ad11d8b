#!/usr/bin/env python3
"""Makes the web version's site: a static folder any web host can serve.

usage: pack_site.py PROGRAM-DIR RESOURCES-DIR FONT-DIR SITE-DIR

- The program (rerad.js, rerad.wasm), the first download (one pack of every resource the
  first screens need, and the font) and each later file (the music, fetched after the title
  shows) carry a hash of their content in their names, so a host may cache them for good.
- index.html and sw.js keep their names (a host sends them with no-cache); index.html holds
  the list of the build's files (window.reradFiles).
- Beside every file that compresses sit its .gz and .br copies, for hosts that send them
  as they are (nginx's gzip_static and brotli_static; scripts/web/nginx.conf).
SITE-DIR is made anew; site.json in it lists every file with its size as sent.
"""
import gzip
import hashlib
import json
import os
import shutil
import sys

import brotli

PAGE_DIR = os.path.dirname(os.path.abspath(__file__))
# Pieces the first screens play: the title's music. Every other piece of music and the sound
# effects come after the title (a sound not there yet is silent; music starts when it comes).
FIRST_MUSIC = {"Music/Opening.ogg"}
LATER_FOLDERS = ("Music/", "Sound/")
# The order the later files are fetched in: the effects (small), then the music a new game
# meets first.
LATER_FIRST = ["Music/Field/First.ogg", "Music/NormalBattle.ogg", "Music/Field/Sougen.ogg", "Music/BossBattle.ogg"]
COMPRESS_MIN_SAVING = 0.05  # a copy that saves less than this is left out
KEEP_IN_SITE = ("test",)    # the browser test's output, kept across builds


def content_hash(data):
    return hashlib.sha256(data).hexdigest()[:16]


def hashed_name(name, data):
    stem, ext = os.path.splitext(name)
    return f"{stem}.{content_hash(data)}{ext}"


def resource_files(resources):
    files = []
    for folder, dirs, names in os.walk(resources):
        dirs.sort()
        for name in sorted(names):
            path = os.path.join(folder, name)
            files.append((os.path.relpath(path, resources).replace(os.sep, "/"), path))
    return files


def is_later(relative):
    return relative.startswith(LATER_FOLDERS) and relative not in FIRST_MUSIC


def later_order(relative):
    if relative.startswith("Sound/"):
        return (-1, relative)
    return (LATER_FIRST.index(relative) if relative in LATER_FIRST else len(LATER_FIRST), relative)


class Site:
    def __init__(self, root):
        self.root = root
        self.sizes = {}

    def write(self, name, data):
        path = os.path.join(self.root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as out:
            out.write(data)
        self.sizes[name] = {"raw": len(data)}
        for suffix, packed in ((".gz", gzip.compress(data, 9, mtime=0)), (".br", brotli.compress(data, quality=11))):
            if len(packed) <= len(data) * (1 - COMPRESS_MIN_SAVING):
                with open(path + suffix, "wb") as out:
                    out.write(packed)
                self.sizes[name][suffix[1:]] = len(packed)
        return name

    def write_hashed(self, name, data):
        return self.write(hashed_name(name, data), data)


def read(path):
    with open(path, "rb") as handle:
        return handle.read()


def make_first_pack(resources, fonts):
    """The first download: the files laid end to end, and where each one lies."""
    entries, chunks, offset = [], [], 0
    sources = [("/resources/" + rel, path) for rel, path in resource_files(resources) if not is_later(rel)]
    sources += [("/fonts/" + rel, path) for rel, path in resource_files(fonts) if rel.endswith((".otf", ".ttf"))]
    for target, path in sources:
        data = read(path)
        entries.append([target, offset, len(data)])
        chunks.append(data)
        offset += len(data)
    return b"".join(chunks), entries


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    program, resources, fonts, root = sys.argv[1:]
    os.makedirs(root, exist_ok=True)
    for name in os.listdir(root):
        if name not in KEEP_IN_SITE:
            path = os.path.join(root, name)
            shutil.rmtree(path) if os.path.isdir(path) else os.remove(path)
    site = Site(root)

    wasm = read(os.path.join(program, "rerad.wasm"))
    files = {"program": site.write_hashed("rerad.js", read(os.path.join(program, "rerad.js"))),
             "wasm": {"url": site.write_hashed("rerad.wasm", wasm), "size": len(wasm)}}
    pack, entries = make_first_pack(resources, fonts)
    files["first"] = {"url": site.write_hashed("first.pack", pack), "size": len(pack), "files": entries}
    later = sorted((rel for rel, _ in resource_files(resources) if is_later(rel)), key=later_order)
    files["later"] = []
    for rel in later:
        data = read(os.path.join(resources, rel))
        files["later"].append({"path": "/resources/" + rel, "url": site.write_hashed("files/" + rel, data),
                               "size": len(data)})

    icons = os.path.join(PAGE_DIR, "icons")
    icon_urls = {name: site.write_hashed(name, read(os.path.join(icons, name)))
                 for name in ("icon-192.png", "icon-512.png", "icon-maskable-512.png")}
    site.write("favicon.ico", read(os.path.join(icons, "favicon.ico")))
    manifest = json.loads(read(os.path.join(PAGE_DIR, "manifest.webmanifest")))
    for icon in manifest["icons"]:
        icon["src"] = icon_urls[icon["src"]]
    files["manifest"] = site.write_hashed("manifest.webmanifest", json.dumps(manifest, ensure_ascii=False,
                                                                                indent=1).encode())
    for licence in os.listdir(fonts):
        if "LICENSE" in licence:
            site.write(licence, read(os.path.join(fonts, licence)))

    # The build's name: every file it is made of, so a new build is told from the old one.
    files["build"] = content_hash(json.dumps(files, sort_keys=True).encode())
    page = read(os.path.join(PAGE_DIR, "index.html")).decode()
    page = page.replace("@FILES@", json.dumps(files, ensure_ascii=False, separators=(",", ":")))
    page = page.replace("@MANIFEST@", files["manifest"]).replace("@ICON@", icon_urls["icon-192.png"])
    site.write("index.html", page.encode())
    site.write("sw.js", read(os.path.join(PAGE_DIR, "sw.js")))

    with open(os.path.join(root, "site.json"), "w") as out:
        json.dump({"build": files["build"], "first": [files["program"], files["wasm"]["url"], files["first"]["url"]],
                   "sizes": site.sizes}, out, indent=1)


if __name__ == "__main__":
    main()
