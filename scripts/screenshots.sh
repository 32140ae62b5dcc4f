#!/usr/bin/env bash
# Writes a fixed list of scenes and moments as 1280x720 PNGs, each from an offscreen run at a
# fixed seed with a fresh saved game, so two sets taken before and after a change compare.
#   scripts/screenshots.sh [OUT_DIR] [PROGRAM]    (defaults: build/screenshots, build/release/quelvar)
# An offscreen run with --screenshot steps the game by a fixed frame time (1/30 s) as fast as it
# can draw, so two sets taken on a quiet and on a loaded machine hold the same pictures.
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
# A saved game that has met one galaxy (and COUNT in all), so Galaxy mode shows that one.
met_galaxy() {
  local data="$1" name="$2" count="$3"
  mkdir -p "$data"
  python3 - "$data/quelvar.db" "$name" "$count" <<'PY'
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL,"
           " type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')), value NOT NULL)")
db.execute("INSERT OR REPLACE INTO kv VALUES ('static:meet_constellation_name_list', 'string', ?)",
           (json.dumps([sys.argv[2]]),))
db.execute("INSERT OR REPLACE INTO kv VALUES ('static:constellation_cnt', 'int', ?)", (int(sys.argv[3]),))
db.commit()
PY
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
printf '[{"time": 4, "type": "debug", "name": "highway_visit", "highway": 0}]\n' >"$work/highway.json"
met_galaxy "$work/data-19-galaxy-tolven" TOLVEN 1
met_galaxy "$work/data-20-galaxy-riddle" BRKZT 9
met_galaxy "$work/data-21-galaxy-constellation" BRKZT 9
# The hidden test switch (five taps on the title, then one on the gem count), play, then three
# companions freed with the play screen's test button before the bird falls.
taps_script "$work/companions.json" 75 640 103 81 640 103 87 640 103 93 640 103 99 640 103 110 1159 53 \
  120 640 480 170 64 445 180 64 445 190 64 445
# A lit pylon placed well ahead, brought beside the bird 4 s later and hit: its answering wave.
cat >"$work/pylon-wave.json" <<'JSON'
[{"frame": 80, "type": "debug", "name": "pylon", "ahead": 400, "aside": 60, "light": 3},
 {"frame": 200, "type": "debug", "name": "pylon_hit", "ahead": 40, "aside": -22}]
JSON
cat >"$work/flock.json" <<'JSON'
[{"frame": 80, "type": "debug", "name": "companions", "count": 6}]
JSON
# A three-ring gem composition placed just ahead of the bird, which flies into its middle.
printf '[{"time": 5, "type": "debug", "name": "gem_ring", "ahead": 45, "rings": 3}]\n' >"$work/gem-ring.json"
# Flow opened as the altar's purchase opens it, so the menu shows its Flow button.
printf '[{"time": 1, "type": "debug", "name": "flow_open"}]\n' >"$work/flow-open.json"
# A two-ring gem composition ahead and aside at night, its guard spirit brought to hover over it.
printf '[{"time": 10, "type": "debug", "name": "gem_ring", "ahead": 60, "aside": 18, "rings": 2, "guard_ahead": 60}]\n' >"$work/guard-ring.json"

# name, then the run's flags (every run gets --seed 7 unless it names its own: at 7 the pilot falls
# before two minutes).
shots=(
  "01-loading|--frames 4"
  "02-menu-en|--seconds 3 --lang 0"
  "03-menu-zh-hans|--seconds 3 --lang 1"
  "04-menu-zh-hant|--seconds 3 --lang 2"
  "05-menu-settings|--frames 110 --script $work/menu-settings.json"
  "06-journey-5s|--mode journey --autopilot --seconds 5"
  "07-journey-2min|--mode journey --autopilot --seconds 120 --seed 1"
  "08-wisps-closing-in|--mode journey --seconds 14"
  "09-gem-ring|--mode journey --seconds 4.5 --script $work/gem-ring.json"
  "10-death|--mode journey --until GameOver --after-frames 8"
  "11-game-over|--mode journey --until GameOver --after-frames 45"
  "12-game-over-zh-hans|--mode journey --until GameOver --after-frames 45 --lang 1"
  "13-pause|--mode journey --seconds 7 --script $work/pause.json"
  "14-flow|--mode flow --autopilot --seconds 20"
  "15-galaxy|--mode galaxy --autopilot --seconds 8"
  "16-guard|--mode guard --autopilot --seconds 8"
  "17-story-midnight|--mode story --seconds 8"
  "18-story-dawn|--mode story --autopilot --seconds 20"
  # The first galaxy from the flight plane; a riddle close up (top-down), lit and dark crystals;
  # the bird on a highway under the constellation's lines.
  "19-galaxy-tolven|--mode galaxy --seconds 10"
  "20-galaxy-riddle|--mode galaxy --seconds 8"
  "21-galaxy-constellation|--mode galaxy --seconds 6 --script $work/highway.json"
  "22-settings-zh-hans|--frames 110 --lang 1 --script $work/menu-settings.json"
  "23-altar|--frames 110 --lang 0 --script $work/menu-shop.json"
  "24-altar-zh-hans|--frames 110 --lang 1 --script $work/menu-shop.json"
  "25-roles|--frames 110 --lang 0 --script $work/menu-roles.json"
  "26-roles-zh-hans|--frames 110 --lang 1 --script $work/menu-roles.json"
  "27-journey-zh-hans|--mode journey --autopilot --seconds 21 --lang 1"
  "28-game-over-companions|--lang 0 --script $work/companions.json --until GameOver --after-frames 45"
  "29-game-over-companions-zh-hans|--lang 1 --script $work/companions.json --until GameOver --after-frames 45"
  "30-pylon-wave|--mode journey --autopilot --frames 210 --sky-hour 21 --clouds 7 --script $work/pylon-wave.json"
  "31-flock|--mode journey --autopilot --frames 300 --script $work/flock.json"
  "32-guard-ring|--mode journey --seconds 11 --sky-hour 21 --clouds 7 --script $work/guard-ring.json"
  "33-menu-flow|--seconds 3 --lang 0 --script $work/flow-open.json"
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
