#!/usr/bin/env bash
# Installs the Debian packages the browser build needs on top of scripts/install-deps.sh:
# emscripten, the headless Chromium of its smoke test, what build-web-deps.sh fetches
# Debian's source packages with, fonttools (pyftsubset cuts the fonts down to the game's
# characters), binaryen (wasm-opt) and brotli (the page's compressed copies). Safe to run again.
set -euo pipefail
packages=(emscripten chromium dpkg-dev nlohmann-json3-dev fonts-dejavu-core python3 xz-utils
          fonttools python3-fonttools binaryen brotli)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "install-web-deps: all ${#packages[@]} packages already installed"
  exit 0
fi
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "install-web-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
