#!/usr/bin/env bash
# Renders the daily screens through the headless driver into a folder, to look at after a
# change, and lays each size's screens out in one contact sheet (OUT_DIR/sheet-SIZE.png: one
# row per language and theme, one column per state). States: quote, the first achievement's
# notification, the bare main screen, a refused wait at its flash and after it, mid-run with
# dots waiting, the statistics card, the menu, a pending confirmation, help, achievements
# (scrolled), settings, the completed Thing just tapped, the rating request; in the bright theme
# and in the dark one, in English, German and French, at 360x640, 540x960, 1080x1920 and on a
# tablet (1536x2048).
#   tools/screenshots.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
build=${1:-build/debug}
out=${2:-build/screens}
mkdir -p "$out"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
states="quote notification bare error hint main stats menu confirm help achievements settings complete rate"
for size in 360x640 540x960 1080x1920 1536x2048; do
  row_files=()
  for language in English German French; do
    for theme in bright dark; do
      tag="$size-$language-$theme"
      save=$(mktemp -d)
      # A dark start earns one more achievement, whose screen comes up once at start and once
      # after the restart to the completed Thing.
      if [ "$theme" = dark ]; then
        dark=1
        more="tap ConfirmAchievementButton
wait 1.2"
      else
        dark=0
        more="# nothing more to confirm"
      fi
      cat >"$save/shots.qs" <<SCRIPT
set pref darkmode = $dark
restart
frames 40
screenshot $out/$tag-quote.png
wait 1.2
tap-at 540 960
wait 0.6
screenshot $out/$tag-notification.png
tap ConfirmAchievementButton
wait 1.2
$more
screenshot $out/$tag-bare.png
tap InputField
type 2
key enter
frames 40
screenshot $out/$tag-error.png
wait 4.3
screenshot $out/$tag-hint.png
tap InputField
key backspace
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
# The statistics card that holding the Thing opens; the pointer leaving the Thing closes it.
hold Thing 0.7
release
wait 0.4
screenshot $out/$tag-stats.png
tap-at 1000 260
wait 0.3
tap MenuButton
wait 0.8
screenshot $out/$tag-menu.png
tap CakeButton
wait 0.3
screenshot $out/$tag-confirm.png
wait 4.2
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
tap SettingsButton
wait 0.8
screenshot $out/$tag-settings.png
key escape
wait 0.8
key escape
wait 0.8
set pref firstTime = 1
set pref days = 6
set pref timesButtonPressed = 7
set pref n = 8
set pref thingComplete = 1
set pref rateMessageDismissed = 1
restart
wait 1.6
tap-at 540 960
wait 0.8
$more
tap Thing
wait 0.12
screenshot $out/$tag-complete.png
set pref rateMessageDismissed = 0
restart
wait 1.6
tap-at 540 960
wait 0.8
screenshot $out/$tag-rate.png
SCRIPT
      "$build/quillory" --headless --save-dir "$save" --now 2027-03-01T21:14:05 --seed 3 \
        --size "$size" --device-language "$language" --script "$save/shots.qs" >/dev/null ||
        echo "screenshots: $tag stopped early (see the script in $save)" >&2
      for state in $states; do row_files+=("$out/$tag-$state.png"); done
    done
  done
  existing=()
  for file in "${row_files[@]}"; do [ -f "$file" ] && existing+=("$file"); done
  columns=$(echo $states | wc -w)
  "$build/tools/contact_sheet" "$out/sheet-$size.png" 320 "$columns" "${existing[@]}"
done
echo "screenshots and contact sheets in $out"
