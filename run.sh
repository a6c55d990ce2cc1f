#!/usr/bin/env bash
# Sets up what is missing, builds Calvexa (Release) and starts it.
# CALVEXA_JOBS=n sets how many compiles run at once; otherwise the cores and the available memory
# decide (about 2 GB a heavy compile).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh

BUILD_DIR="${CALVEXA_RUN_BUILD_DIR:-build/release}"
# jobs=J heavy=H light=L cores=C memory_mb=M
eval "$(cmake -P cmake/CalvexaJobs.cmake)"
echo "run.sh: building in $BUILD_DIR with $jobs jobs ($cores cores, $memory_mb MB of memory available);" \
  "CALVEXA_JOBS=n sets another number"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCALVEXA_BUILD_TESTS=OFF \
  -DCALVEXA_JOBS="${CALVEXA_JOBS:-}" >/dev/null
LOG="$BUILD_DIR/build.log"
if ! cmake --build "$BUILD_DIR" -j "$jobs" --target calvexa 2>&1 | tee "$LOG"; then
  echo
  echo "run.sh: the build failed; the failed steps (the whole output is in $LOG):"
  awk '/^FAILED: /{p=1} /^\[[0-9]+\/[0-9]+\] /{p=0} p' "$LOG"
  exit 1
fi
exec "$BUILD_DIR/calvexa" "$@"
