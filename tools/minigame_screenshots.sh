#!/usr/bin/env bash
# Renders the minigames through the headless driver: the card before the first play, then in
# play and at their end, in the bright and the dark theme, on a phone, a tall phone and a
# tablet, to look at after a change (SIZES="540x960" for one size).
#   tools/minigame_screenshots.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
build=${1:-build/debug}
out=${2:-build/screens/minigames}
mkdir -p "$out"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

enter() {  # the kind, then the way into its minigame from the main screen
  # The first start's achievement and the dark theme's are earned already, so no notification
  # covers the main screen on the way.
  cat <<SCRIPT
set pref Achievement0 = 1
set pref Achievement13 = 1
restart
set pref darkmode = $2
set pref currentThing = "$1"
wait 1.3
tap-at 540 960
wait 0.6
tap MenuButton
wait 0.5
tap MinigameButton
wait 0.3
screenshot $out/$tag-$1-start.png
tap MinigameIntroPlay
frames 2
SCRIPT
}

for size in ${SIZES:-540x960 1080x2340 1200x1920}; do
  for theme in 0 1; do
    tag="$size-$([ "$theme" = 1 ] && echo dark || echo bright)"
    save=$(mktemp -d)
    {
      enter heart "$theme"
      echo "tap Card1"; echo "tap Card12"; echo "tap Card4"; echo "tap Card5"
      echo "tap Card2"; echo "tap Card3"; echo "wait 0.4"
      echo "screenshot $out/$tag-heart-play.png"
      echo "wait 61"; echo "screenshot $out/$tag-heart-end.png"
    } >"$save/heart.qs"
    {
      enter butterfly "$theme"
      for _ in 1 2 3 4 5; do echo "tap-world Butterfly"; echo "frames 37"; done
      echo "tap-world Butterfly"; echo "frames 10"
      echo "screenshot $out/$tag-butterfly-play.png"
      echo "wait 2.5"; echo "screenshot $out/$tag-butterfly-end.png"
    } >"$save/butterfly.qs"
    {
      enter kimon "$theme"
      echo "tap-world Kimon 0 2.5"; echo "wait 0.9"; echo "tap-world Kimon 1.5 3"; echo "wait 0.3"
      echo "screenshot $out/$tag-kimon-play.png"
      for _ in 1 2 3 4 5 6 7 8; do echo "tap-world Kimon"; echo "frames 12"; done
      echo "wait 1"; echo "screenshot $out/$tag-kimon-end.png"
    } >"$save/kimon.qs"
    {
      enter flower "$theme"
      echo "tap Flower/0"; echo "tap Flower/1"; echo "tap Flower/2"; echo "frames 14"
      echo "screenshot $out/$tag-flower-play.png"
      echo "tap Flower/3"; echo "tap Flower/4"; echo "tap Flower/5"; echo "wait 1"
      echo "screenshot $out/$tag-flower-end.png"
    } >"$save/flower.qs"
    {
      enter egg "$theme"
      for _ in $(seq 12); do echo "tap EggButton"; done
      echo "frames 3"; echo "screenshot $out/$tag-egg-play.png"
      for _ in $(seq 7); do echo "tap EggButton"; done
      echo "wait 0.8"; echo "screenshot $out/$tag-egg-end.png"
    } >"$save/egg.qs"
    {
      enter cake "$theme"
      echo "wait 3"; echo "wheel Field -6"; echo "wait 0.5"
      echo "screenshot $out/$tag-cake-play.png"
      echo "wait 28"; echo "screenshot $out/$tag-cake-end.png"
    } >"$save/cake.qs"
    for game in heart butterfly kimon flower egg cake; do
      rm -f "$save/save.json"
      case $game in
        heart) seed=14 ;; butterfly | cake) seed=4 ;; kimon) seed=3 ;; flower) seed=6 ;; *) seed=1 ;;
      esac
      "$build/quillory" --headless --save-dir "$save" --now 2027-03-01T09:00:00 --seed "$seed" \
        --size "$size" --script "$save/$game.qs" >/dev/null
    done
    rm -rf "$save"
  done
done
echo "screenshots in $out"
