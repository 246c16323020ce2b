#!/usr/bin/env bash
# Expands Debian's Romanian spelling dictionary into every word form it knows,
# one form a line, UTF-8, sorted and unique:
#   build/data/wordforms/hunspell-ro.txt
# Shared by the language-data and voice builds. Does nothing when up to date.
set -euo pipefail
source "$(dirname "$0")/common.sh"
dic=/usr/share/hunspell/ro_RO.dic
aff=/usr/share/hunspell/ro_RO.aff
out="$BUILD/data/wordforms/hunspell-ro.txt"
mkdir -p "$(dirname "$out")"
if [ -s "$out" ] && [ "$out" -nt "$dic" ] && [ "$out" -nt "$0" ]; then
  exit 0
fi
# unmunch prints its flag table to stderr; keep only real forms.
unmunch "$dic" "$aff" 2>/dev/null | LC_ALL=C sort -u >"$out.tmp"
mv "$out.tmp" "$out"
echo "wordforms: $(wc -l <"$out") forms in build/data/wordforms/hunspell-ro.txt"
