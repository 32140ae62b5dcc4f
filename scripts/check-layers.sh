#!/usr/bin/env bash
# The layers' include rules over src/; prints every include that breaks one as file:line and
# fails when there is any.
#   engine/    includes nothing of game/, content/, app/ or platform/
#   platform/  includes nothing of game/, content/ or app/
#   game/      includes no SDL, GL, AL or platform/ header, nor content/ or app/
#   content/   includes no app/ or platform/ header, and only app/ includes content/
#   inside game/, each folder includes only its own and the folders below it:
#     frame (the core) < profile < creatures < world < flight < sky < progress < galaxy < ui < ads < modes
set -euo pipefail
cd "$(dirname "$0")/../src"

GAME_ORDER="frame profile creatures world flight sky progress galaxy ui ads modes"

grep -rn --include='*.hpp' --include='*.cpp' -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' . |
awk -v order="$GAME_ORDER" '
BEGIN { n = split(order, names, " "); for (i = 1; i <= n; i++) rank[names[i]] = i; bad = 0 }
{
    # ./layer/sub/file.cpp:LINE:#include "path"
    split($0, parts, ":"); file = substr(parts[1], 3); line = parts[2]
    text = $0; sub(/^[^:]*:[^:]*:/, "", text)
    match(text, /[<"][^>"]*[>"]/); inc = substr(text, RSTART + 1, RLENGTH - 2)
    split(file, f, "/"); layer = f[1]; sub_ = f[2]
    split(inc, g, "/"); to = g[1]; toSub = g[2]
    why = ""
    if (layer == "engine" && (to == "game" || to == "content" || to == "app" || to == "platform"))
        why = "engine/ includes " to "/"
    else if (layer == "platform" && (to == "game" || to == "content" || to == "app"))
        why = "platform/ includes " to "/"
    else if (layer == "game" && (to == "platform" || to == "content" || to == "app"))
        why = "game/ includes " to "/"
    else if (layer == "game" && inc ~ /^(SDL|GL\/|GLES|epoxy|AL\/)/)
        why = "game/ includes a platform library header"
    else if (layer == "content" && (to == "app" || to == "platform"))
        why = "content/ includes " to "/"
    else if (layer == "game" && to == "game" && toSub != sub_) {
        if (!(sub_ in rank)) why = "game/" sub_ "/ is in no layer of this script"
        else if (!(toSub in rank)) why = "game/" toSub "/ is in no layer of this script"
        else if (rank[toSub] > rank[sub_]) why = "game/" sub_ "/ includes game/" toSub "/, a layer above it"
    }
    if (why != "") { printf "src/%s:%s: %s (%s)\n", file, line, why, inc; bad = 1 }
}
END { exit bad }
' && echo "layers: no include crosses a layer the wrong way"
