#!/bin/bash
# Checks that every tracked C++ source (*.cpp, *.h) is formatted as .clang-format says. Lists the
# spots that differ and the files to reformat, and fails when there is any.
#   scripts/check-format.sh
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || scripts/install-deps.sh

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
else
  # A copy without its history: the sources as they lie, build folders left out.
  mapfile -t files < <(find . -path './build*' -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print |
                       sed 's|^\./||' | sort)
fi

report=$(mktemp "${TMPDIR:-/tmp}/mysolvane-format.XXXXXX")
trap 'rm -f "$report"' EXIT
status=0
printf '%s\0' "${files[@]}" | xargs -0 clang-format --dry-run -Werror >"$report" 2>&1 || status=$?

if [ "$status" -ne 0 ]; then
  mapfile -t bad < <(grep -oE '^[^:]+:[0-9]+:[0-9]+: error: code should be clang-formatted' "$report" |
                     cut -d: -f1 | sort -u)
  if [ ${#bad[@]} -eq 0 ]; then
    echo "clang-format failed:" >&2
    cat "$report" >&2
    exit "$status"
  fi
  spots=$(grep -cE ': error: code should be clang-formatted' "$report" || true)
  head -n 60 "$report"
  echo
  echo "clang-format: $spots spot(s) in ${#bad[@]} file(s) differ from .clang-format:"
  printf '  %s\n' "${bad[@]}"
  echo "Reformat them with: clang-format -i ${bad[*]}"
  exit 1
fi
echo "clang-format: all ${#files[@]} sources are formatted"
