#!/usr/bin/env bash
# Builds in release mode and prints where the tool's time goes: the start-up read against the
# pacing floor at 9600 and 115200 baud, auto-detection at the last-known settings and at the end
# of a port's list, CPU per item, idle CPU and peak memory, the fast pace's start-up read and
# search against the standard ones, the console's 30001-byte send and echo, mv47ctl writing to
# 1, 4 and 8 modules at once, filtering a journal of 100 000 rows, the start-up read over RFC 2217
# through ser2net against the local port (with ser2net's default chardelay and without), and the
# search of four ports at once against one. Each figure comes with its ratio or goal.
# Sections can be named: scripts/bench.sh read detect idle fast console ctl journal network search
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMV47_TESTS=OFF >/dev/null
cmake --build "$build" --target mv47-bench mv47-sim mv47ctl mv47tool

"$build/bin/mv47-bench" "$@"
