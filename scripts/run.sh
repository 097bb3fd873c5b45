#!/usr/bin/env bash
# Installs what the tool needs, builds it in build/ and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMV47_TESTS=OFF >/dev/null
cmake --build build --target mv47tool mv47-sim

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && "${QT_QPA_PLATFORM:-}" != offscreen ]]; then
    echo "There is no display (DISPLAY is not set), so the tool's window cannot be shown." >&2
    echo "Run it under a virtual display instead:  xvfb-run -a scripts/run.sh" >&2
    exit 1
fi

exec build/bin/mv47tool
