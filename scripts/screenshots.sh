#!/usr/bin/env bash
# Writes a fixed list of scenes and moments as 1280x720 PNGs, each from an offscreen run at a
# fixed seed with a fresh saved game, so two sets taken before and after a change compare.
#   scripts/screenshots.sh [OUT_DIR] [PROGRAM]    (defaults: build/screenshots, build/release/quelvar)
# Windowed runs go at the game's real pace: the whole set takes about two minutes on a quiet machine
# (a loaded one slows the frames, and the pilot flies worse at a low frame rate).
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/screenshots}"
program="$(realpath "${2:-build/release/quelvar}")"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
mkdir -p "$out"
out="$(realpath "$out")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Taps the screen point (x, y) at the given frame.
tap_script() {
  local file="$1" frame="$2" x="$3" y="$4"
  printf '[{"frame": %d, "type": "pointer_down", "x": %s, "y": %s},\n {"frame": %d, "type": "pointer_up", "x": %s, "y": %s}]\n' \
    "$frame" "$x" "$y" "$((frame + 2))" "$x" "$y" >"$file"
}
key_script() {
  local file="$1" seconds="$2" key="$3"
  printf '[{"time": %s, "type": "key_down", "key": "%s"},\n {"time": %s, "type": "key_up", "key": "%s"}]\n' \
    "$seconds" "$key" "$seconds" "$key" >"$file"
}
tap_script "$work/menu-settings.json" 75 413 587
key_script "$work/pause.json" 5 Escape
# A three-ring gem composition placed just ahead of the bird, which flies into its middle.
printf '[{"time": 5, "type": "debug", "name": "gem_ring", "ahead": 45, "rings": 3}]\n' >"$work/gem-ring.json"

# name, then the run's flags (every run gets --seed 7 unless it names its own).
shots=(
  "01-loading|--frames 4"
  "02-menu-en|--seconds 3 --lang 0"
  "03-menu-zh-hans|--seconds 3 --lang 1"
  "04-menu-zh-hant|--seconds 3 --lang 2"
  "05-menu-settings|--frames 110 --script $work/menu-settings.json"
  "06-journey-5s|--mode journey --autopilot --seconds 5"
  "07-journey-2min|--mode journey --autopilot --seconds 120"
  "08-wisps-closing-in|--mode journey --seconds 12.5"
  "09-gem-ring|--mode journey --seconds 4.5 --script $work/gem-ring.json"
  "10-death|--mode journey --until GameOver --after-frames 8"
  "11-game-over|--mode journey --until GameOver --after-frames 45"
  "12-game-over-zh-hans|--mode journey --until GameOver --after-frames 45 --lang 1"
  "13-pause|--mode journey --seconds 7 --script $work/pause.json"
  "14-flow|--mode flow --autopilot --seconds 8"
  "15-galaxy|--mode galaxy --autopilot --seconds 8"
  "16-guard|--mode guard --autopilot --seconds 8"
  "17-story|--mode story --seconds 8"
)

shoot() {
  local name="${1%%|*}" flags="${1#*|}"
  local data="$work/data-$name"
  mkdir -p "$data"
  # shellcheck disable=SC2086  # the flags are words on purpose
  if "$program" --seed 7 --data-dir "$data" $flags --screenshot "$out/$name.png" >"$work/$name.log" 2>&1; then
    echo "$out/$name.png"
  else
    echo "FAILED $name:" >&2
    tail -5 "$work/$name.log" >&2
    return 1
  fi
}

# Four runs at a time, the long one first; any failed run fails the set.
{ shoot "${shots[6]}" || touch "$work/failed"; } &
for i in "${!shots[@]}"; do
  [ "$i" -eq 6 ] && continue
  while [ "$(jobs -rp | wc -l)" -ge 4 ]; do wait -n || true; done
  { shoot "${shots[$i]}" || touch "$work/failed"; } &
done
wait
[ ! -e "$work/failed" ]
