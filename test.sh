#!/usr/bin/env bash
# Sets up what is missing, builds the tests and runs them all.
#   ./test.sh                     the sanitized Debug suite (build/test), benchmarks built too
#   ./test.sh --release           the optimised suite: Release, no sanitizer, as ./run.sh builds it
#                                 (build/test-release)
#   ./test.sh --release --core    the optimised suite's core tests only (what CI runs)
#   ./test.sh --ubsan --core      the core tests with every undefined-behaviour check, none left
#                                 out (build/test-ubsan; what CI runs)
#   ./test.sh -R CellaIdOrdinali  anything after the options goes to ctest
# CALVEXA_JOBS=n sets how many compiles run at once; otherwise the cores and the available memory
# decide (about 2 GB a heavy compile). CALVEXA_HEADER_CHECK=ON also compiles every header alone.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh

MODE=debug
CORE_ONLY=0
while [ $# -gt 0 ]; do
  case "$1" in
    --release) MODE=release; shift ;;
    --ubsan) MODE=ubsan; shift ;;
    --core) CORE_ONLY=1; shift ;;
    *) break ;;
  esac
done

if [ "$MODE" = release ]; then
  BUILD_DIR="${CALVEXA_TEST_BUILD_DIR:-build/test-release}"
  CONFIG=(-DCMAKE_BUILD_TYPE=Release -DCALVEXA_SANITIZE=OFF -DCALVEXA_BUILD_BENCH=OFF)
elif [ "$MODE" = ubsan ]; then
  BUILD_DIR="${CALVEXA_TEST_BUILD_DIR:-build/test-ubsan}"
  CONFIG=(-DCMAKE_BUILD_TYPE=Debug -DCALVEXA_SANITIZE=ON -DCALVEXA_UBSAN_SKIP= -DCALVEXA_BUILD_BENCH=OFF)
else
  BUILD_DIR="${CALVEXA_TEST_BUILD_DIR:-build/test}"
  CONFIG=(-DCMAKE_BUILD_TYPE=Debug -DCALVEXA_SANITIZE="${CALVEXA_SANITIZE:-ON}" -DCALVEXA_BUILD_BENCH=ON)
fi
TARGETS=()
CTEST_FILTER=()
if [ "$CORE_ONLY" = 1 ]; then
  TARGETS=(--target calvexa_core_tests)
  CTEST_FILTER=(-E '^calvexa_ui_tests')
fi

# jobs=J heavy=H light=L cores=C memory_mb=M
eval "$(cmake -P cmake/CalvexaJobs.cmake)"
echo "test.sh: $MODE suite in $BUILD_DIR with $jobs jobs ($cores cores, $memory_mb MB of memory available:" \
  "at most $heavy heavy compiles at once); CALVEXA_JOBS=n sets another number"

cmake -S . -B "$BUILD_DIR" -G Ninja "${CONFIG[@]}" -DCALVEXA_BUILD_TESTS=ON \
  -DCALVEXA_HEADER_CHECK="${CALVEXA_HEADER_CHECK:-OFF}" -DCALVEXA_JOBS="${CALVEXA_JOBS:-}" >/dev/null

# The whole output goes to a log; on a failure the failed steps are shown again at the end, so the
# fatal line is not buried under what the other jobs printed after it.
LOG="$BUILD_DIR/build.log"
if ! cmake --build "$BUILD_DIR" -j "$jobs" "${TARGETS[@]}" 2>&1 | tee "$LOG"; then
  echo
  echo "test.sh: the build failed; the failed steps (the whole output is in $LOG):"
  awk '/^FAILED: /{p=1} /^\[[0-9]+\/[0-9]+\] /{p=0} p' "$LOG"
  exit 1
fi

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$jobs" "${CTEST_FILTER[@]}" "$@"
