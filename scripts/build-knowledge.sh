#!/usr/bin/env bash
# Builds the assistant's knowledge into the program folder build/app/ from the
# readable UTF-8 sources in data/knowledge/:
#   intrebari.txt  the question file, Windows-1250 with CR LF lines
set -euo pipefail
source "$(dirname "$0")/common.sh"
SRC="$ROOT/data/knowledge"
APP="$BUILD/app"
mkdir -p "$APP"

# UTF-8 to Windows-1250 with CR LF. The code page writes ș ț with a cedilla;
# iconv refuses any other character it cannot map, so a typo fails the build.
to_cp1250() { # in, out
  LC_ALL=C sed -e 's/ș/ş/g; s/ț/ţ/g; s/Ș/Ş/g; s/Ț/Ţ/g' -e 's/\r$//' -e 's/$/\r/' "$1" |
    iconv -f UTF-8 -t CP1250 >"$2.tmp"
  mv "$2.tmp" "$2"
}

to_cp1250 "$SRC/intrebari.txt" "$APP/intrebari.txt"
echo "knowledge: $(grep -c '^#' "$SRC/intrebari.txt") questions in build/app/intrebari.txt"
