#!/usr/bin/env bash
# Builds everything with clang, AddressSanitizer and UndefinedBehaviorSanitizer (plus the fuzz
# targets) in build/test and runs every test headless, then builds the Debian package and checks
# it. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."

# The test toolchain, what packaging and its checks use, the serial server the network-port
# tests start on loopback, and the virtual X display and window manager the display tests start.
scripts/setup.sh clang libclang-rt-14-dev libgtest-dev \
    dpkg-dev file desktop-file-utils shared-mime-info appstream lintian ser2net xvfb openbox

build=build/test
cmake -S . -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DMV47_SANITIZE=ON -DMV47_FUZZ=ON >/dev/null
cmake --build "$build"

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"

# The package's contents do not depend on how the programs in it were built, so the test build
# is packaged as it is.
rm -f "$build"/mv47tool_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
scripts/check-package.sh "$build"/mv47tool_*.deb
