#!/usr/bin/env bash
# Builds vocab-bench (Release) and compares the VOC store with GDBM on the
# same 100,000 keys: reads of present and absent keys, inserts into a new
# file, replacements. Prints the medians and the ratios against the targets
# (reads at least as fast as GDBM, writes at most 1.5 times slower).
#
#   scripts/bench-vocab.sh [benchmark options...]
#
# BENCH_BUILD_DIR (default build/native), BENCH_REPETITIONS (default 5),
# VOCAB_BENCH_DIR (where the files go; default the system's temporary folder).
# Needs libbenchmark-dev and libgdbm-dev.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BENCH_BUILD_DIR:-$root/build/native}
reps=${BENCH_REPETITIONS:-5}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target vocab-bench
# Programs go to the folder the build was configured with (build/bin/ unless
# VELUNIA_BIN_DIR says otherwise).
bin=$(sed -n 's/^VELUNIA_BIN_DIR:PATH=//p' "$build/CMakeCache.txt")

json=$(mktemp)
trap 'rm -f "$json"' EXIT
# Repetitions in random order, so that a change in the machine's load does
# not fall on one store only.
"$bin/vocab-bench" --benchmark_repetitions="$reps" --benchmark_report_aggregates_only=true \
  --benchmark_enable_random_interleaving=true --benchmark_min_time=1 \
  --benchmark_out="$json" --benchmark_out_format=json "$@"

python3 - "$json" <<'PY'
import json
import sys

runs = json.load(open(sys.argv[1]))["benchmarks"]
rate = {}
for b in runs:
    if b.get("aggregate_name") == "median":
        name = b["run_name"].split("/")[0].replace("BM_", "")
        rate[name] = b["items_per_second"]

print()
print("operation        VOC ops/s    GDBM ops/s   VOC/GDBM   target")
ok = True
for op, kind in (("ReadPresent", "read"), ("ReadAbsent", "read"),
                 ("Insert", "write"), ("Replace", "write")):
    voc, gdbm = rate.get("Voc" + op), rate.get("Gdbm" + op)
    if voc is None or gdbm is None:
        continue
    speed = voc / gdbm
    if kind == "read":
        target, met = ">= 1.0", speed >= 1.0
    else:
        target, met = ">= 0.67 (at most 1.5x slower)", speed >= 1 / 1.5
    ok = ok and met
    print(f"{op:<14} {voc:>11,.0f} {gdbm:>13,.0f} {speed:>10.2f}   {target} {'met' if met else 'MISSED'}")
print()
print("(medians of CPU-time rates; VOC/GDBM above 1 means the VOC store is faster)")
sys.exit(0 if ok else 1)
PY
