#!/usr/bin/env bash
# Sets up what is missing, builds the tests (with sanitizers) and runs them all.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh

BUILD_DIR="${CALVEXA_TEST_BUILD_DIR:-build/test}"
SANITIZE="${CALVEXA_SANITIZE:-ON}"
JOBS="${CALVEXA_JOBS:-$(nproc)}"

cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCALVEXA_SANITIZE="$SANITIZE" -DCALVEXA_BUILD_TESTS=ON -DCALVEXA_BUILD_BENCH=ON >/dev/null
cmake --build "$BUILD_DIR" -j "$JOBS"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$JOBS" "$@"
