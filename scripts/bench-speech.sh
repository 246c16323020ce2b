#!/usr/bin/env bash
# Speed of the speech synthesiser against espeak-ng, side by side:
#  1. in one process: every knowledge-base answer shorter than 400 characters
#     through our front end, concatenation and WAV file, against libespeak-ng
#     synthesising the same texts (build/bin/speech-bench, Google
#     Benchmark);
#  2. whole processes: `velunia speak` against `espeak-ng -v ro -w` on the same
#     text (hyperfine when installed, else a timed loop).
# Needs the native build and the data build (build/app/ with the voice).
set -euo pipefail
source "$(dirname "$0")/common.sh"
APP="$BUILD/app"
KNOWLEDGE="$ROOT/data/knowledge/intrebari.txt"
OUT="$(mktemp -d)"
trap 'rm -rf "$OUT"' EXIT

# The sanitizer build writes its tools to build/bin/ too; time Release ones.
for tool in velunia speech-bench; do
  if ldd "$BUILD/bin/$tool" 2>/dev/null | grep -q libasan; then
    rm -f "$BUILD/bin/$tool"
    cmake --build "$BUILD/native" --target "$tool" >/dev/null
  fi
done

echo "== 1. in one process: the knowledge base's spoken answers"
"$BUILD/bin/speech-bench" --data "$APP" --knowledge "$KNOWLEDGE" \
  --benchmark_min_time="${MIN_TIME:-2}" --benchmark_color=false

echo
echo "== 2. whole processes: one answer"
TEXT="Închideți toate devizele deschise, apoi din meniul Ajutor alegeți Actualizare program. \
Kodrex verifică pe internet dacă există o versiune nouă, o descarcă și o instalează. \
La final programul repornește singur. Datele dumneavoastră nu se modifică."
OURS=("$BUILD/bin/velunia" --data "$APP" speak --out "$OUT" "$TEXT")
THEIRS=(espeak-ng -v ro -w "$OUT/espeak.wav" "$TEXT")
"${OURS[@]}" >/dev/null
"${THEIRS[@]}"

if command -v hyperfine >/dev/null; then
  quote() { printf '%q ' "$@"; }
  hyperfine -N --warmup 5 --min-runs "${RUNS:-50}" --export-json "$OUT/runs.json" \
    -n "velunia speak" "$(quote "${OURS[@]}")" \
    -n "espeak-ng -v ro -w" "$(quote "${THEIRS[@]}")"
  python3 - "$OUT/runs.json" <<'PY'
import json, sys
r = {x["command"]: x["mean"] for x in json.load(open(sys.argv[1]))["results"]}
print(f"espeak-ng / velunia speak: {r['espeak-ng -v ro -w'] / r['velunia speak']:.1f} times the time"
      " (target: at least 2)")
PY
else
  runs="${RUNS:-50}"
  time_of() { # command...: mean milliseconds of $runs runs
    local start end
    start=$(date +%s%N)
    for ((i = 0; i < runs; i++)); do "$@" >/dev/null; done
    end=$(date +%s%N)
    echo $(( (end - start) / runs / 1000 ))
  }
  ours=$(time_of "${OURS[@]}")
  theirs=$(time_of "${THEIRS[@]}")
  echo "velunia speak: ${ours} us, espeak-ng -v ro -w: ${theirs} us (mean of $runs runs)"
  awk -v a="$theirs" -v b="$ours" \
    'BEGIN { printf "espeak-ng / velunia speak: %.1f times the time (target: at least 2)\n", a / b }'
fi
