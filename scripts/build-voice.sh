#!/usr/bin/env bash
# Builds the speech synthesiser's voice into the program folder build/app/:
#   fisier1.dat  the unit index        fisier2.dat  the sound units
# recorded with the Romanian voice of libespeak-ng (GPL-3) by
# build/bin/voicedata: every junction the speech front end makes for the
# Romanian word forms, the knowledge base and the program's own phrases.
# Does nothing when both files are newer than everything they are made from.
set -euo pipefail
source "$(dirname "$0")/common.sh"
APP="$BUILD/app"
TOOL="$BUILD/bin/voicedata"
FORMS="$BUILD/data/wordforms/hunspell-ro.txt"
KNOWLEDGE="$ROOT/data/knowledge/intrebari.txt"
PHRASES="$ROOT/speech/tools/persona_phrases.txt"
mkdir -p "$APP"

if [ ! -x "$TOOL" ]; then
  echo "voice: $TOOL was not built (Debian packages libespeak-ng-dev and" \
       "espeak-ng-data missing?); the program folder has no voice" >&2
  exit 0
fi
bash "$ROOT/scripts/wordforms.sh"

inputs=("$TOOL" "$FORMS" "$PHRASES" "${BASH_SOURCE[0]}")
args=(--out "$APP" --forms "$FORMS" --phrases "$PHRASES")
if [ -f "$KNOWLEDGE" ]; then
  inputs+=("$KNOWLEDGE")
  args+=(--knowledge "$KNOWLEDGE")
fi
fresh=1
for out in "$APP/fisier1.dat" "$APP/fisier2.dat"; do
  [ -s "$out" ] || fresh=0
  for in in "${inputs[@]}"; do
    [ "$out" -nt "$in" ] || fresh=0
  done
done
if [ "$fresh" = 1 ]; then
  exit 0
fi
"$TOOL" "${args[@]}"
