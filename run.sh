#!/usr/bin/env bash
# Sets up what is missing, builds Calvexa (Release) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh

BUILD_DIR="${CALVEXA_RUN_BUILD_DIR:-build/release}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCALVEXA_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD_DIR" -j "$(nproc)" --target calvexa
exec "$BUILD_DIR/calvexa" "$@"
