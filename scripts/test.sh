#!/usr/bin/env bash
# Sets everything up, builds, and runs every test: the native tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, the answer choice measured
# on the built data, the sources' layout, each fuzz target for a short time,
# then the Windows tests under Wine. Exits non-zero when any test fails.
set -uo pipefail
source "$(dirname "$0")/common.sh"

bash "$ROOT/scripts/build.sh" || { echo "test: the build failed" >&2; exit 1; }
build_asan || { echo "test: the sanitizer build failed" >&2; exit 1; }

status=0
native_log="$BUILD/native-asan/ctest.log"
( cd "$BUILD/native-asan" && \
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure -j "$JOBS" ) 2>&1 | tee "$native_log"
[ "${PIPESTATUS[0]}" -eq 0 ] || status=1

# The answer choice, measured on the paraphrases of data/knowledge/evaluare.txt
# with the built data: at least ANSWER_SHARE_MIN percent of the questions
# about the program must get the expected answer first (243 of 252, 96.4%,
# when this was set), and no question outside the program may get an answer.
ANSWER_SHARE_MIN=95.0
answers_log="$BUILD/evaluate-answers.log"
"$BUILD/bin/velunia" --data "$BUILD/app" evaluate-answers "$ROOT/data/knowledge/evaluare.txt" \
  2>&1 | tee "$answers_log"
right=$(sed -nE 's|^parafraze: ([0-9]+)/([0-9]+).*|\1|p' "$answers_log")
asked=$(sed -nE 's|^parafraze: ([0-9]+)/([0-9]+).*|\2|p' "$answers_log")
answered=$(sed -nE 's|.*programului: ([0-9]+)/([0-9]+).*|\1|p' "$answers_log")
a_pass=0; a_fail=0
if [ -z "$right" ] || [ -z "$asked" ] || [ -z "$answered" ]; then
  echo "answers: FAIL (velunia evaluate-answers printed no figures)"
  a_fail=1
elif ! awk -v r="$right" -v a="$asked" -v m="$ANSWER_SHARE_MIN" 'BEGIN { exit !(a > 0 && 100 * r / a >= m) }'; then
  echo "answers: FAIL ($right/$asked expected answers first, below $ANSWER_SHARE_MIN%)"
  a_fail=1
elif [ "$answered" -ne 0 ]; then
  echo "answers: FAIL ($answered questions outside the program got an answer)"
  a_fail=1
else
  echo "answers: ok ($right/$asked expected answers first, at least $ANSWER_SHARE_MIN%; none outside)"
  a_pass=1
fi
[ "$a_fail" -eq 0 ] || status=1

# The sources' layout, as .clang-format says.
f_pass=0; f_fail=0
if bash "$ROOT/scripts/check-format.sh"; then f_pass=1; else f_fail=1; status=1; fi

# Each fuzz target for a short bounded time: a crash, a hang or an
# out-of-bounds read on any input found so far fails the run. The corpus grows
# in build/fuzz/ from run to run.
FUZZ_SECONDS=${FUZZ_SECONDS:-20}
fuzz_log="$BUILD/fuzz.log"
bash "$ROOT/scripts/fuzz.sh" "$FUZZ_SECONDS" 2>&1 | tee "$fuzz_log"
[ "${PIPESTATUS[0]}" -eq 0 ] || status=1
z_pass=$(grep -E '^fuzz: [0-9]+ passed' "$fuzz_log" | tail -1 | sed -E 's/fuzz: ([0-9]+) passed.*/\1/')
z_fail=$(grep -E '^fuzz: [0-9]+ passed' "$fuzz_log" | tail -1 | sed -E 's/.*, ([0-9]+) failed.*/\1/')
z_pass=${z_pass:-0}; z_fail=${z_fail:-0}

wine_log="$BUILD/wine-test.log"
bash "$ROOT/scripts/wine-test.sh" 2>&1 | tee "$wine_log"
[ "${PIPESTATUS[0]}" -eq 0 ] || status=1

# One closing line for both runs. ctest ends with
# "NN% tests passed, F tests failed out of T".
summary=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$native_log" | tail -1)
n_fail=$(sed -E 's/.*passed, ([0-9]+) tests failed.*/\1/' <<<"$summary")
n_total=$(sed -E 's/.*out of ([0-9]+).*/\1/' <<<"$summary")
n_fail=${n_fail:-0}; n_total=${n_total:-0}
n_skip=$(grep -c '(Skipped)$' "$native_log" || true)
n_pass=$((n_total - n_fail - n_skip))
w_pass=$(grep -E '^wine: [0-9]+ passed' "$wine_log" | sed -E 's/wine: ([0-9]+) passed.*/\1/')
w_fail=$(grep -E '^wine: [0-9]+ passed' "$wine_log" | sed -E 's/.*, ([0-9]+) failed.*/\1/')
w_pass=${w_pass:-0}; w_fail=${w_fail:-0}
[ "$status" -ne 0 ] && [ $((n_fail + w_fail + a_fail + f_fail + z_fail)) -eq 0 ] && n_fail=1 # a runner that crashed
echo "all: $((n_pass + w_pass + a_pass + f_pass + z_pass)) passed," \
  "$((n_fail + w_fail + a_fail + f_fail + z_fail)) failed, $n_skip skipped"
exit $status
