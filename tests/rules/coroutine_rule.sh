#!/usr/bin/env bash
# Feeds the build's coroutine check one routine at a time: it must pass the forms that g++ 12
# compiles right, and name the file and line of every other form.
#   coroutine_rule.sh SOURCE_DIR
set -uo pipefail
check=$1/cmake/CheckCoroutines.cmake
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# verdict EXPECTED LINE: the check run on a file whose third line is LINE.
verdict() {
    local expected=$1 line=$2
    rm -rf "$work/src" && mkdir -p "$work/src/city"
    printf 'Routine Run() {\n    // co_await in a comment is no statement\n%s\n}\n' "$line" \
        >"$work/src/city/Drive.cpp"
    cmake -DSOURCE="$work" -P "$check" >"$work/log" 2>&1
    local code=$?
    if [[ $expected == pass ]]; then
        ((code == 0)) && return
    elif ((code != 0)) && grep -qF "src/city/Drive.cpp:3:" "$work/log"; then
        return
    fi
    echo "FAILED: expected $expected for: $line"
    cat "$work/log"
    failed=1
}

verdict pass '    co_await NextFrame{};'
verdict pass '    co_await WaitSeconds{delay}; // in game time'
verdict pass '    co_await ads[slot]->ShowAd(onResult, placement);'
verdict pass '    const auto ended = [this] { Finish(); };'
verdict fail '    if (co_await Confirm())'
verdict fail '    while (!co_await Loaded()) {'
verdict fail '    const bool shown = co_await ShowAd();'
verdict fail '    co_await Fade(); co_await Wait(1);'
verdict fail '    co_await Fade(0.5f,'
verdict fail '    co_await CallAfter(1, [this] { Finish(); });'
verdict fail '    co_await CallAfter(1, [&](int step) { Finish(step); });'
verdict fail '    co_await Then([] mutable { ++count; });'
exit $failed
