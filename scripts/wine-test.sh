#!/usr/bin/env bash
# Runs the Windows test executable under Wine: each test alone, bounded by a
# timeout, with a screenshot in build/test-artifacts/ when one fails.
# Needs a finished Windows build.
set -uo pipefail
source "$(dirname "$0")/common.sh"
source "$ROOT/scripts/wine-env.sh"

EXE="$BUILD/windows/tests/wine/velunia_win_tests.exe"
ARTIFACTS="$BUILD/test-artifacts"
PER_TEST_TIMEOUT="${PER_TEST_TIMEOUT:-90}"
mkdir -p "$ARTIFACTS"
if [ ! -f "$EXE" ]; then
  echo "wine-test: $EXE is not built" >&2
  exit 2
fi

wine_env_start

# Tests that start veluniaV.exe find it through this variable (a Windows path).
export VELUNIA_APP_DIR="$(winepath -w "$BUILD/app" 2>/dev/null)"
export VELUNIA_ARTIFACTS_DIR="$(winepath -w "$ARTIFACTS" 2>/dev/null)"

tests=$(wine "$EXE" --gtest_list_tests 2>/dev/null | tr -d '\r' | awk '
  /^[^ ]/ { suite=$1; next }
  /^  / { print suite $1 }')
if [ -z "$tests" ]; then
  echo "wine-test: the test executable listed no tests" >&2
  exit 2
fi

passed=0; failed=0; failed_names=()
for t in $tests; do
  log="$ARTIFACTS/${t//\//_}.log"
  if timeout -k 5 "$PER_TEST_TIMEOUT" wine "$EXE" --gtest_filter="$t" >"$log" 2>&1 \
     && grep -q '\[  PASSED  \] 1 test' "$log"; then
    passed=$((passed + 1))
    echo "[wine] ok   $t"
  else
    failed=$((failed + 1)); failed_names+=("$t")
    screenshot "$ARTIFACTS/${t//\//_}.failed.png"
    echo "[wine] FAIL $t (log and screenshot in build/test-artifacts/)"
    tr -d '\r' <"$log" | tail -n 30 | sed 's/^/    /'
    # A failed test may leave the program it started running: end what runs
    # in this prefix, which is only what this script started, before the
    # next test. (A passing test ends its own programs.)
    wine_prefix_reset
  fi
done

# BMP screenshots taken by the tests become PNGs.
for b in "$ARTIFACTS"/*.bmp; do
  [ -f "$b" ] && convert "$b" "${b%.bmp}.png" 2>/dev/null && rm -f "$b"
done

echo "wine: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
