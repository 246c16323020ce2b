#!/usr/bin/env bash
# Builds the VOC file fuzz target (the CMake target voc-fuzz, on the real
# velunia_vocab library, with clang's libFuzzer and the address and
# undefined-behaviour sanitizers) and runs it.
#
#   scripts/fuzz-vocab.sh [SECONDS]      default 300
#
# Needs clang and libclang-rt-14-dev. Work files go to build/fuzz-vocab/
# (FUZZ_DIR overrides): the CMake build in cmake/, and the corpus, which grows
# from run to run.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
# clang and its fuzzer runtime are needed only here, so only here installed.
VELUNIA_EXTRA_PKGS="clang libclang-rt-14-dev" bash "$root/scripts/setup.sh"
seconds=${1:-300}
out=${FUZZ_DIR:-$root/build/fuzz-vocab}
build="$out/cmake"
mkdir -p "$out/corpus" "$out/seeds" "$out/crashes"

echo "fuzz-vocab: building the seeds and the target in $build"
if [ ! -f "$build/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELUNIA_FUZZ=ON >/dev/null
fi
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target voc-fuzz voc-fuzz-seeds
bin=$(sed -n 's/^VELUNIA_BIN_DIR:PATH=//p' "$build/CMakeCache.txt")

rm -f "$out"/seeds/*
"$bin/voc-fuzz-seeds" "$out/seeds"

echo "fuzz-vocab: running for ${seconds}s"
"$bin/voc-fuzz" -max_total_time="$seconds" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$out/crashes/" -print_final_stats=1 "$out/corpus" "$out/seeds"
