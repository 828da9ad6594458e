#!/usr/bin/env bash
# Runs every benchmark program of a build folder and prints medians.
set -euo pipefail
build=${1:-build/release}
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
# The floors of start-up draw the game's quote screen as one picture made beforehand.
shots=$(mktemp -d)
printf 'frames 60\nscreenshot %s/first_frame.png\n' "$shots" > "$shots/first_frame.txt"
"$build/quillory" --headless --script "$shots/first_frame.txt" >/dev/null
for program in "$build"/bench/*_bench; do
  [ -x "$program" ] || continue
  echo "== $(basename "$program")"
  args=()
  [ "$(basename "$program")" = startup_bench ] && args=(--game="$build/quillory" --game-arg=--first-frame-exit --game-arg=--save-dir --game-arg="$(mktemp -d)" --bare-picture="$shots/first_frame.png")
  "$program" "${args[@]}" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    2>&1 | grep -E 'median' || true
done
