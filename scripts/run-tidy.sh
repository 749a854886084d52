#!/bin/bash
# clang-tidy, with the checks of .clang-tidy, over every source file of src/ and the headers of src/
# they include. Needs a configured and built build folder (its compile_commands.json and the
# generated headers). Lists each finding once and fails when there is any.
#   scripts/run-tidy.sh [build folder, default build] [parallel jobs, default nproc]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
jobs=${2:-$(nproc)}
if [ ! -f "$build/compile_commands.json" ]; then
  echo "clang-tidy: $build/compile_commands.json is missing: configure and build $build first" >&2
  exit 2
fi

log=$(mktemp "${TMPDIR:-/tmp}/mysolvane-tidy.XXXXXX")
trap 'rm -f "$log"' EXIT
status=0
run-clang-tidy -quiet -p "$build" -j "$jobs" "^$(pwd -P)/src/.*\.cpp$" >"$log" 2>&1 || status=$?
# run-clang-tidy colours its output whatever the terminal.
sed -i 's/\x1b\[[0-9;]*m//g' "$log"

findings=$(grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error): ' "$log" | sed "s|^$(pwd -P)/||" | sort -u || true)
if [ -n "$findings" ]; then
  # Each finding with its source line and notes, once (a header's come once per file that includes it).
  awk '/^[^ ]+:[0-9]+:[0-9]+: (warning|error): / { keep = !seen[$0]++ } /^clang-tidy-|warnings? generated|^Suppressed|^Use -header-filter/ { keep = 0; next } keep' "$log" |
    sed "s|^$(pwd -P)/||"
  echo
  echo "clang-tidy: $(printf '%s\n' "$findings" | wc -l) finding(s) in src/:"
  printf '  %s\n' "$findings"
  echo "Fix the code; a check that is wrong for this code base is disabled in .clang-tidy, with the reason."
  exit 1
fi
if [ "$status" -ne 0 ]; then
  echo "clang-tidy did not run cleanly (exit status $status):" >&2
  tail -n 60 "$log" >&2
  exit "$status"
fi
echo "clang-tidy: src/ is clean"
