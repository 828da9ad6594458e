#!/usr/bin/env bash
# Builds the libraries of the browser build once, with Debian's emscripten, from Debian's own
# source packages: FreeType, SDL2, SDL2_ttf, SDL2_image (its built-in stb and nanosvg loaders),
# SDL2_mixer (WAV only) and Box2D. They go into a prefix outside the source tree:
#   scripts/build-web-deps.sh [PREFIX]      (default: $QUILLORY_WEB_PREFIX or ~/.cache/quillory-web)
# Each library is skipped when its stamp is there, so running it again costs nothing.
set -euo pipefail

prefix=${1:-${QUILLORY_WEB_PREFIX:-$HOME/.cache/quillory-web}}
mkdir -p "$prefix"
prefix=$(cd "$prefix" && pwd)
src=$prefix/src
jobs=${JOBS:-8}
[ "$jobs" -gt 8 ] && jobs=8

# emscripten's linker steps run node, which finds its modules only here on Debian.
export NODE_PATH=/usr/share/nodejs

libs=(freetype libsdl2 libsdl2-ttf libsdl2-image libsdl2-mixer box2d)
# Each library's settings: only what the game uses, for a small page. A library's stamp holds
# the settings it was built with, so a change here builds it again.
declare -A options=(
  [freetype]="-DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON"
  # No joysticks, haptics, sensors or power readings: the game asks for none of them.
  [libsdl2]="-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF
    -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_HIDAPI=OFF -DSDL_POWER=OFF"
  [libsdl2-ttf]="-DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF"
  # The art is SVG; PNG stays for pictures the game reads and writes. No JPEG or older formats.
  [libsdl2-image]="-DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_JPG=OFF
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_AVIF=OFF
    -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF
    -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF
    -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF"
  [libsdl2-mixer]="-DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF
    -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF"
  [box2d]="-DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF"
)
# FreeType's modules: only those that read and draw the game's TrueType font (its own
# bytecode hinter, the auto-hinter, the anti-aliasing rasteriser), none for other formats.
freetype_modules=(
  "FT_Module_Class autofit_module_class" "FT_Driver_ClassRec tt_driver_class"
  "FT_Module_Class psnames_module_class" "FT_Module_Class sfnt_module_class"
  "FT_Renderer_Class ft_smooth_renderer_class")
# Run after a library is configured and before it is built.
prepare_freetype() {
  local dir="$prefix/build/freetype/include/freetype/config"  # searched before the sources'
  mkdir -p "$dir"
  local m
  for m in "${freetype_modules[@]}"; do
    set -- $m
    echo "FT_USE_MODULE( $1, $2 )"
  done >"$dir/ftmodule.h"
}
# Built for size: the page downloads every byte of them.
size_flags="-Oz -DNDEBUG"
settings() {
  echo "$size_flags" ${options[$1]}
  [ "$1" != freetype ] || echo "modules: ${freetype_modules[*]}"
}
todo=()
for l in "${libs[@]}"; do
  [ "$(cat "$prefix/.built-$l" 2>/dev/null)" = "$(settings "$l")" ] || todo+=("$l")
done
if [ ${#todo[@]} -eq 0 ] && [ -f "$prefix/include/nlohmann/json.hpp" ]; then
  echo "build-web-deps: all built in $prefix"
  exit 0
fi

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# The sources come from Debian's archive: a deb-src entry for the system's own mirrors, added
# for the download and removed again afterwards (also when the script fails).
fetch_sources() {
  local list=/etc/apt/sources.list.d/quillory-web-src.sources
  local need=()
  for l in "${todo[@]}"; do
    compgen -G "$src/$l-[0-9]*/" >/dev/null || need+=("$l")
  done
  [ ${#need[@]} -eq 0 ] && return 0
  local uris suites
  # The mirror: from the deb822 list of a container image or a newer install, else from the
  # first "deb" line of the classic sources.list an installer writes.
  local deb822=/etc/apt/sources.list.d/debian.sources
  if [ -f "$deb822" ] && grep -q '^URIs:' "$deb822"; then
    uris=$(grep -h '^URIs:' "$deb822" | head -1 | cut -d' ' -f2-)
    suites=$(grep -h '^Suites:' "$deb822" | head -1 | cut -d' ' -f2-)
  else
    read -r uris suites < <(grep -shE '^deb\s+(\[[^]]*\]\s+)?(https?|file):' /etc/apt/sources.list \
      | head -1 | sed -E 's/^deb\s+(\[[^]]*\]\s+)?//' | awk '{print $1, $2}') || true
  fi
  if [ -z "${uris:-}" ] || [ -z "${suites:-}" ]; then
    echo "build-web-deps: no Debian mirror found in $deb822 or /etc/apt/sources.list" >&2
    exit 1
  fi
  trap "$sudo rm -f $list; $sudo apt-get update -qq || true" EXIT
  printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$uris" "$suites" | $sudo tee "$list" >/dev/null
  $sudo apt-get update -qq
  mkdir -p "$src"
  (cd "$src" && apt-get source -qq "${need[@]}")
  $sudo rm -f "$list"
  $sudo apt-get update -qq || true
  trap - EXIT
}
fetch_sources

srcdir() { compgen -G "$src/$1-[0-9]*/" | head -1; }

# find_package looks only inside the prefix: emscripten's toolchain roots every search there.
common=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix"
        -DCMAKE_C_FLAGS_RELEASE="$size_flags" -DCMAKE_CXX_FLAGS_RELEASE="$size_flags"
        -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix"
        -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF)

build() {
  local name=$1
  [ "$(cat "$prefix/.built-$name" 2>/dev/null)" = "$(settings "$name")" ] && return 0
  local dir
  dir=$(srcdir "$name")
  echo "build-web-deps: $name from $dir"
  rm -rf "$prefix/build/$name"
  # shellcheck disable=SC2086  # the settings are words
  emcmake cmake -S "$dir" -B "$prefix/build/$name" "${common[@]}" ${options[$name]} \
    >"$prefix/build-$name.log" 2>&1 ||
    { tail -30 "$prefix/build-$name.log"; exit 1; }
  if declare -F "prepare_${name//-/_}" >/dev/null; then "prepare_${name//-/_}"; fi
  cmake --build "$prefix/build/$name" -j "$jobs" >>"$prefix/build-$name.log" 2>&1 ||
    { tail -30 "$prefix/build-$name.log"; exit 1; }
  cmake --install "$prefix/build/$name" >>"$prefix/build-$name.log" 2>&1
  settings "$name" >"$prefix/.built-$name"
}

for l in "${libs[@]}"; do
  build "$l"
done
# nlohmann-json is header-only: Debian's headers, copied so the toolchain needs no system path.
if [ ! -f "$prefix/include/nlohmann/json.hpp" ]; then
  mkdir -p "$prefix/include"
  cp -r /usr/include/nlohmann "$prefix/include/"
fi
echo "build-web-deps: done, prefix $prefix"
