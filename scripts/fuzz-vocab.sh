#!/usr/bin/env bash
# Builds the VOC file fuzz target with clang's libFuzzer (address and
# undefined-behaviour sanitizers) and runs it.
#
#   scripts/fuzz-vocab.sh [SECONDS]      default 300
#
# Needs clang and libclang-rt-14-dev. Work files go to build/fuzz-vocab/
# (FUZZ_DIR overrides); the corpus there grows from run to run.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
# clang and its fuzzer runtime are needed only here, so only here installed.
VELUNIA_EXTRA_PKGS="clang libclang-rt-14-dev" bash "$root/scripts/setup.sh"
seconds=${1:-300}
out=${FUZZ_DIR:-$root/build/fuzz-vocab}
cxx=${CXX_FUZZ:-clang++}
mkdir -p "$out/corpus" "$out/seeds" "$out/crashes"

# The store's own sources (no tests, no Windows file access) and the text
# pieces the word index uses.
vocab_sources="posting posting_block posting_reader record_file_posix sorted_words voc_delete
  voc_file voc_find_read voc_hash voc_header voc_index voc_probe voc_record voc_scan
  voc_scramble voc_status voc_word_list voc_write"
sources=()
for f in $vocab_sources; do sources+=("$root/vocab/$f.cpp"); done
sources+=("$root/text/case_fold.cpp" "$root/text/word_array.cpp" "$root/text/split_words.cpp")

# clang has no Windows-1250 execution character set; the store itself uses
# none of the literals that would need it.
flags=(-std=c++20 -g -O1 -I "$root" -fno-omit-frame-pointer)

echo "fuzz-vocab: building seeds and the target in $out"
"$cxx" "${flags[@]}" -fsanitize=address,undefined "${sources[@]}" "$root/vocab/fuzz/make_seeds.cpp" \
  -o "$out/make_seeds"
rm -f "$out"/seeds/*
"$out/make_seeds" "$out/seeds"
"$cxx" "${flags[@]}" -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  "${sources[@]}" "$root/vocab/fuzz/voc_fuzz.cpp" -o "$out/voc_fuzz"

echo "fuzz-vocab: running for ${seconds}s"
"$out/voc_fuzz" -max_total_time="$seconds" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$out/crashes/" -print_final_stats=1 "$out/corpus" "$out/seeds"
