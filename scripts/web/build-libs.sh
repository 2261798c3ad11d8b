#!/usr/bin/env bash
# Builds the C libraries the web version links (SDL2, FreeType, HarfBuzz, SDL2_ttf, zlib,
# libpng, SDL2_image, SDL2_mixer, libsodium) with emscripten from Debian's source packages, and prints
# the prefix they are installed in. The result is cached outside the clone, keyed by the
# compiler's and the sources' versions and by this script, so a second build reuses it.
# Sound: SDL2_mixer decodes Ogg Vorbis with its own stb_vorbis, so libogg and libvorbis
# are not needed.
set -euo pipefail

packages=(zlib libpng1.6 freetype harfbuzz libsdl2 libsdl2-ttf libsdl2-image libsdl2-mixer libsodium)
jobs=${JOBS:-$(nproc)}
# Debian's emscripten finds its JavaScript tools (acorn) among the Debian node modules, which
# a node from elsewhere does not search.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
cache_root=${RERAD_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/rerad-web}
work=$(mktemp -d)
chmod 755 "$work"  # apt fetches as its own user
trap 'rm -rf "$work"' EXIT

# A private apt set-up that also knows the source packages of the machine's own Debian
# archives; the machine's apt configuration stays as it is.
apt_dir=$work/apt
mkdir -p "$apt_dir/parts" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] && sed 's/^Types:.*\bdeb\b.*$/Types: deb-src/' "$f" >"$apt_dir/parts/$(basename "$f")"
done
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -e "$f" ] && sed -n 's/^deb \(.*\)$/deb-src \1/p' "$f" >>"$apt_dir/parts/from-lists.list"
done
apt_options=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt_dir/parts"
             -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache")
if ! apt-get "${apt_options[@]}" update -qq --error-on=any >&2; then
    # Offline: the libraries built last time still serve; without any there is nothing to build from.
    last=$(ls -td "$cache_root"/*/.complete 2>/dev/null | head -1)
    [ -n "$last" ] || { echo "cannot reach Debian's source archives to build the web libraries" >&2; exit 1; }
    echo "cannot reach Debian's source archives; using the web libraries built before" >&2
    dirname "$last"
    exit 0
fi

# The key: the emscripten version, each source package's candidate version, this script.
versions=$(dpkg-query -W -f='${Version}' emscripten)
for p in "${packages[@]}"; do
    versions+=" $p=$(apt-cache "${apt_options[@]}" showsrc "$p" | sed -n 's/^Version: //p' | sort -V | tail -1)"
done
key=$( (echo "$versions"; cat "$0") | sha256sum | cut -c1-16)
prefix=$cache_root/$key
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi
echo "building the web libraries into $prefix ($versions)" >&2
rm -rf "$prefix"
mkdir -p "$prefix"

sources=$work/src
mkdir -p "$sources"
(
    cd "$sources"
    for p in "${packages[@]}"; do
        # A security archive may list a source whose files only the main archive has.
        apt-get "${apt_options[@]}" source -qq "$p" >/dev/null 2>&1 ||
            apt-get "${apt_options[@]}" source -qq "$p/$(. /etc/os-release && echo "$VERSION_CODENAME")" >/dev/null 2>&1
    done
)
source_of() { find "$sources" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }

build() {
    local name=$1 dir=$2
    shift 2
    echo "  $name" >&2
    emcmake cmake -S "$dir" -B "$work/build/$name" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
        -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@" >"$work/$name.log" 2>&1 ||
        { cat "$work/$name.log" >&2; exit 1; }
    cmake --build "$work/build/$name" -j"$jobs" >>"$work/$name.log" 2>&1 &&
        cmake --install "$work/build/$name" >>"$work/$name.log" 2>&1 ||
        { tail -40 "$work/$name.log" >&2; exit 1; }
}

# libsodium builds with autotools; Debian's source leaves the configure script to be made.
# It knows emscripten (random bytes from the browser's crypto).
(
    echo "  libsodium" >&2
    cd "$(source_of libsodium)"
    { autoreconf -fi && emconfigure ./configure --host=wasm32-unknown-emscripten --prefix="$prefix" --disable-shared --enable-static \
          --without-pthreads --disable-ssp --disable-asm --disable-pie CFLAGS=-O2 &&
      emmake make -j"$jobs" install; } >"$work/libsodium.log" 2>&1 || { tail -40 "$work/libsodium.log" >&2; exit 1; }
)
# zlib's CMake wants Windows files Debian's source leaves out; its library is a handful of files.
(
    echo "  zlib" >&2
    cd "$(source_of zlib)"
    mkdir -p "$prefix/lib" "$prefix/include" "$work/zlib"
    for f in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees uncompr zutil; do
        emcc -O2 -w -c "$f.c" -o "$work/zlib/$f.o"
    done
    emar rcs "$prefix/lib/libz.a" "$work"/zlib/*.o
    cp zlib.h zconf.h "$prefix/include/"
)
build libpng "$(source_of libpng1.6)" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DZLIB_ROOT="$prefix"
build freetype "$(source_of freetype)" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_HARFBUZZ=ON \
    -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$prefix"
build harfbuzz "$(source_of harfbuzz)" -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF
build sdl2 "$(source_of libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
build sdl2_ttf "$(source_of libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF
build sdl2_image "$(source_of libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_XCF=OFF \
    -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
    -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF
build sdl2_mixer "$(source_of libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_CMD=OFF
touch "$prefix/.complete"
echo "$prefix"
