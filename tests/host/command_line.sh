#!/usr/bin/env bash
# Runs the real programs off screen: a clean start and stop, and each kind of bad input.
#   command_line.sh BUILD_DIR
set -uo pipefail
bin=$1
work=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL $game; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=none
unset DISPLAY WAYLAND_DISPLAY

fail() {
    echo "FAILED: $1"
    cat "$work/log"
    exit 1
}

# refuses TEXT COMMAND...: it exits by itself with an error, and its last line holds TEXT.
refuses() {
    local text=$1
    shift
    timeout 120 "$@" >"$work/log" 2>&1
    local code=$?
    ((code == 1 || code == 2)) || fail "exit code $code from: $*"
    tail -n 1 "$work/log" | grep -qF -- "$text" || fail "no '$text' from: $*"
}

okandra=("$bin/okandra" --size 320x180 --data-dir "$work/data")

"$bin/okandra" --version >"$work/log" && grep -q Okandra "$work/log" || fail "--version"
refuses "--turbo" "$bin/okandra" --turbo
refuses "is not a size" "$bin/okandra" --size 0x720
refuses "cannot write to the data folder" "$bin/okandra" --data-dir /dev/null/data
refuses "OpenGL ES 3.0" env SDL_VIDEODRIVER=dummy "${okandra[@]}"

mkdir "$work/bare"
cp "$bin/okandra" "$work/bare"
refuses "assets folder is missing" "$work/bare/okandra" "${okandra[@]:1}"
cp -rs "$(realpath "$bin/assets")" "$work/bare/assets"
rm "$work/bare/assets/data/cars.json"
echo '{"cars": [' >"$work/bare/assets/data/cars.json"
refuses "cars.json" "$work/bare/okandra" "${okandra[@]:1}"
rm "$work/bare/assets/data/cars.json"
ln -s "$(realpath "$bin/assets/data/cars.json")" "$work/bare/assets/data/cars.json"

# A model that breaks while its scene is built, once start-up has gone by.
"$bin/playtest" --data-dir "$work/settled" - <<<enter-city >"$work/log" 2>&1 || fail "enter-city"
rm "$work/bare/assets/city/city.glb"
echo garbage >"$work/bare/assets/city/city.glb"
refuses "city.glb" "$work/bare/okandra" "${okandra[@]:1:2}" --data-dir "$work/settled"

refuses "cannot read" "$bin/playtest" "$work/missing.play"
refuses "-:2: jump" "$bin/playtest" - <<<$'wait 0.1\njump'

# The line about the missing sound device is the last before the first frame.
"${okandra[@]}" 2>"$work/game.log" &
game=$!
until grep -q "runs silent" "$work/game.log"; do
    kill -0 $game || { game= && cp "$work/game.log" "$work/log" && fail "the game did not start"; }
    sleep 0.1
done
refuses "another copy of the game" "${okandra[@]}"
sleep 2
kill -TERM $game
wait $game
code=$?
game=
cp "$work/game.log" "$work/log"
((code == 0)) || fail "exit code $code after SIGTERM"
! grep -q "Caught in" "$work/log" || fail "the frame loop caught an exception"
[[ -f $work/data/save.db && ! -e $work/data/save.db-wal ]] || fail "the save was not closed"
