#!/usr/bin/env bash
# Compiler launcher that measures a build: each compile's user and system CPU seconds and its output
# file are appended to $CALVEXA_COMPILE_LOG (one line: "user sys output").
#   CCACHE_DISABLE=1 cmake -S . -B build/prof ... -DCMAKE_CXX_COMPILER_LAUNCHER=$PWD/scripts/compile_cpu.sh
#   CALVEXA_COMPILE_LOG=$PWD/build/prof/cpu.log cmake --build build/prof -j2
#   scripts/compile_cpu.sh --sum build/prof/cpu.log      total CPU minutes and the heaviest outputs
set -euo pipefail
if [ "${1:-}" = --sum ]; then
  awk '{t+=$1+$2; n++; s[$3]=$1+$2} END {printf "%d compiles, %.1f CPU-min\n", n, t/60;
       for (k in s) printf "%8.1f %s\n", s[k], k}' "$2" | sort -k1,1 -rn | head -40
  exit 0
fi
out=-
for ((i = 1; i <= $#; i++)); do
  if [ "${!i}" = -o ]; then j=$((i + 1)); out="${!j}"; fi
done
log="${CALVEXA_COMPILE_LOG:-/dev/null}"
tf=$(mktemp)
rc=0
/usr/bin/time -o "$tf" -f "%U %S" "$@" || rc=$?
printf '%s %s\n' "$(tail -n 1 "$tf")" "$out" >> "$log"
rm -f "$tf"
exit $rc
