#!/usr/bin/env bash
# Builds the context data into the program folder build/app/:
#   context.dat              the six sections, enciphered
#   expr_din_contexte.dat    the stored phrases of the codes section
#   expr_din_contexte.voc    their word index
# Each section comes from build/data/context/NAME.txt when a generator made it,
# otherwise from the hand-written data/context/NAME.txt.
set -euo pipefail
source "$(dirname "$0")/common.sh"
APP="$BUILD/app"
BIN="$BUILD/bin"
mkdir -p "$APP"

source_of() { # section file name without .txt
  local generated="$BUILD/data/context/$1.txt"
  if [ -f "$generated" ]; then echo "$generated"; else echo "$ROOT/data/context/$1.txt"; fi
}

"$BIN/contextdat" build "$APP/context.dat" \
  --contexts "$(source_of contexts)" \
  --expressions "$(source_of expressions)" \
  --codes "$(source_of codes)" \
  --codes-upper "$(source_of codes_upper)" \
  --classes "$(source_of classes)" \
  --dictionary "$(source_of dictionary)"
"$BIN/contextdat" phrases "$APP" --codes "$(source_of codes)"
