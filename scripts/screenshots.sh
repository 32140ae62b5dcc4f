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
# Taps at (frame x y) triples, in order.
taps_script() {
  local file="$1" sep="[" out=""
  shift
  while [ "$#" -ge 3 ]; do
    out+="$sep"'{"frame": '"$1"', "type": "pointer_down", "x": '"$2"', "y": '"$3"'},
 {"frame": '"$(($1 + 2))"', "type": "pointer_up", "x": '"$2"', "y": '"$3"'}'
    sep=",
 "
    shift 3
  done
  printf '%s]\n' "$out" >"$file"
}
tap_script "$work/menu-settings.json" 75 413 587
tap_script "$work/menu-shop.json" 75 640 587
tap_script "$work/menu-roles.json" 75 867 587
key_script "$work/pause.json" 5 Escape
# The hidden test switch (five taps on the title, then one on the gem count), play, then three
# companions freed with the play screen's test button before the bird falls.
taps_script "$work/companions.json" 75 640 103 81 640 103 87 640 103 93 640 103 99 640 103 110 1159 53 \
  120 640 480 170 64 445 180 64 445 190 64 445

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
  "09-gem-ring|--mode journey --autopilot --seconds 21"
  "10-death|--mode journey --until GameOver --after-frames 8"
  "11-game-over|--mode journey --until GameOver --after-frames 45"
  "12-game-over-zh-hans|--mode journey --until GameOver --after-frames 45 --lang 1"
  "13-pause|--mode journey --seconds 7 --script $work/pause.json"
  "14-flow|--mode flow --autopilot --seconds 8"
  "15-galaxy|--mode galaxy --autopilot --seconds 8"
  "16-guard|--mode guard --autopilot --seconds 8"
  "17-story|--mode story --seconds 8"
  "18-settings-zh-hans|--frames 110 --lang 1 --script $work/menu-settings.json"
  "19-altar|--frames 110 --lang 0 --script $work/menu-shop.json"
  "20-altar-zh-hans|--frames 110 --lang 1 --script $work/menu-shop.json"
  "21-roles|--frames 110 --lang 0 --script $work/menu-roles.json"
  "22-roles-zh-hans|--frames 110 --lang 1 --script $work/menu-roles.json"
  "23-journey-zh-hans|--mode journey --autopilot --seconds 21 --lang 1"
  "24-game-over-companions|--lang 0 --script $work/companions.json --until GameOver --after-frames 45"
  "25-game-over-companions-zh-hans|--lang 1 --script $work/companions.json --until GameOver --after-frames 45"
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
