#!/usr/bin/env bash
# Takes pictures of the tool talking to a simulated MV47 module, in Debian's default C.UTF-8
# locale with the real CJK fonts.
#   scripts/screenshot.sh [output.png]
#     docs/main-window.png: the main window showing the parameter overview after the start-up
#     read, on a virtual X display; the connect dialog is driven with the keyboard as a user would.
#   scripts/screenshot.sh --all [folder]
#     docs/windows/: one picture of every window, dialog and standard box, each cut to the window,
#     taken by mv47-gallery on Qt's offscreen platform (no display needed), and the main window
#     again on a 1024x600 screen and at twice the scale on a 1920x1080 one; docs/windows/en/:
#     the same in English.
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

build=build/shot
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
        import -window root "$build/failed-screen.png" 2>/dev/null &&
            echo "screenshot: the screen at that moment is in $build/failed-screen.png" >&2
        exit 1
    }
    visible_windows() { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; }
    shown() { [[ -n "$(visible_windows "$1")" ]]; }
    gone() { [[ -z "$(visible_windows "$1")" ]]; }

    start_simulator
    QT_QPA_PLATFORM=xcb "$build/bin/mv47tool" &
    pids+=($!)
    wait_until 15 shown "^$connect_title\$" || fail "the connect dialog did not appear"

    # Combo1 has the focus: its last entry is 自动识别 and the one above it the simulator's COM9,
    # the only alias, listed after the machine's own ports. Three tabs reach 连接进入.
    xdotool windowfocus --sync "$(visible_windows "^$connect_title\$" | head -n1)"
    xdotool key End Up Tab Tab Tab space

    wait_until 15 shown "^$wait_title\$" || fail "the start-up read did not begin"
    wait_until 60 gone "^$wait_title\$" || fail "the start-up read did not end"
    sleep 0.5 # let the overview repaint its last values

    mapfile -t windows < <(visible_windows '.')
    [[ ${#windows[@]} -eq 1 ]] || fail "a box is still open beside the main window"
    [[ "$(xdotool getwindowname "${windows[0]}")" == *"$main_title"* ]] ||
        fail "the only window left is not the main window"
    import -window "${windows[0]}" -strip -define png:exclude-chunks=date,time "$output"
    echo "Wrote $output"
    exit 0
fi

configure() {
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMV47_TESTS=OFF >/dev/null
}

if $all; then
    scripts/setup.sh
    configure
    cmake --build "$build" --target mv47-gallery mv47-sim
    start_simulator
    QT_QPA_PLATFORM=offscreen "$build/bin/mv47-gallery" "$output" "$com"
    # The main window on a small screen and at twice the scale of a full HD one.
    screens=tools/gallery/screens
    QT_QPA_PLATFORM="offscreen:configfile=$screens/1024x600.json" \
        "$build/bin/mv47-gallery" "$output" "$com" main-window-1024x600
    QT_QPA_PLATFORM="offscreen:configfile=$screens/1920x1080.json" QT_SCALE_FACTOR=2 \
        "$build/bin/mv47-gallery" "$output" "$com" main-window-2x
    QT_QPA_PLATFORM=offscreen "$build/bin/mv47-gallery" "$output/en" "$com" --lang en
    exit 0
fi

# The virtual display, keyboard driving and the capture; "import" belongs to imagemagick.
scripts/setup.sh xvfb xauth xdotool imagemagick
configure
cmake --build "$build" --target mv47tool mv47-sim
mkdir -p "$(dirname "$output")"
MV47_SHOT_STAGE=on-display exec xvfb-run -a -s "-screen 0 1280x900x24" "$self" "$output"
