#!/usr/bin/env bash
# Checks that every C++ source of the repository is laid out as .clang-format
# says; with --fix, lays them out. The formatter's version is fixed (older ones
# break "enum class [[nodiscard]] X : int {"), and setup.sh installs it.
#
#   scripts/check-format.sh [--fix]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
tool=clang-format-16
if ! command -v "$tool" >/dev/null; then
  echo "format: $tool is missing (bash scripts/setup.sh installs it)" >&2
  exit 1
fi
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  "$tool" -i "${files[@]}"
  exit 0
fi
if ! "$tool" --dry-run --Werror "${files[@]}" 2>"${TMPDIR:-/tmp}/format-$$.log"; then
  grep -E '^[^ ].*: error:' "${TMPDIR:-/tmp}/format-$$.log" | sed -E 's/:[0-9]+:[0-9]+: error:.*//' \
    | sort -u | sed 's/^/format: not laid out: /' >&2
  rm -f "${TMPDIR:-/tmp}/format-$$.log"
  echo "format: run bash scripts/check-format.sh --fix" >&2
  exit 1
fi
rm -f "${TMPDIR:-/tmp}/format-$$.log"
echo "format: ok (${#files[@]} files)"
