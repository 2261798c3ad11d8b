#!/usr/bin/env bash
# Installs what the project needs on Debian 12 (only what is missing), then builds.
# Usage: scripts/setup.sh [run|test|web|web-serve] [extra arguments for the game]
#   run        (default) build and start the game in a window
#   test       build and run every test and the content checker (with the web version in
#              headless Chromium), then the same tests, a short bot soak and every fuzz target
#              under the sanitizers (scripts/sanitize.sh)
#   web        build the web version into build-web/
#   web-serve  build the web version and serve it on a loopback address
set -euo pipefail
cd "$(dirname "$0")/.."

# Build and test; python3, imagemagick and sox only regenerate the pictures and sounds.
packages=(
    cmake g++ make pkg-config clang libclang-rt-14-dev
    nlohmann-json3-dev libutfcpp-dev libsodium-dev
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
    libfontconfig-dev libfreetype-dev fonts-noto-cjk
    libgtest-dev libbenchmark-dev
    xvfb xauth
    python3 imagemagick sox
)
# The web version: Debian's emscripten, the library sources unpacked by dpkg-dev (autotools
# for the one without a configure script), the font subset cut by fonttools, the brotli
# copies made by python3-brotli, and the browser and web server (nginx with its brotli
# modules, scripts/web/nginx.conf) its test and benchmark run in.
web_packages=(emscripten dpkg-dev autoconf automake libtool python3-fonttools python3-brotli chromium
              nginx libnginx-mod-http-brotli-static libnginx-mod-http-brotli-filter)
mode=${1:-run}
case "$mode" in test|web|web-serve) packages+=("${web_packages[@]}") ;; esac

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "installing: ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then sudo=sudo; else sudo=; fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

jobs=${JOBS:-$(nproc)}  # JOBS=6 on a shared machine
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# For the tests the web version builds beside the desktop one: the web libraries' configure
# scripts and the long links run on one core each and would leave the others idle. Its output
# goes to a log, shown when it fails.
web_build=
if [ "$mode" = test ]; then
    # In a process group of its own, so that a failed desktop build stops all of it.
    setsid scripts/web/build.sh build-web >build/web-build.log 2>&1 &
    web_build=$!
    trap '[ -z "$web_build" ] || kill -- "-$web_build" 2>/dev/null || true' EXIT
fi
cmake --build build -j"$jobs"

[ $# -gt 0 ] && shift
case "$mode" in
    run)       exec build/rerad "$@" ;;
    test)      wait "$web_build" || { cat build/web-build.log >&2; echo "the web version did not build" >&2; exit 1; }
               web_build=
               tail -n 5 build/web-build.log
               ctest --test-dir build --output-on-failure -j"$jobs" "$@" && bash scripts/sanitize.sh check ;;
    web)       scripts/web/build.sh build-web ;;
    web-serve) scripts/web/build.sh build-web && exec python3 scripts/web/serve.py build-web "$@" ;;
    *)         echo "usage: scripts/setup.sh [run|test|web|web-serve]" >&2; exit 2 ;;
esac
