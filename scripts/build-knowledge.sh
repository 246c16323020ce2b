#!/usr/bin/env bash
# Builds the assistant's knowledge from the readable UTF-8 sources in
# data/knowledge/, with the project's tools from build/bin/:
#   build/app/intrebari.txt         the question file, Windows-1250, CR LF lines
#   build/app/sabcuv.dat            the semantic dictionary (word -> classes)
#   build/data/context/classes.txt  the class definitions, section 5 of
#                                   context.dat (build-context.sh takes it)
# Run again with "index" once context.dat is built:
#   build/app/SEMNIF.VOC            the semantic index, made by "Refacere voc"
#   build/app/file_rez.txt          its report
set -euo pipefail
source "$(dirname "$0")/common.sh"
SRC="$ROOT/data/knowledge"
APP="$BUILD/app"
BIN="$BUILD/bin"
OUT="$BUILD/data/knowledge"
mkdir -p "$APP" "$OUT" "$BUILD/data/context"

if [ "${1:-}" = "index" ]; then
  "$BIN/semniftool" rebuild "$APP"
  exit 0
fi

# UTF-8 to Windows-1250 with CR LF. The code page writes ș ț with a cedilla;
# iconv refuses any other character it cannot map, so a typo fails the build.
to_cp1250() { # in, out
  LC_ALL=C sed -e 's/ș/ş/g; s/ț/ţ/g; s/Ș/Ş/g; s/Ț/Ţ/g' -e 's/\r$//' -e 's/$/\r/' "$1" |
    iconv -f UTF-8 -t CP1250 >"$2.tmp"
  mv "$2.tmp" "$2"
}

to_cp1250 "$SRC/intrebari.txt" "$APP/intrebari.txt"
"$BIN/semniftool" questions "$APP/intrebari.txt"

# The semantic vocabulary: every "@" lemma expanded into its forms by the
# spelling dictionary's own affix rules, "prefix*" words from the word-form list.
dic=/usr/share/hunspell/ro_RO.dic
aff=/usr/share/hunspell/ro_RO.aff
bash "$ROOT/scripts/wordforms.sh"
"$BIN/semniftool" lemmas "$SRC/semnificatii.txt" "$dic" "$OUT/lemmas.dic"
unmunch "$OUT/lemmas.dic" "$aff" 2>/dev/null >"$OUT/lemma-forms.txt"
"$BIN/semniftool" vocabulary "$SRC/semnificatii.txt" "$OUT/lemma-forms.txt" \
  "$BUILD/data/wordforms/hunspell-ro.txt" "$APP/sabcuv.dat" \
  "$BUILD/data/context/classes.txt" "$OUT/sabcuv-cuvinte.txt"
