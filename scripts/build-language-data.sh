#!/usr/bin/env bash
# Builds the Romanian language data that diacritics restoration runs on, as
# UTF-8 section sources for context.dat in build/data/context/:
#   dictionary.txt   section 6, the word-form dictionary (chosen forms)
#   contexts.txt     section 1, context rules learned from the corpora
#   expressions.txt  section 2, copied from data/language/
#   codes.txt        section 3: the hand-written codes of data/context/ and
#                    the word lists of data/language/codes.txt
#   codes_upper.txt  section 4: data/context/codes_upper.txt and the same
#                    word lists (the loader upper-cases them)
# Work files go to build/data/language/. Sources: the expanded spelling
# dictionary (scripts/wordforms.sh), the analyser of apertium-es-ro, the
# thesaurus mythes-ro, and the Romanian translations of Debian packages
# (installed catalogues, the LibreOffice, Firefox and Thunderbird language
# packs, manpages-ro). The Romanian GIMP manual is only measured on.
# Does nothing when every output is newer than everything it is made from.
set -euo pipefail
source "$(dirname "$0")/common.sh"
BIN="$BUILD/bin"
WORK="$BUILD/data/language"
OUT="$BUILD/data/context"
HAND="$ROOT/data/language"
mkdir -p "$WORK" "$OUT"

bash "$ROOT/scripts/wordforms.sh"
HUNSPELL="$BUILD/data/wordforms/hunspell-ro.txt"
ANALYSER=/usr/share/apertium/apertium-es-ro/ro-es.automorf.bin
THESAURUS=/usr/share/mythes/th_ro_RO_v2.dat
# Without its Debian sources the step is skipped loudly: context.dat is then
# built from the small hand-written sections of data/context/.
missing=""
for f in "$ANALYSER" "$THESAURUS" /usr/bin/lt-print /usr/bin/unzip /usr/share/man/ro; do
  [ -e "$f" ] || missing="$missing $f"
done
if [ -n "$missing" ]; then
  echo "language-data: WARNING: skipped, missing:$missing" >&2
  echo "language-data: install apertium-es-ro lttoolbox-dev mythes-ro manpages-ro unzip" >&2
  exit 0
fi

# Up to date when every output is newer than every input.
outputs=("$OUT/dictionary.txt" "$OUT/contexts.txt" "$OUT/expressions.txt" "$OUT/codes.txt" "$OUT/codes_upper.txt")
inputs=("$HUNSPELL" "$ANALYSER" "$THESAURUS" "$0" "$BIN/langdata" "$BIN/langcorpus" "$HAND"/*
        "$ROOT/data/context/codes.txt" "$ROOT/data/context/codes_upper.txt")
fresh=1
for o in "${outputs[@]}"; do
  [ -s "$o" ] || { fresh=0; break; }
  for i in "${inputs[@]}"; do
    if [ "$i" -nt "$o" ]; then fresh=0; break 2; fi
  done
done
if [ "$fresh" = 1 ]; then
  exit 0
fi
start=$SECONDS

# --- Corpora -----------------------------------------------------------------
# Translations and language packs: fetched once as .deb files and unpacked
# (the language packs depend on their whole applications). Only Romanian
# catalogues, language packs and the held-out manual are kept.
DEBS="$WORK/debs"
PACKS="$WORK/packs"
mkdir -p "$DEBS"
packages=$(grep -v '^#' "$HAND/corpus-packages.txt" | grep .)
for pkg in $packages gimp-help-ro; do
  if ! ls "$DEBS/${pkg}"_*.deb >/dev/null 2>&1; then
    (cd "$DEBS" && apt-get download -o APT::Sandbox::User=root "$pkg" >/dev/null) ||
      echo "language-data: WARNING: could not fetch $pkg; learning without it" >&2
  fi
done
if [ ! -d "$PACKS" ] || [ -n "$(find "$DEBS" "$HAND/corpus-packages.txt" -newer "$PACKS")" ]; then
  rm -rf "$PACKS"
  mkdir -p "$PACKS/learn" "$PACKS/docs"
  # Only the Romanian catalogues and language packs are taken out of each
  # package, and only the pages of the manual.
  for pkg in $packages; do
    ls "$DEBS/${pkg}"_*.deb >/dev/null 2>&1 || continue
    tmp="$PACKS/unpack"
    mkdir -p "$tmp"
    dpkg-deb --fsys-tarfile "$DEBS/${pkg}"_*.deb |
      tar -x -C "$tmp" --wildcards --no-anchored '*/locale/ro/*.mo' '*/resource/ro/*.mo' 'langpack-ro*.xpi' \
        2>/dev/null || true
    find "$tmp" -name '*.mo' | while read -r mo; do cp "$mo" "$PACKS/learn/${pkg}__$(basename "$mo")"; done
    find "$tmp" -name 'langpack-ro*.xpi' | while read -r xpi; do
      unzip -q -o "$xpi" -d "$PACKS/learn/$pkg"
    done
    rm -rf "$tmp"
  done
  if ls "$DEBS"/gimp-help-ro_*.deb >/dev/null 2>&1; then
    mkdir -p "$PACKS/unpack"
    dpkg-deb --fsys-tarfile "$DEBS"/gimp-help-ro_*.deb |
      tar -x -C "$PACKS/unpack" --wildcards --no-anchored 'help/ro/*.html'
    mv "$PACKS/unpack/usr/share/gimp/2.0/help/ro" "$PACKS/docs/gimp"
    rm -rf "$PACKS/unpack"
  fi
  touch "$PACKS"
fi

RAW="$WORK/raw-learn.txt"
DOCS="$WORK/raw-docs.txt"
{
  find /usr/share/locale/ro /usr/share/locale/ro_MD -name '*.mo' 2>/dev/null | LC_ALL=C sort |
    xargs -r "$BIN/langcorpus" mo
  find "$PACKS/learn" -name '*.mo' | LC_ALL=C sort | xargs -r "$BIN/langcorpus" mo
  find "$PACKS/learn" -name '*.ftl' | LC_ALL=C sort | xargs -r "$BIN/langcorpus" ftl
  find "$PACKS/learn" -name '*.properties' | LC_ALL=C sort | xargs -r "$BIN/langcorpus" properties
  for page in $(find /usr/share/man/ro -name '*.gz' | LC_ALL=C sort); do
    zcat "$page" | "$BIN/langcorpus" troff -
  done
} >"$RAW.tmp"
mv "$RAW.tmp" "$RAW"
find "$PACKS/docs" -name '*.html' 2>/dev/null | LC_ALL=C sort | xargs -r "$BIN/langcorpus" html >"$DOCS.tmp"
mv "$DOCS.tmp" "$DOCS"

# --- Word forms and the corpora's trustworthy lines ---------------------------
lt-print "$ANALYSER" >"$WORK/analyser.att"
"$BIN/langdata" forms --spelling "$HUNSPELL" --analyser "$WORK/analyser.att" \
  --thesaurus "$THESAURUS" --out "$WORK/forms.txt"
"$BIN/langdata" prepare --forms "$WORK/forms.txt" --held-out-share 10 \
  --learn "$WORK/learn.txt" --held-out "$WORK/heldout.txt" \
  --docs "$DOCS" --docs-out "$WORK/docs-heldout.txt" "$RAW"

# --- Sections -----------------------------------------------------------------
"$BIN/langdata" dictionary --forms "$WORK/forms.txt" --corpus "$WORK/learn.txt" \
  --keep "$HAND/keep-forms.txt" --drop "$HAND/drop-forms.txt" \
  --report "$WORK/dictionary-report.txt" --out "$OUT/dictionary.txt"
"$BIN/langdata" contexts --dictionary "$OUT/dictionary.txt" --corpus "$WORK/learn.txt" \
  --codes "$HAND/codes.txt" --out "$OUT/contexts.txt"
cp "$HAND/expressions.txt" "$OUT/expressions.txt"
cat "$ROOT/data/context/codes.txt" "$HAND/codes.txt" >"$OUT/codes.txt"
cat "$ROOT/data/context/codes_upper.txt" "$HAND/codes.txt" >"$OUT/codes_upper.txt"
echo "language-data: sections ready in build/data/context/ ($((SECONDS - start)) s)"
