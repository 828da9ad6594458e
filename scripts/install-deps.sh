#!/usr/bin/env bash
# Installs the Debian packages the game builds and tests with. Safe to run again.
#   install-deps.sh [GROUP...]
# Without a group: what `make play`, `make test`, `make test-asan` and `make package` need.
# A group adds the packages of one more target: `fuzz` (clang and its libFuzzer runtime, for
# `make test-fuzz`), `bench` (a virtual X server, for `make bench`'s windowed rows).
set -euo pipefail
packages=(
  build-essential cmake pkg-config git
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev nlohmann-json3-dev
  libfontconfig-dev fonts-dejavu-core
  libnotify-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  tzdata
  desktop-file-utils appstream
  dpkg-dev file
  python3
  xvfb xauth
)
for group in "$@"; do
  case $group in
    fuzz) packages+=(clang libclang-rt-14-dev) ;;
    bench) packages+=(xvfb xauth) ;;
    *) echo "install-deps: no group '$group' (fuzz, bench)" >&2; exit 2 ;;
  esac
done
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all ${#packages[@]} packages already installed"
  exit 0
fi
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
