#!/usr/bin/env bash
# Compiles each changed source file alone (syntax only), with the flags of the unity batch that
# holds it: a file that forgot an include, and compiled only because an earlier file of its batch
# had it, fails here. Headers are checked alone by calvexa_header_check.
#   scripts/check_alone.sh <build dir> [files...]
# Without files: the .cpp files of src/, LIBRARY/, tests/ and bench/ changed since CALVEXA_CHANGED_SINCE
# (HEAD~1 by default), uncommitted and new ones included.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${1:?usage: scripts/check_alone.sh <build dir> [files...]}"
shift
DB="$BUILD_DIR/compile_commands.json"
[ -f "$DB" ] || { echo "check_alone: $DB is missing: configure and build $BUILD_DIR first" >&2; exit 1; }

if [ $# -gt 0 ]; then
  files=("$@")
else
  base="${CALVEXA_CHANGED_SINCE:-HEAD~1}"
  if ! git rev-parse -q --verify "$base^{commit}" >/dev/null; then base=""; fi
  mapfile -t files < <({
      if [ -n "$base" ]; then git diff --name-only --diff-filter=AMR "$base" HEAD; fi
      git diff --name-only --diff-filter=AMR HEAD
      git ls-files --others --exclude-standard
    } | grep -E '^(src|LIBRARY|tests|bench)/.*\.cpp$' | grep -v '^tests/layers/' | sort -u)
fi

# A file that only moved, or whose includes only changed their folder, includes what it did: it
# needs no check of its own (a move of a whole folder would otherwise check every file in it).
declare -A moved_from=()
if [ $# -eq 0 ] && [ -n "$base" ]; then
  while IFS=$'\t' read -r _status _old _new; do
    [ -n "${_new:-}" ] && moved_from["$_new"]="$_old"
  done < <(git diff -M --name-status --diff-filter=R "$base" HEAD)
fi
include_basenames() {
  sed -E 's@^([[:space:]]*#[[:space:]]*include[[:space:]]*")([^"]*/)?([^"/]+")@\1\3@'
}
only_repathed() {
  local f="$1" old="${moved_from[$1]:-$1}"
  [ -n "${base:-}" ] || return 1
  git cat-file -e "$base:$old" 2>/dev/null || return 1
  cmp -s <(git show "$base:$old" | include_basenames) <(include_basenames < "$f")
}

root="$(pwd)"
failed=0
checked=0
repathed=0
for f in "${files[@]}"; do
  [ -f "$f" ] || continue
  if [ $# -eq 0 ] && only_repathed "$f"; then
    repathed=$((repathed + 1))
    continue
  fi
  # The batch that includes the file (its include text ends with the path from the root).
  batch="$(grep -rlF --include='*.cpp' "/$f\"" "$BUILD_DIR/unity" 2>/dev/null | head -1 || true)"
  if [ -n "$batch" ]; then
    batch_abs="$(cd "$(dirname "$batch")" && pwd)/$(basename "$batch")"
    key="\"file\": \"$batch_abs\""
  else
    key="\"file\": \"$root/$f\""   # compiled alone already (no unity build)
  fi
  # compile_commands.json: "command" comes the line before "file".
  cmd="$(grep -B1 -F "$key" "$DB" | sed -n 's/^ *"command": "\(.*\)",$/\1/p' | head -1 || true)"
  if [ -z "$cmd" ]; then
    echo "check_alone: $f is not in any target of $BUILD_DIR (skipped)"
    continue
  fi
  dir="$(grep -B2 -F "$key" "$DB" | sed -n 's/^ *"directory": "\(.*\)",$/\1/p' | head -1)"
  cmd="$(printf '%s' "$cmd" | sed -e 's/\\"/"/g' -e 's/\\\\/\\/g')"
  src_from="$root/$f"
  [ -z "$batch" ] || src_from="$batch_abs"
  # Without the target's precompiled header (it would lend its includes); a test file keeps the
  # QString printer it carries, which every test file sees.
  pch_stand_in=""
  case "$f" in tests/*) pch_stand_in=" -include $root/tests/support/TestSupport.h" ;; esac
  cmd="$(printf '%s' "$cmd" | sed -E -e 's# -o [^ ]+# #' -e 's# -Winvalid-pch##g' -e 's# -fpch-preprocess##g' \
    -e "s# -include [^ ]*cmake_pch\.hxx#$pch_stand_in#")"
  cmd="${cmd/" -c $src_from"/" -fsyntax-only $root/$f"}"
  checked=$((checked + 1))
  if ! (cd "$dir" && eval "$cmd"); then
    echo "check_alone: $f does not compile alone (it relies on an include of another file of its batch)"
    failed=$((failed + 1))
  fi
done
echo "check_alone: $checked changed source file(s) compiled alone, $failed failed ($repathed only moved or re-pathed)"
[ "$failed" -eq 0 ]
