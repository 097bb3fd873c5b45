#!/usr/bin/env bash
# Takes pictures of the tool talking to a simulated MV47 module, in Debian's default C.UTF-8
# locale with the real CJK fonts.
#   scripts/screenshot.sh [output.png]
#     docs/main-window.png: the main window showing the parameter overview after the start-up
#     read, with its window manager's frame (openbox on a virtual X display); the connect dialog
#     is driven with the keyboard as a user would.
#   scripts/screenshot.sh --all [folder]
#     docs/windows/: one picture of every window, dialog and standard box, each cut to the window,
#     taken by mv47-gallery on Qt's offscreen platform (no display needed), and the main window
#     and the settings pages again on a 1024x600 screen and at twice the scale on a 1920x1080
#     one; docs/windows/en/: the same in English.
# MV47_SHOT_BUILD names a build folder to take the programs from as they are (default: a release
# build in build/shot, configured and built first).
# shellcheck disable=SC2317  # the helpers below are called through trap and wait_until
set -euo pipefail
self=$(realpath "$0")
root=$(dirname "$self")/..
all=false
if [[ "${1:-}" == --all ]]; then
    all=true
    output=$(realpath -m "${2:-$root/docs/windows}")
else
    output=$(realpath -m "${1:-$root/docs/main-window.png}")
fi
cd "$root"

build=${MV47_SHOT_BUILD:-build/shot}
com=9
main_title='MV47设置及测试软件'
connect_title='连接模块'
wait_title='提示'
export LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE=

# The simulated module on COM9 in a port folder of its own, which also holds the tool's settings,
# so the user's own are neither used nor changed.
port_dir=''
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    [[ -z "$port_dir" ]] || rm -rf "$port_dir"
}
# Polls every 0.2 s until the command succeeds; false after the given number of seconds.
wait_until() {
    local seconds=$1
    shift
    for _ in $(seq $((seconds * 5))); do
        "$@" && return 0
        sleep 0.2
    done
    return 1
}
start_simulator() {
    port_dir=$(mktemp -d)
    trap cleanup EXIT INT TERM
    "$build/bin/mv47-sim" --com "$com" --baud 9600 --format N,8,1 --data-mode \
        --port-dir "$port_dir" >"$port_dir/sim.out" &
    pids+=($!)
    wait_until 5 test -s "$port_dir/sim.out" || {
        echo "screenshot: the module simulator did not start" >&2
        exit 1
    }
    export MV47_PORT_DIR="$port_dir" XDG_RUNTIME_DIR="$port_dir" XDG_CONFIG_HOME="$port_dir"
}

# Second half of the main-window picture: runs inside xvfb-run, with DISPLAY set.
if [[ "${MV47_SHOT_STAGE:-}" == on-display ]]; then
    fail() {
        echo "screenshot: $*" >&2
        "$build/bin/mv47-screengrab" "$build/failed-screen.png" 2>/dev/null &&
            echo "screenshot: the screen at that moment is in $build/failed-screen.png" >&2
        exit 1
    }
    visible_windows() { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; }
    shown() { [[ -n "$(visible_windows "$1")" ]]; }
    gone() { [[ -z "$(visible_windows "$1")" ]]; }

    # The window manager, whose frame the picture shows; it has started once it names itself on
    # the root window.
    openbox --sm-disable &
    pids+=($!)
    wait_until 10 xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 ||
        fail "the window manager did not start"

    start_simulator
    QT_QPA_PLATFORM=xcb "$build/bin/mv47tool" &
    pids+=($!)
    wait_until 15 shown "^$connect_title\$" || fail "the connect dialog did not appear"

    # Combo1 has the focus: typing the simulator's port name selects it (walking the list with
    # the arrow keys would pass 网络串口…, which opens its dialog). Three tabs reach 连接进入.
    xdotool windowfocus --sync "$(visible_windows "^$connect_title\$" | head -n1)"
    xdotool type --delay 50 "COM$com"
    xdotool key Tab Tab Tab space

    wait_until 15 shown "^$wait_title\$" || fail "the start-up read did not begin"
    wait_until 60 gone "^$wait_title\$" || fail "the start-up read did not end"
    sleep 0.5 # let the overview repaint its last values

    mapfile -t windows < <(visible_windows '.')
    [[ ${#windows[@]} -eq 1 ]] || fail "a box is still open beside the main window"
    [[ "$(xdotool getwindowname "${windows[0]}")" == *"$main_title"* ]] ||
        fail "the only window left is not the main window"
    # The window and its frame: the frame's borders lie around the window's own area.
    geometry=$(xwininfo -id "${windows[0]}")
    number() { awk -F: -v key="$1" '$1 ~ key { gsub(/ /, "", $2); print $2 }' <<<"$geometry"; }
    x=$(number 'Absolute upper-left X') y=$(number 'Absolute upper-left Y')
    width=$(number '^ *Width') height=$(number '^ *Height')
    IFS=', ' read -r left right top bottom < <(xprop -id "${windows[0]}" _NET_FRAME_EXTENTS |
        sed 's/.*= //')
    [[ -n "$bottom" ]] || fail "the main window has no frame"
    x=$((x - left)) y=$((y - top))
    width=$((width + left + right)) height=$((height + top + bottom))
    # What lies off the screen is not in the picture.
    ((x >= 0)) || { width=$((width + x)) && x=0; }
    ((y >= 0)) || { height=$((height + y)) && y=0; }
    "$build/bin/mv47-screengrab" "$output" "$x" "$y" "$width" "$height" ||
        fail "the picture could not be taken"
    echo "Wrote $output"
    exit 0
fi

configure() {
    [[ -z "${MV47_SHOT_BUILD:-}" ]] || return 0 # taken as it is
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMV47_TESTS=OFF >/dev/null
}

if $all; then
    scripts/setup.sh
    configure
    cmake --build "$build" --target mv47-gallery mv47-sim
    start_simulator
    QT_QPA_PLATFORM=offscreen "$build/bin/mv47-gallery" "$output" "$com"
    # The main window and the settings pages on a small screen and at twice the scale of a full
    # HD one.
    screens=tools/gallery/screens
    QT_QPA_PLATFORM="offscreen:configfile=$screens/1024x600.json" \
        "$build/bin/mv47-gallery" "$output" "$com" 1024x600
    QT_QPA_PLATFORM="offscreen:configfile=$screens/1920x1080.json" QT_SCALE_FACTOR=2 \
        "$build/bin/mv47-gallery" "$output" "$com" 2x
    QT_QPA_PLATFORM=offscreen "$build/bin/mv47-gallery" "$output/en" "$com" --lang en
    exit 0
fi

# The virtual display, its window manager, keyboard driving and the window's geometry.
scripts/setup.sh xvfb xauth openbox xdotool x11-utils
configure
cmake --build "$build" --target mv47tool mv47-sim mv47-screengrab
mkdir -p "$(dirname "$output")"
MV47_SHOT_STAGE=on-display exec xvfb-run -a -s "-screen 0 1280x900x24" "$self" "$output"
