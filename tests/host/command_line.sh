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

# refuses TEXT COMMAND...: it exits by itself with an error, and its last line holds TEXT and is the
# only one about an error: nothing that broke in the wake of the fault buries it.
refuses() {
    local text=$1
    shift
    timeout 120 "$@" >"$work/log" 2>&1
    local code=$?
    ((code == 1 || code == 2)) || fail "exit code $code from: $*"
    tail -n 1 "$work/log" | grep -qF -- "$text" || fail "no '$text' from: $*"
    ! grep -q " E " "$work/log" || fail "an error before '$text' from: $*"
}

# replace FILE TEXT: puts TEXT in place of a linked asset; `restore FILE` links it back.
replace() {
    rm -f "$1"
    printf '%s' "$2" >"$1"
}
restore() {
    rm -f "$1"
    ln -s "$(realpath "$bin/assets/${1#"$work/bare/assets/"}")" "$1"
}

okandra=("$bin/okandra" --size 320x180 --data-dir "$work/data")

"$bin/okandra" --version >"$work/log" && grep -q Okandra "$work/log" || fail "--version"
refuses "--turbo" "$bin/okandra" --turbo
refuses "is not a size" "$bin/okandra" --size 0x720
refuses "cannot write to the data folder" "$bin/okandra" --data-dir /dev/null/data
refuses "the path of the data folder is too long" "$bin/okandra" --data-dir \
    "$work/$(printf 'a%.0s' {1..200})/$(printf 'b%.0s' {1..200})/$(printf 'c%.0s' {1..100})"
refuses "OpenGL ES 3.0" env SDL_VIDEODRIVER=dummy "${okandra[@]}"

mkdir "$work/bare"
cp "$bin/okandra" "$work/bare"
refuses "assets folder is missing" "$work/bare/okandra" "${okandra[@]:1}"
cp -rs "$(realpath "$bin/assets")" "$work/bare/assets"
replace "$work/bare/assets/data/cars.json" '{"cars": ['
refuses "cars.json" "$work/bare/okandra" "${okandra[@]:1}"
restore "$work/bare/assets/data/cars.json"

# Without its settings, or with settings that name no networks, the game cannot place an ad.
ads=$work/bare/assets/data/AdsSettingsAsset.json
rm "$ads"
refuses "AdsSettingsAsset.json: is missing" "$work/bare/okandra" "${okandra[@]:1}"
for hollow in '{}' '[]'; do
    replace "$ads" "$hollow"
    refuses "AdsSettingsAsset.json" "$work/bare/okandra" "${okandra[@]:1}"
done
restore "$ads"

# A fault in the part that every shader shares is put down to that part.
frame=$work/bare/assets/shaders/frame.glsl
replace "$frame" "$(cat "$bin/assets/shaders/frame.glsl")"$'\nfloat broken = ;\n'
refuses "shaders/frame.glsl: line" "$work/bare/okandra" "${okandra[@]:1}"
restore "$frame"

# A model that breaks while its scene is built, once start-up has gone by.
"$bin/playtest" --data-dir "$work/settled" - <<<enter-city >"$work/log" 2>&1 || fail "enter-city"
replace "$work/bare/assets/city/city.glb" garbage
refuses "city.glb" "$work/bare/okandra" "${okandra[@]:1:2}" --data-dir "$work/settled"
restore "$work/bare/assets/city/city.glb"
# Half a car is built before the tuning file fails, and none of it may run.
tuning=$work/bare/assets/tuning/player_car.json
half=$(($(stat -c %s "$bin/assets/tuning/player_car.json") / 2))
replace "$tuning" "$(head -c $half "$bin/assets/tuning/player_car.json")"
refuses "player_car.json" "$work/bare/okandra" "${okandra[@]:1:2}" --data-dir "$work/settled"
restore "$tuning"

refuses "cannot read" "$bin/playtest" "$work/missing.play"
refuses "-:2: jump" "$bin/playtest" - <<<$'wait 0.1\njump'

# A data folder is a folder whatever its name: none is read as part of a URI. Each keeps the
# save, and its last good copy takes the place of a store that is no longer one.
for folder in "/$work/double slash" file:data 'Saves #2' 'a?b' '50%' 'with space' $'new\nline'; do
    (
        cd "$work" || exit 1
        play() { "$bin/playtest" --data-dir "$folder" - >"$work/log" 2>&1; }
        play <<<$'skip-intro\ngive car 0\ngive coins 5000\nenter-city' || fail "$folder: the first start"
        printf 'this is no database' >"$folder/save.db"
        play <<<$'enter-city\nexpect coins == 7000\nexpect car == 0\ngive coins 1' || fail "$folder: the copy"
        play <<<$'enter-city\nexpect coins == 7001' || fail "$folder: the save after the copy"
        names=$(cd "$folder" && echo save.db* | tr ' ' '\n' | grep -v -- '-wal$\|-shm$' | tr '\n' ' ')
        [[ $names == 'save.db save.db.backup save.db.damaged-1 ' ]] || fail "$folder: $names"
    ) || exit 1
done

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
