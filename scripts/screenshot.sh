#!/usr/bin/env bash
# Takes docs/main-window.png: the tool's main window showing the parameter overview after the
# start-up read from a simulated MV47 module. Runs on a virtual X display with the real CJK
# fonts; the connect dialog is driven with the keyboard as a user would.
#   scripts/screenshot.sh [output.png]
# shellcheck disable=SC2317  # the helpers below are called through trap and wait_until
set -euo pipefail
self=$(realpath "$0")
output=$(realpath -m "${1:-$(dirname "$self")/../docs/main-window.png}")
cd "$(dirname "$self")/.."

build=build/shot
main_title='MV47设置及测试软件'
connect_title='连接模块'
wait_title='提示'

# Second half: runs inside xvfb-run, with DISPLAY set to the virtual display.
if [[ "${MV47_SHOT_STAGE:-}" == on-display ]]; then
    port_dir=$(mktemp -d)
    pids=()
    cleanup() {
        for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
        for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
        rm -rf "$port_dir"
    }
    trap cleanup EXIT INT TERM
    fail() {
        echo "screenshot: $*" >&2
        import -window root "$build/failed-screen.png" 2>/dev/null &&
            echo "screenshot: the screen at that moment is in $build/failed-screen.png" >&2
        exit 1
    }
    visible_windows() { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; }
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
    shown() { [[ -n "$(visible_windows "$1")" ]]; }
    gone() { [[ -z "$(visible_windows "$1")" ]]; }

    "$build/bin/mv47-sim" --com 9 --baud 9600 --format N,8,1 --data-mode \
        --port-dir "$port_dir" >"$port_dir/sim.out" &
    pids+=($!)
    wait_until 5 test -s "$port_dir/sim.out" || fail "the module simulator did not start"

    QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$port_dir" MV47_PORT_DIR="$port_dir" "$build/bin/mv47tool" &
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

# The virtual display, keyboard driving and the capture; "import" belongs to imagemagick.
scripts/setup.sh xvfb xauth xdotool imagemagick

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMV47_TESTS=OFF >/dev/null
cmake --build "$build" --target mv47tool mv47-sim

mkdir -p "$(dirname "$output")"
MV47_SHOT_STAGE=on-display exec xvfb-run -a -s "-screen 0 1280x900x24" "$self" "$output"
