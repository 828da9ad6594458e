#!/usr/bin/env bash
# Renders the main screens through the headless driver into a folder, to look at after a
# change: quote, the first achievement's notification, main screen mid-run, menu, help,
# achievements (scrolled), then the same in the dark theme switched on from the menu, in
# English, German and French, at 540x960 and 1080x1920.
#   tools/screenshots.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
build=${1:-build/debug}
out=${2:-build/screens}
mkdir -p "$out"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
for size in 540x960 1080x1920; do
  for language in English German French; do
    tag="$size-$language"
    save=$(mktemp -d)
    cat >"$save/shots.qs" <<SCRIPT
frames 40
screenshot $out/$tag-quote.png
wait 1.2
tap-at 540 960
wait 0.6
screenshot $out/$tag-notification.png
tap ConfirmAchievementButton
wait 1.0
tap InputField
type 6
key enter
frames 2
tap Button
clock +3d
wait 0.8
# Three dots waiting earn one more achievement.
tap ConfirmAchievementButton
wait 1.2
screenshot $out/$tag-main.png
tap MenuButton
wait 0.8
screenshot $out/$tag-menu.png
tap HelpButton
wait 0.8
screenshot $out/$tag-help.png
key escape
wait 0.8
tap AchievementsButton
wait 0.8
wheel AchievementsScroll -12
wait 1.0
screenshot $out/$tag-achievements.png
key escape
wait 0.8
tap DarkModeButton
wait 0.8
screenshot $out/$tag-dark-notification.png
tap ConfirmAchievementButton
wait 1.2
screenshot $out/$tag-dark-menu.png
tap HelpButton
wait 0.8
screenshot $out/$tag-dark-help.png
key escape
wait 0.8
tap AchievementsButton
wait 0.8
screenshot $out/$tag-dark-achievements.png
key escape
wait 0.8
key escape
wait 0.8
screenshot $out/$tag-dark-main.png
SCRIPT
    "$build/quillory" --headless --save-dir "$save" --now 2027-03-01T21:14:05 --seed 3 \
      --size "$size" --device-language "$language" --script "$save/shots.qs" >/dev/null
    rm -rf "$save"
  done
done
echo "screenshots in $out"
