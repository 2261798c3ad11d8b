#!/usr/bin/env bash
# Builds the web version into OUTPUT (default build-web/): the page, the program and its data
# file, and the font's licence. The libraries come from build-libs.sh's cache; the font
# subset is cut from the installed Noto Sans CJK for the characters the game uses.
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
    -DRERAD_WEB_FONT_DIR="$fonts" -DRERAD_WEB_OUTPUT="$output" >"$output/configure.log" 2>&1 ||
    { cat "$output/configure.log" >&2; exit 1; }
cmake --build "$output/obj" -j"$jobs"
# The build is current for every source as it stands now, including the few it does not use
# (the desktop's main); the browser test goes by these times.
touch "$output/rerad.wasm" "$output/rerad.data"

echo "the web version is in $output ($((SECONDS - started)) s); sizes as a server sends them (gzip -9):"
for f in rerad.wasm rerad.js rerad.data index.html; do
    printf '  %-12s %6d KB\n' "$f" $(( $(gzip -9c "$output/$f" | wc -c) / 1024 ))
done
