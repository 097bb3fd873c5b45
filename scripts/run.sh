#!/usr/bin/env bash
# Installs what the tool needs and builds it in build/; then, where there is a display, starts a
# simulated MV47 module on a pseudo-terminal and the tool. The simulator stops when the tool closes.
#   SIM=0 scripts/run.sh     start the tool without the simulated module
set -euo pipefail
cd "$(dirname "$0")/.."

# What building and running need; the test toolchain is the test command's.
scripts/setup.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMV47_TESTS=OFF >/dev/null
cmake --build build --target mv47tool mv47-sim

# Without a display the tool is still installed and built, so that it is ready when there is one.
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && "${QT_QPA_PLATFORM:-}" != offscreen* ]]; then
    cat >&2 <<'EOF'
The tool is built (build/bin/mv47tool), but there is no display here (neither DISPLAY nor
WAYLAND_DISPLAY is set), so its window cannot be shown. To see the tool:
  - run scripts/run.sh again in a desktop session, or over ssh -X from one;
  - or run  scripts/screenshot.sh /tmp/mv47.png  : it drives the tool on a virtual display
    against the simulated module and saves a picture of the main window;
  - or run  scripts/screenshot.sh --all /tmp/windows  : a picture of every window.
EOF
    exit 1
fi

if [[ "${SIM:-1}" == 0 ]]; then
    exec build/bin/mv47tool
fi

# The simulated module appears as the port alias COM9 in a private folder, which the tool lists
# after the machine's own serial ports.
port_dir=$(mktemp -d)
sim_out="$port_dir/sim.out"
build/bin/mv47-sim --com 9 --baud 9600 --format N,8,1 --data-mode --port-dir "$port_dir" >"$sim_out" &
sim_pid=$!
cleanup() {
    kill "$sim_pid" 2>/dev/null || true
    wait "$sim_pid" 2>/dev/null || true
    rm -rf "$port_dir"
}
trap cleanup EXIT INT TERM

for _ in $(seq 50); do
    [[ -s "$sim_out" ]] && break
    sleep 0.1
done
if [[ ! -s "$sim_out" ]]; then
    echo "The module simulator did not start." >&2
    exit 1
fi
read -r com tty <"$sim_out"
echo "Simulated MV47 module waiting on $com ($tty) at 9600,N,8,1."
echo "In the connect dialog choose $com (or 自动识别) and press 连接进入."

MV47_PORT_DIR="$port_dir" build/bin/mv47tool
