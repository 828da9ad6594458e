#!/usr/bin/env bash
# The game installed into a prefix (the binary in games/), the prefix moved elsewhere, the game
# started from another folder: its desktop files validate, its icons are there, and it plays on its own assets.
#   installed_game.sh BUILD_DIR
set -euo pipefail
build=$1
app_id=org.quillory.Quillory
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/installed" >/dev/null
mv "$work/installed" "$work/moved"
prefix=$work/moved

desktop-file-validate "$prefix/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" >/dev/null
for size in 32 48 64 128 256 512; do
  test -s "$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
done
test -s "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg"
# The manual page says the options --help does; the copyright and changelog are where Debian
# looks for them.
zcat "$prefix/share/man/man6/quillory.6.gz" | grep -qF 'first\-frame\-exit'
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  "$prefix/share/doc/quillory/copyright"
zcat "$prefix/share/doc/quillory/changelog.gz" | grep -q '^quillory ('
test -x "$prefix/games/quillory"
grep -qx "Exec=quillory" "$prefix/share/applications/$app_id.desktop"

# Without its French file, the installed game keeps its English texts on a French device: proof
# that it reads the installed assets and not the build tree's (which still has the file). A sound
# found among the installed ones plays without a "not found" warning.
rm "$prefix/share/quillory/assets/Languages/French.txt"
cat >"$work/first_start.qs" <<'SCRIPT'
wait 1.2
tap-at 540 960
wait 0.5
tap ConfirmAchievementButton
wait 1.0
expect event "warning: language file Languages/French is missing"
expect text Button/0 = "Evolve"
tap InputField
type 2
key enter
frames 2
expect event "sound: Error"
expect no-event "not found"
screenshot first_start.png
SCRIPT
cd "$work"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$prefix/games/quillory" --headless \
  --save-dir "$work/save" --device-language French --now 2027-03-01T09:00:00 \
  --script "$work/first_start.qs"
test -s "$work/first_start.png"
echo "installed game: ok"
