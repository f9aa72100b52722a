#!/usr/bin/env bash
# Progress outlives a game that is killed in the middle of a drive, with no chance to save.
#   killed.sh BUILD_DIR
set -uo pipefail
work=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL $game; rm -rf "$work"' EXIT
playtest=("$1/playtest" --data-dir "$work/data")

cat >"$work/drive.play" <<'END'
skip-intro
enter-city
give car 3
give coins 777
give gems 12
pref WordNumber 2
state
wait 36000
END
"${playtest[@]}" "$work/drive.play" >"$work/state" 2>"$work/log" &
game=$!
until grep -qs coins "$work/state"; do
    kill -0 $game || { game= && cat "$work/log" && exit 1; }
    sleep 0.1
done
kill -KILL $game
wait $game
game=

"${playtest[@]}" - <<'END'
enter-city
expect car == 3
expect coins == 2777
expect gems == 12
expect pref.WordNumber == 2
END
