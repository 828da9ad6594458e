#!/usr/bin/env bash
# Runs one scenario script through the headless driver in a fresh save folder, which it
# removes afterwards whatever the outcome; the driver's exit status is the script's.
# A line "#! --now 2027-03-01T09:00:00 --seed 7" in the script adds options to the command line;
# a line "#env TZ=Europe/Berlin" sets a variable for the run.
set -euo pipefail
binary=$1 script=$2
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT
args=()
while IFS= read -r line; do
  case "$line" in
    "#!"*) read -r -a more <<<"${line#\#!}"; args+=("${more[@]}") ;;
    "#env "*) export "${line#\#env }" ;;
  esac
done <"$script"
# Not exec: the folder must still be removed once the driver is done.
"$binary" --headless --save-dir "$save" "${args[@]}" --script "$script"
