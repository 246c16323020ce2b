#!/usr/bin/env bash
# Builds the fuzz targets (clang's libFuzzer with the address and
# undefined-behaviour sanitizers, on the real libraries) and runs each for a
# bounded time from the seeds its own seed maker writes.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]     default 300 s each, every target
#
# Targets: voc (VOC files), context (context.dat), question (intrebari.txt),
# voice (fisier1.dat and fisier2.dat, spoken from), offjonct (offjonct.txt).
# Work files go to build/fuzz/ (FUZZ_DIR overrides): the CMake build in
# cmake/, and per target its seeds, its corpus (which grows from run to run),
# its crash inputs and the fuzzer's log. Prints a line per target and
# "fuzz: N passed, M failed"; exits non-zero when a target crashed, hung or
# could not be built.
set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
all_targets="voc context question voice offjonct"
seconds=${1:-300}
[ $# -gt 0 ] && shift
targets=${*:-$all_targets}
for t in $targets; do
  case " $all_targets " in
  *" $t "*) ;;
  *)
    echo "fuzz: unknown target '$t' (known: $all_targets)" >&2
    exit 2
    ;;
  esac
done

bash "$root/scripts/setup.sh" || exit 1
out=${FUZZ_DIR:-$root/build/fuzz}
build="$out/cmake"

echo "fuzz: building $targets in $build"
if [ ! -f "$build/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELUNIA_FUZZ=ON >/dev/null || {
    echo "fuzz: 0 passed, 1 failed (configure)"
    exit 1
  }
fi
build_targets=()
for t in $targets; do build_targets+=("$t-fuzz" "$t-fuzz-seeds"); done
if ! cmake --build "$build" -j "${JOBS:-$(nproc)}" --target "${build_targets[@]}"; then
  echo "fuzz: 0 passed, 1 failed (build)"
  exit 1
fi
bin=$(sed -n 's/^VELUNIA_BIN_DIR:PATH=//p' "$build/CMakeCache.txt")

passed=0
failed=0
for t in $targets; do
  work="$out/$t"
  mkdir -p "$work/corpus" "$work/seeds" "$work/crashes"
  rm -f "$work"/seeds/*
  if ! "$bin/$t-fuzz-seeds" "$work/seeds"; then
    echo "fuzz: $t FAIL (its seeds could not be written)"
    failed=$((failed + 1))
    continue
  fi
  log="$work/fuzz.log"
  # -max_total_time bounds the run; the outer timeout only catches a fuzzer
  # that stops answering (a hang is reported by -timeout per input).
  timeout --kill-after=10 $((seconds + 60)) "$bin/$t-fuzz" -max_total_time="$seconds" \
    -max_len=16384 -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$work/crashes/" \
    -print_final_stats=1 "$work/corpus" "$work/seeds" >"$log" 2>&1
  rc=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  edges=$(grep -oE 'cov: [0-9]+' "$log" | tail -1 | sed 's/cov: //')
  if [ "$rc" -eq 0 ]; then
    echo "fuzz: $t ok (${runs:-?} runs in ${seconds}s, ${edges:-?} edges)"
    passed=$((passed + 1))
  else
    echo "fuzz: $t FAIL (exit $rc; input in $work/crashes/, log $log)"
    grep -E '^==[0-9]+==ERROR|^SUMMARY|^artifact_prefix|Test unit written' "$log" | head -5
    failed=$((failed + 1))
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
