#!/usr/bin/env bash
# Builds the web version into OUTPUT (default build-web/): the site in OUTPUT/site (a static
# folder for any web host: the page, the service worker, the program, the first download and
# the later files, each beside its .gz and .br copies; see pack_site.py). The libraries come
# from build-libs.sh's cache; the font subset is cut from the installed Noto Sans CJK for the
# characters the game uses.
set -euo pipefail
cd "$(dirname "$0")/../.."
output=$(realpath -m "${1:-build-web}")
jobs=${JOBS:-$(nproc)}
started=$SECONDS

prefix=$(JOBS=$jobs scripts/web/build-libs.sh)

fonts=$output/obj/fonts
# Debian's python, which has the fonttools package (another python3 may come first on PATH).
# The content checker checks the content against the same face (tools/content_check/FontCheck.h).
/usr/bin/python3 tools/web/make_font_subset.py /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc \
    "$fonts/NotoSansCJKjp-Regular-Subset.otf" /usr/share/doc/fonts-noto-cjk/copyright .

emcmake cmake -S . -B "$output/obj" -DCMAKE_BUILD_TYPE=Release -DRERAD_WEB_PREFIX="$prefix" \
    -DRERAD_WEB_OUTPUT="$output/obj/program" >"$output/configure.log" 2>&1 ||
    { cat "$output/configure.log" >&2; exit 1; }
cmake --build "$output/obj" -j"$jobs"
/usr/bin/python3 scripts/web/pack_site.py "$output/obj/program" resources "$fonts" "$output/site"

echo "the web version is in $output/site ($((SECONDS - started)) s); sizes as a server sends them:"
/usr/bin/python3 - "$output/site/site.json" <<'SIZES'
import json, sys
site = json.load(open(sys.argv[1]))
first = sum(site["sizes"][name].get("gz", site["sizes"][name]["raw"]) for name in site["first"] + ["index.html"])
later = sum(size.get("gz", size["raw"]) for name, size in site["sizes"].items() if name.startswith("files/"))
for name in site["first"] + ["index.html"]:
    size = site["sizes"][name]
    print(f"  {name:36} {size['raw'] // 1024:6d} KB, gzip {size.get('gz', size['raw']) // 1024:6d} KB,"
          f" brotli {size.get('br', size['raw']) // 1024:6d} KB")
print(f"  before the title (gzip): {first // 1024} KB; after it, the music: {later // 1024} KB")
SIZES
