#!/bin/bash
# Runs every fuzz target of a fuzz build for some seconds over its seed corpus (fuzz/corpus/<target>,
# left unchanged: new inputs go to a scratch folder), a few targets at a time, from a fixed seed
# (MYSOLVANE_FUZZ_SEED, default 1) so that a run can be repeated. Fails when a target
# finds a crash, a leak, a sanitizer report or a broken check; the input is kept in the artifacts folder.
#   scripts/run-fuzzers.sh <fuzz build dir> <seconds> [parallel targets] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
seconds=$2
parallel=${3:-4}
shift $(($# < 3 ? $# : 3))
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in fuzz/fuzz_*.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi
artifacts="$build/fuzz-artifacts"
mkdir -p "$artifacts"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/mysolvane-fuzz.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

run_one() {
  local target=$1
  local dict=()
  if [ -f "fuzz/dict/$target.dict" ]; then
    dict=(-dict="fuzz/dict/$target.dict")
  elif ls "fuzz/corpus/$target"/*.xml >/dev/null 2>&1; then
    dict=(-dict=fuzz/dict/xml.dict)
  fi
  mkdir -p "$scratch/$target"
  local status=0
  "$build/fuzz/$target" -max_total_time="$seconds" -timeout=20 -seed="${MYSOLVANE_FUZZ_SEED:-1}" -print_final_stats=1 "${dict[@]}" \
    -artifact_prefix="$artifacts/$target-" "$scratch/$target" "fuzz/corpus/$target" \
    >"$scratch/$target.log" 2>&1 || status=$?
  local runs
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$scratch/$target.log" | tail -1)
  if [ $status -ne 0 ]; then
    echo "FAIL $target (exit $status)"
    grep -E "ERROR|FUZZ CHECK|runtime error|SUMMARY|Test unit written" "$scratch/$target.log" | head -20
    return 1
  fi
  echo "ok   $target: ${runs:-?} runs in ${seconds}s"
}

failed=0
running=0
total=${#targets[@]}
pids=()
for target in "${targets[@]}"; do
  run_one "$target" &
  pids+=($!)
  running=$((running + 1))
  if [ $running -ge "$parallel" ]; then
    wait -n || failed=$((failed + 1))
    running=$((running - 1))
  fi
done
while [ $running -gt 0 ]; do
  wait -n || failed=$((failed + 1))
  running=$((running - 1))
done
echo "fuzz: $((total - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
