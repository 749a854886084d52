#!/bin/bash
# clang-tidy, with the checks of .clang-tidy, over every source file of src/ and the headers of src/
# they include. Needs a configured and built build folder (its compile_commands.json and the
# generated headers). Lists each finding once and fails when there is any; the whole output is
# kept in <build folder>/clang-tidy.log (and .stderr).
#   scripts/run-tidy.sh [build folder, default build] [parallel jobs, default nproc]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
jobs=${2:-$(nproc)}
if [ ! -f "$build/compile_commands.json" ]; then
  echo "clang-tidy: $build/compile_commands.json is missing: configure and build $build first" >&2
  exit 2
fi

root=$(pwd -P)
log="$build/clang-tidy.log"
status=0
# Diagnostics go to stdout; clang-tidy's counts and failures to stderr, kept apart so that they
# never split a diagnostic.
run-clang-tidy -quiet -p "$build" -j "$jobs" "^$root/src/.*\.cpp$" >"$log" 2>"$log.stderr" || status=$?
# run-clang-tidy colours its output whatever the terminal.
sed -i -e 's/\x1b\[[0-9;]*m//g' -e "s|^$root/||" "$log"

finding='^[^ ]+:[0-9]+:[0-9]+: (warning|error): '
mapfile -t findings < <(grep -E "$finding" "$log" | sort -u || true)
if [ ${#findings[@]} -gt 0 ]; then
  # Each finding with its source lines and notes, once (a header's come once per file including it).
  awk -v finding="$finding" '
    $0 ~ finding { keep = !seen[$0]++ }
    /^clang-tidy-[0-9]* |^[0-9]+ warnings? (and [0-9]+ errors? )?generated|^Suppressed |^Use -header-filter/ { keep = 0; next }
    keep' "$log"
  echo
  echo "clang-tidy: ${#findings[@]} finding(s) in src/:"
  printf '  %s\n' "${findings[@]}"
  echo "Fix the code; a check that is wrong for this code base is disabled in .clang-tidy, with the reason."
  exit 1
fi
if [ "$status" -ne 0 ]; then
  echo "clang-tidy did not run cleanly (exit status $status):" >&2
  grep -v -E '^[0-9]+ warnings? generated' "$log.stderr" | tail -n 60 >&2 || true
  exit "$status"
fi
echo "clang-tidy: src/ is clean"
